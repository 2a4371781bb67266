// The Arabic voice's parts: the script decoder, the rewrite rule model, the
// voice's rules on vowelled words read from knowledge, and the text reader's
// phrase edges.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "languages/arabic/script.h"
#include "languages/arabic/text.h"
#include "letter2phone/rewrite.h"
#include "program_runner.h"
#include "support.h"
#include "tools/arabic/lexicon.h"

namespace {

const std::string kSource = SPEAK_SOURCE_DIR;

TEST(ArabicScript, DecodesLettersSignsDigitsAndPunctuation) {
  const struct { const char* utf8; const char* bytes; } kCases[] = {
      {"كِتَابٌ", "\xE3\xF0\xCA\xEE\xC7\xC8\xEC"},
      {"ءآأؤإئاةى", "\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC9\xE9"},
      {"غ ف ي", "\xDA \xE1 \xEA"},
      {"ًٌٍَُِّْٰ", "\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3"},  // not after a letter: kept
      {"مُحَمَّدٌ", "\xE5\xEF\xCD\xEE\xE5\xF1\xEE\xCF\xEC"},
      {"\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F\u064C", "\xE5\xEF\xCD\xEE\xE5\xF1\xEE\xCF\xEC"},  // fatha typed before shadda
      {"كـــتاب", "\xE3\xCA\xC7\xC8"},                        // tatweel dropped
      {"ٱلله", "\xC7\xE4\xE4\xE7"},                           // alif wasla
      {"٠١٢٣٤٥٦٧٨٩ ۱۲۳", "0123456789 123"},
      {"نعم، لا؛ ماذا؟", "\xE6\xD9\xE5, \xE4\xC7; \xE5\xC7\xD0\xC7?"},
      {"٣٫٥٪", "3.5%"},
      {"salaam 3, ok~!", "salaam 3, ok~!"},                   // ASCII as it is
      {"«é»\u200Fب", "   \xC8"},                                 // others: space or dropped
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.utf8);
    std::string bytes = arabic::utf8ToArabicBytes(c.utf8);
    EXPECT_EQ(bytes, c.bytes);
    if (std::string_view(c.utf8).find("\u00AB") == std::string_view::npos) {
      EXPECT_EQ(arabic::utf8ToArabicBytes(arabic::arabicBytesToUtf8(bytes)), bytes);
    }
  }
}

TEST(ArabicScript, BadUtf8BecomesSpaces) {
  const struct { std::string utf8; std::string bytes; } kCases[] = {
      {"\xD9", " "},                      // cut
      {"\xD9\x85\xD9", "\xE5 "},
      {"\xC0\x80", "  "},                 // overlong
      {"\xED\xA0\x80", "   "},            // surrogate
      {"\x80\xBF", "  "},                 // stray continuation bytes
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const auto& c : kCases) EXPECT_EQ(arabic::utf8ToArabicBytes(c.utf8), c.bytes);
}

Letter2PhoneRewrite modelFrom(const std::string& text) {
  std::istringstream in(text);
  std::string kind;
  std::getline(in, kind);
  return Letter2PhoneRewrite(readRewriteModel(in, kind, 1));
}

std::string converted(Letter2Phone& model, std::string_view word) {
  PhoneList phones;
  model.convertLetters(phones, word, nullptr);
  std::vector<std::string> names;
  for (const Phone& phone : phones) names.push_back(phone.name);
  return joined(names);
}

// The engine on a toy model: order, contexts, classes, edges, spellings.
TEST(RewriteModel, RulesAreTriedInOrderWithTheirContexts) {
  Letter2PhoneRewrite model = modelFrom(
      "rewrite\n"
      "## a comment\n"
      "letter C7 A\n"
      "class V ae\n"
      "rule # c - k\n"          // c at the start
      "rule - c [V] s\n"        // before a vowel
      "rule - ch,tch - tsh\n"   // two spellings
      "rule [V] x [!V] ks\n"    // after a vowel, not before one (the edge included)
      "rule - x - z\n"
      "rule c,#e a - _\n"       // two left contexts
      "rule - a - a\n"
      "rule - e - e\n"
      "rule - A - aa\n");
  EXPECT_EQ(converted(model, "cace"), "k s e");
  EXPECT_EQ(converted(model, "chatch"), "k a tsh");
  EXPECT_EQ(converted(model, "axaxe"), "a z a z e");
  EXPECT_EQ(converted(model, "ax"), "a ks");
  EXPECT_EQ(converted(model, "eacaa"), "e s a");  // a after c and after a first e: nothing
  EXPECT_EQ(converted(model, "\xC7q"), "aa");       // a byte read as a symbol; q has no rule
}

TEST(RewriteModel, BadModelsAreRejectedWithTheirLine) {
  const struct { const char* text; const char* message; } kCases[] = {
      {"rewrite\nletter C7\n", "line 2: expected \"letter HEX SYMBOL\""},
      {"rewrite\nletter G7 A\n", "line 2: expected \"letter HEX SYMBOL\""},
      {"rewrite\nclass V a\nclass V e\n", "line 3: class V named twice"},
      {"rewrite\nrule [X] a - a\n", "line 2: no class X"},
      {"rewrite\nclass V a\nrule [V a - a\n", "line 3: a class has no closing ]"},
      {"rewrite\nrule - [V] - a\n", "line 2: a focus holds symbols only"},
      {"rewrite\nrule - a -\n", "line 2: expected \"rule LEFT FOCUS RIGHT PHONE...\""},
      {"rewrite\nrules - a - a\n", "line 2: expected \"letter\", \"class\" or \"rule\""},
      {"rewrite\n## nothing\n", "line 2: a rewrite model without rules"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    std::optional<std::string> message = fatalMessage([&] { modelFrom(c.text); });
    ASSERT_TRUE(message);
    EXPECT_NE(message->find(c.message), std::string::npos) << *message;
  }
}

std::unique_ptr<Letter2Phone> arabicRules() {
  std::ifstream in(kSource + "/voices/arabic/letter2phone");
  return readLetter2Phone(in);
}

// Numbers are read by the number words the voice is given; here, digits
// one word each.
std::vector<std::string> digitWords(std::string_view digits) {
  std::vector<std::string> words;
  for (char c : digits) words.push_back(std::string("n") + c);
  return words;
}
const arabic::NumberReading kDigitWords = {
    digitWords,
    [](std::string_view whole, std::string_view fraction) {
      std::vector<std::string> words = digitWords(whole);
      words.push_back("point");
      for (std::string& word : digitWords(fraction)) words.push_back(std::move(word));
      return words;
    },
    "percent", "minus"};

// Every word of the table read right: inside a phrase by the rules alone,
// alone as a phrase through the text reader first.
TEST(ArabicRules, VowelledWordsReadFromKnowledge) {
  std::unique_ptr<Letter2Phone> rules = arabicRules();
  std::istringstream table(readFile(kSource + "/tests/fixtures/arabic/vowelled_words.tsv"));
  std::string line;
  int count = 0;
  while (std::getline(table, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t tab1 = line.find('\t'), tab2 = line.find('\t', tab1 + 1);
    std::string where = line.substr(0, tab1);
    std::string word = arabic::utf8ToArabicBytes(line.substr(tab1 + 1, tab2 - tab1 - 1));
    if (where == "phrase") word = arabic::readArabicText(word, {}, kDigitWords);
    EXPECT_EQ(converted(*rules, word), line.substr(tab2 + 1)) << where << " " << line.substr(tab1 + 1, tab2 - tab1 - 1);
    ++count;
  }
  EXPECT_GE(count, 200);
}

// Lines through the reader: phrases, their edges, numbers, words the
// lexicon knows. Words are shown in UTF-8.
TEST(ArabicText, PhraseEdgesNumbersAndKnownWords) {
  std::set<std::string> lexicon;
  for (const char* word : {"الكتاب", "أَلكتاب", "في", "قال", "قالْ"}) {
    lexicon.insert(arabic::utf8ToArabicBytes(word));
  }
  auto known = [&](std::string_view word) { return lexicon.count(std::string(word)) > 0; };
  const struct { const char* line; const char* text; } kCases[] = {
      {"ذَهَبَ الْوَلَدُ إِلَى الْمَدْرَسَةِ.", "ذَهَبَ الْوَلَدُ إِلَى الْمَدْرَسَة ."},
      {"الْوَلَدُ كَبِيرٌ، وَالْبِنْتُ صَغِيرَةٌ", "أَلْوَلَدُ كَبِير , وَالْبِنْتُ صَغِيرَة"},
      {"اسْمُهُ مُحَمَّدٌ؟", "إِسْمُهُ مُحَمَّد ?"},
      {"رَأَيْتُ كِتَابًا (جَدِيدًا) !", "رَأَيْتُ كِتَابًا ( جَدِيدَا ) !"},
      {"الكتاب في البيت", "أَلكتاب في البيت"},      // known words keep their spelling
      {"في الكتاب", "في الكتاب"},
      {"قال قال", "قال قالْ"},                       // the pausal key, where there is one
      // Prefixes before a known word: one, two, li- before the article.
      {"والكتاب وبالكتاب للكتاب وفي ككتاب", "وَ الكتاب وَ بِ الكتاب لِ الكتاب وَ في ككتاب"},
      {"عِنْدِي 25 كِتَابًا", "عِنْدِي n2 n5 كِتَابَا"},
      {"3.5% 1,000,000 12,34", "n3 point n5 percent n1 n0 n0 n0 n0 n0 n0 n1 n2 , n3 n4"},
      {"-5 و-3 5-3", "minus n5 و n3 n5 n3"},
      {"  ..  ", ". ."},
      {"ّّّّ", "ّّّّ"},
      {"", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    std::string text = arabic::readArabicText(arabic::utf8ToArabicBytes(c.line), known, kDigitWords);
    EXPECT_EQ(arabic::arabicBytesToUtf8(text),
              arabic::arabicBytesToUtf8(arabic::utf8ToArabicBytes(c.text)));
  }
}

// Pieces end just after a boundary token and the next starts with a space,
// so that they join into the whole text.
TEST(ArabicText, PiecesEndAfterBoundaries) {
  std::vector<std::string> pieces;
  arabic::readArabicText(arabic::utf8ToArabicBytes("نَعَمْ، لَا. هُنَا"), {}, kDigitWords,
                         [&](std::string_view piece) { pieces.emplace_back(piece); });
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(arabic::arabicBytesToUtf8(pieces[0]), "نَعَمْ ,");
  EXPECT_EQ(arabic::arabicBytesToUtf8(pieces[1]), " لَا .");
  EXPECT_EQ(arabic::arabicBytesToUtf8(pieces[2]), " هُنَا");
}

// The lexicon writer on a few rows: readings inside a phrase, pausal ones
// where they differ, the phrase-initial forms of words with hamzat al-wasl,
// bad and repeated rows.
TEST(ArabicLexicon, RowsBecomeEntries) {
  std::unique_ptr<Letter2Phone> rules = arabicRules();
  std::ifstream table(kSource + "/tests/fixtures/arabic/frequent_sample.tsv");
  std::ostringstream lexicon;
  ArabicLexiconCounts counts = writeArabicLexicon(table, *rules, lexicon);
  EXPECT_EQ(arabic::arabicBytesToUtf8(lexicon.str()),
            "الكتاب l k i t aa b u\n"
            "الكتابْ l k i t aa b\n"
            "أَلكتاب ? a l k i t aa b u\n"
            "أَلكتابْ ? a l k i t aa b\n"
            "الشمس sh ~ a m s\n"
            "أَلشمس ? a sh ~ a m s\n"
            "في f ii\n"
            "من m i n\n"
            "على E a l aa\n"
            "الى ? i l aa\n"
            "اسم s m u n\n"
            "اسمْ s m\n"
            "إِسم ? i s m u n\n"
            "إِسمْ ? i s m\n"
            "هذا h aa dh aa\n"
            "مدرسة m a d r a s a t u n\n"
            "مدرسةْ m a d r a s a\n"
            "كتب k a t a b a\n"
            "كتبْ k a t a b\n"
            "شكرا sh u k r a n\n"
            "شكراْ sh u k r aa\n");
  EXPECT_EQ(counts.written, 21);
  EXPECT_EQ(counts.skipped, 1);
  EXPECT_EQ(counts.repeated, 1);
}

}  // namespace
