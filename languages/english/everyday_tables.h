// The word lists of everyday English text (languages/everyday.cpp):
// units beyond the common ones, numbers that are dialled, the nouns a money
// amount describes, day and month abbreviations, and names from other
// languages. Readings are written as the American lexicon spells the words.
#pragma once

#include <string_view>

#include "languages/english/text_tables.h"

namespace english_everyday {

// Units read after a number, as english_text::kUnits; searched with it.
inline constexpr english_text::Unit kMoreUnits[] = {
    {"kbps", "kilobit per second", "kilobits per second"},
    {"Kbps", "kilobit per second", "kilobits per second"},
    {"Mbps", "megabit per second", "megabits per second"},
    {"Gbps", "gigabit per second", "gigabits per second"},
    {"mpg", "mile per gallon", "miles per gallon"},
    {"fps", "frame per second", "frames per second"},
    {"rpm", "r p m", "r p m"},
    {"m/s", "meter per second", "meters per second"},
    {"PB", "petabyte", "petabytes"},
    {"tsp", "teaspoon", "teaspoons"},
    {"tbsp", "tablespoon", "tablespoons"},
    {"Tbsp", "tablespoon", "tablespoons"},
    {"qt", "quart", "quarts"},
    {"kcal", "kilocalorie", "kilocalories"},
    {"ha", "hectare", "hectares"},
    {"dB", "decibel", "decibels"},
    {"mA", "milliamp", "milliamps"},
    {"kV", "kilovolt", "kilovolts"},
    {"psi", "p s i", "p s i"},
};

// Numbers that are dialled, read digit by digit where a word around them
// says they are: "call 911", "the 999 operator".
inline constexpr std::string_view kServiceNumbers[] = {"000", "101", "111", "112", "211",
                                                       "311", "411", "511", "911", "999"};
// Words in front of a number that is dialled, in lower case.
inline constexpr std::string_view kDialWords[] = {
    "call",  "calls",   "called",  "calling", "dial", "dialed", "dialled", "dialing",
    "dialling", "ring", "rang",  "phone", "phoned", "text", "texted", "dials"};
// Words after a number that is dialled.
inline constexpr std::string_view kDialedWords[] = {
    "operator", "operators", "dispatcher", "dispatchers", "call", "calls",
    "caller",   "callers",   "line",       "hotline",     "emergency", "number"};

// Nouns that an amount of money describes ("a $5 note", "$20 bills"): the
// currency is then said in the singular.
inline constexpr std::string_view kMoneyNouns[] = {
    "note",  "notes",   "bill",     "bills",  "coin",   "coins",   "fee",     "fees",
    "fine",  "fines",   "prize",    "ticket", "tickets", "gift",   "voucher", "vouchers",
    "tip",   "bonus",   "donation", "deposit", "charge", "discount", "credit", "raise",
    "bet",   "budget",  "item",     "items",  "deal",   "loan",    "check",   "cheque",
    "meal",  "home",    "house",    "budget", "contract", "project", "increase", "cut"};
// Words after "a $5" that show the amount is not before a noun.
inline constexpr std::string_view kNotNouns[] = {
    "a", "an", "and", "or", "of", "in", "on", "to", "for", "per", "each", "the",
    "is", "was", "from", "at", "by", "with", "if", "than", "more", "less"};

// Day and month names as abbreviated, with the full name; matched as
// written with a capital.
struct Name {
  std::string_view abbreviation;
  std::string_view full;
};
inline constexpr Name kDayNames[] = {
    {"Mon", "monday"},   {"Tue", "tuesday"},  {"Tues", "tuesday"},  {"Wed", "wednesday"},
    {"Thu", "thursday"}, {"Thur", "thursday"}, {"Thurs", "thursday"}, {"Fri", "friday"},
    {"Sat", "saturday"}, {"Sun", "sunday"},
    {"Monday", "monday"},     {"Tuesday", "tuesday"}, {"Wednesday", "wednesday"},
    {"Thursday", "thursday"}, {"Friday", "friday"},   {"Saturday", "saturday"},
    {"Sunday", "sunday"},
};
inline constexpr Name kMonthNames[] = {
    {"Jan", "january"}, {"Feb", "february"},  {"Mar", "march"},    {"Apr", "april"},
    {"May", "may"},     {"Jun", "june"},      {"Jul", "july"},     {"Aug", "august"},
    {"Sep", "september"}, {"Sept", "september"}, {"Oct", "october"}, {"Nov", "november"},
    {"Dec", "december"},
    {"January", "january"}, {"February", "february"}, {"March", "march"},
    {"April", "april"},     {"June", "june"},         {"July", "july"},
    {"August", "august"},   {"September", "september"}, {"October", "october"},
    {"November", "november"}, {"December", "december"},
};

// Names from other languages that English speakers say their own way and
// that English spelling rules misread, with a spelling the lexicon or the
// letter-to-phone model reads that way. Sorted by name, as written with a
// capital and without accents (accents are folded before the lookup).
inline constexpr english_text::Respelling kForeignNames[] = {
    {"Agnieszka", "agnyeshka"},
    {"Aine", "awnya"},
    {"Aisling", "ashling"},
    {"Aoibheann", "eeveen"},
    {"Aoibhinn", "eeveen"},
    {"Aoife", "eefa"},
    {"Caoimhe", "keeva"},
    {"Caoimhin", "keeveen"},
    {"Cathal", "kahal"},
    {"Ciara", "kiera"},
    {"Ciaran", "kieran"},
    {"Cillian", "killian"},
    {"Clodagh", "cloda"},
    {"Dafydd", "davvith"},
    {"Deaglan", "decklan"},
    {"Dmitry", "dmitri"},
    {"Eamon", "aymon"},
    {"Eilis", "aylish"},
    {"Emer", "eemer"},
    {"Eoghan", "owen"},
    {"Eoin", "owen"},
    {"Fionnuala", "finnoola"},
    {"Giannis", "yannis"},
    {"Goncalo", "gonsahlo"},
    {"Grainne", "graynya"},
    {"Gyorgy", "jurj"},
    {"Ines", "eeness"},
    {"Inigo", "eenyigo"},
    {"Itzel", "eetsel"},
    {"Jimena", "heemena"},
    {"Joao", "zhwow"},
    {"Jorg", "yurg"},
    {"Jurgen", "yurgen"},
    {"Katarzyna", "katazhina"},
    {"Lakshmi", "luckshmee"},
    {"Mairead", "maraid"},
    {"Meabh", "mave"},
    {"Nguyen", "win"},
    {"Niamh", "neeve"},
    {"Oisin", "usheen"},
    {"Oonagh", "oona"},
    {"Orlaith", "orla"},
    {"Padraig", "pawdrig"},
    {"Priya", "preeah"},
    {"Qiang", "chyang"},
    {"Qing", "ching"},
    {"Rhiannon", "reeannon"},
    {"Roisin", "roeshin"},
    {"Ruaidhri", "rory"},
    {"Saoirse", "seersha"},
    {"Seamus", "shaymus"},
    {"Sian", "shawn"},
    {"Sinead", "shinaid"},
    {"Siobhan", "shivawn"},
    {"Soren", "sorren"},
    {"Tadhg", "tyg"},
    {"Thierry", "teeairee"},
    {"Thuy", "twee"},
    {"Xiao", "shau"},
    {"Xiaoming", "shau ming"},
    {"Ximena", "heemena"},
    {"Xin", "shin"},
    {"Xiomara", "seeomahra"},
    {"Xochitl", "socheel"},
    {"Xu", "shoo"},
    {"Xue", "shweh"},
    {"Yiannis", "yannis"},
    {"Yusuf", "yoosuf"},
};

}  // namespace english_everyday
