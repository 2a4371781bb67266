// Arabic script in the bytes the Arabic voice spells words with.
//
// The voice's lexicon, rule model and text reader work on single bytes, in
// the layout of the 8-bit Arabic code page (ISO-8859-6): the letters from
// hamza to ghain at 0xC1 to 0xDA and from fa to ya at 0xE1 to 0xEA, the
// vowel signs at 0xEB to 0xF2. The Arabic tokenizer takes every byte from
// 0xC0 up as part of a word and 0x7F to 0xBF as separators, so decoded
// letters and vowel signs stay in their words.
#pragma once

#include <string>
#include <string_view>

namespace arabic {

// Letters and signs as bytes, named as they are below.
inline constexpr char kHamza = '\xC1';
inline constexpr char kAlifMadda = '\xC2';
inline constexpr char kAlifHamzaAbove = '\xC3';
inline constexpr char kWawHamza = '\xC4';
inline constexpr char kAlifHamzaBelow = '\xC5';
inline constexpr char kYaHamza = '\xC6';
inline constexpr char kAlif = '\xC7';
inline constexpr char kTaMarbuta = '\xC9';
inline constexpr char kLam = '\xE4';
inline constexpr char kWaw = '\xE8';
inline constexpr char kAlifMaqsura = '\xE9';
inline constexpr char kYa = '\xEA';
inline constexpr char kFathatan = '\xEB';
inline constexpr char kDammatan = '\xEC';
inline constexpr char kKasratan = '\xED';
inline constexpr char kFatha = '\xEE';
inline constexpr char kDamma = '\xEF';
inline constexpr char kKasra = '\xF0';
inline constexpr char kShadda = '\xF1';
inline constexpr char kSukun = '\xF2';
// The dagger (superscript) alif U+0670 has no byte in the code page; the
// voice gives it this free one.
inline constexpr char kDaggerAlif = '\xF3';

// True for a byte that is one of the signs written above or below a letter:
// the short vowels, the tanwin, shadda, sukun and the dagger alif.
constexpr bool isArabicSign(char c) {
  return static_cast<unsigned char>(c) >= 0xEB && static_cast<unsigned char>(c) <= 0xF3;
}
// True for the three short vowel signs and the three tanwin.
constexpr bool isArabicVowelSign(char c) {
  return static_cast<unsigned char>(c) >= 0xEB && static_cast<unsigned char>(c) <= 0xF0;
}
// True for a letter byte: hamza to ghain, fa to ya.
constexpr bool isArabicLetter(char c) {
  auto b = static_cast<unsigned char>(c);
  return (b >= 0xC1 && b <= 0xDA) || (b >= 0xE1 && b <= 0xEA);
}

// `line` (UTF-8) in the voice's bytes, never longer:
// - Arabic letters, hamza forms, alif maqsura, ta marbuta and the signs
//   become their byte; alif wasla is a plain alif; the Persian kaf and ya
//   are the Arabic ones; tatweel, the direction marks and the joiners are
//   dropped.
// - A shadda typed after the vowel sign of its letter is put before it, so
//   a doubled consonant is always letter, shadda, vowel.
// - Arabic-Indic digits (both sets) become ASCII digits; the Arabic comma,
//   semicolon, question mark and full stop become , ; ? . and the Arabic
//   decimal and thousands separators and percent sign . , %.
// - ASCII stays as it is, so romanised text reads as before.
// - Every other character, and every byte that is not valid UTF-8, becomes
//   a space.
std::string utf8ToArabicBytes(std::string_view line);

// The UTF-8 spelling of voice bytes: what `utf8ToArabicBytes` reads back to
// the same bytes (ASCII as it is, other bytes that no letter or sign has as
// U+FFFD). For messages, tools and tests.
std::string arabicBytesToUtf8(std::string_view bytes);

}  // namespace arabic
