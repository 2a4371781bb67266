// The table of frequent Arabic words as they are typed, without vowels, with
// their usual vowelled reading (tools/arabic/frequent.tsv, UTF-8, one
// `unvowelled<TAB>vowelled` a line).
//
// The vowelled form is the reading in isolation: nouns and adjectives without
// a case ending, but with the tanwin of adverbs that have it (أَيْضًا); the
// built final vowel of verbs, pronouns, particles and of words that are
// always followed by another (قَالَ، هُوَ، قَبْلَ، بِسَبَبِ) is written, since the
// reader of the vowelled text drops final vowels at a pause. A typed form
// spells hamza seats as the vowelled form does, or leaves the hamza off an
// alif (انا for أَنَا), and may write a hundred with its old silent alif
// (مائة for مِئَة). A homograph keeps its most frequent reading only.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "languages/arabic/script.h"
#include "languages/arabic/text.h"
#include "letter2phone/letter2phone.h"

namespace {

constexpr const char* kTablePath = SPEAK_SOURCE_DIR "/tools/arabic/frequent.tsv";

// Code points of the table's Arabic.
constexpr char32_t kAlif = 0x627, kAlifMadda = 0x622, kAlifHamzaAbove = 0x623,
                   kAlifHamzaBelow = 0x625, kTaMarbuta = 0x629, kLam = 0x644, kWaw = 0x648,
                   kAlifMaqsura = 0x649, kYa = 0x64A, kDamma = 0x64F, kKasra = 0x650,
                   kShadda = 0x651, kDaggerAlif = 0x670;

bool isLetter(char32_t c) { return (c >= 0x621 && c <= 0x63A) || (c >= 0x641 && c <= 0x64A); }
bool isSign(char32_t c) { return (c >= 0x64B && c <= 0x652) || c == kDaggerAlif; }

// The code points of `text`, or nothing when it holds anything but Arabic
// letters and signs.
std::optional<std::u32string> arabicOf(std::string_view text) {
  std::u32string points;
  for (size_t i = 0; i < text.size(); i += 2) {
    auto lead = static_cast<unsigned char>(text[i]);
    if ((lead != 0xD8 && lead != 0xD9) || i + 1 == text.size()) return std::nullopt;
    char32_t c = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
    if (!isLetter(c) && !isSign(c)) return std::nullopt;
    points += c;
  }
  return points;
}

// The letters of a vowelled form, as a typist writes them, with the hamza
// taken off the alif.
std::u32string typedKey(const std::u32string& word) {
  std::u32string key;
  for (char32_t c : word) {
    if (isSign(c)) continue;
    if (c == kAlifMadda || c == kAlifHamzaAbove || c == kAlifHamzaBelow) c = kAlif;
    key += c;
  }
  // The hundred's old spelling: مائة is مئة.
  for (size_t at; (at = key.find(U"مائ")) != std::u32string::npos;) key.erase(at + 1, 1);
  return key;
}

// True when the letter at `i` of a vowelled word may go without a sign
// after it.
bool mayStandBare(const std::u32string& word, size_t i) {
  char32_t c = word[i];
  char32_t before = i > 0 ? word[i - 1] : 0;
  if (i + 1 == word.size()) return true;                   // the pausal last letter
  if (c == kAlif || c == kAlifMadda || c == kAlifMaqsura) return true;
  if (c == kWaw && (before == kDamma || word[i + 1] == kAlif)) return true;  // ū, -ūā
  if (c == kYa && before == kKasra) return true;           // ī
  if (c == kTaMarbuta) return false;
  // The article's lam before a sun letter, which carries the shadda.
  return c == kLam && i + 2 < word.size() && word[i + 2] == kShadda;
}

struct Row {
  std::u32string unvowelled, vowelled;
  int line;
};

std::vector<Row> readTable(std::vector<std::string>& errors) {
  std::ifstream in(kTablePath);
  EXPECT_TRUE(in) << kTablePath;
  std::vector<Row> rows;
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    size_t tab = text.find('\t');
    auto unvowelled = arabicOf(text.substr(0, tab));
    auto vowelled = tab == std::string::npos ? std::nullopt : arabicOf(text.substr(tab + 1));
    if (!unvowelled || !vowelled || unvowelled->empty() || vowelled->empty()) {
      errors.push_back("line " + std::to_string(line) + ": not two fields of Arabic: " + text);
      continue;
    }
    rows.push_back({*unvowelled, *vowelled, line});
  }
  return rows;
}

TEST(ArabicFrequentWords, TableIsWellFormed) {
  std::vector<std::string> errors;
  std::vector<Row> rows = readTable(errors);
  EXPECT_GE(rows.size(), 1000u);
  std::map<std::u32string, int> firstLine;
  for (const Row& row : rows) {
    std::string where = "line " + std::to_string(row.line) + ": ";
    if (!firstLine.emplace(row.unvowelled, row.line).second)
      errors.push_back(where + "repeats line " + std::to_string(firstLine[row.unvowelled]));
    std::u32string typed = row.unvowelled;
    if (std::any_of(typed.begin(), typed.end(), isSign))
      errors.push_back(where + "the typed form has vowel signs");
    if (typedKey(typed) != typedKey(row.vowelled))
      errors.push_back(where + "the forms spell different letters");
    const std::u32string& word = row.vowelled;
    for (size_t i = 0; i < word.size(); ++i) {
      bool signFollows = i + 1 < word.size() && isSign(word[i + 1]);
      if (isLetter(word[i]) && !signFollows && !mayStandBare(word, i))
        errors.push_back(where + "letter " + std::to_string(i) + " has no vowel");
      // A sign stands on a letter; after a shadda (written first) comes at most
      // one more.
      if (isSign(word[i]) &&
          (i == 0 || (isSign(word[i - 1]) && word[i - 1] != kShadda) ||
           (word[i] == kShadda && isSign(word[i - 1]))))
        errors.push_back(where + "sign " + std::to_string(i) + " stands on no letter, or on a vowel sign");
    }
  }
  std::string report;
  for (const std::string& error : errors) report += error + "\n";
  EXPECT_EQ(report, "");
}

// A word of the table as the voice reads it alone: its vowelled form, in
// its initial and pausal spelling, by the rules, against phones written from
// knowledge.
TEST(ArabicFrequentWords, ReadAloneByTheRules) {
  const struct { const char* typed; const char* phones; } kCases[] = {
      {"كتاب", "k i t aa b"},
      {"هذا", "h aa dh aa"},
      {"في", "f ii"},
      {"من", "m i n"},
      {"إلى", "? i l aa"},
      {"على", "E a l aa"},
      {"قال", "q aa l"},
      {"يكون", "y a k uu n"},
      {"الكتاب", "? a l k i t aa b"},
      {"مدرسة", "m a d r a s a"},
      {"أيضا", "? a y D aa"},
      {"جدا", "j i d ~ aa"},
      {"الله", "? a l ~ aa h"},
      {"سيارة", "s a y ~ aa r a"},
      {"مسؤول", "m a s ? uu l"},
      {"سؤال", "s u ? aa l"},
      {"شكرا", "sh u k r aa"},
      {"ثلاثة", "th a l aa th a"},
      {"عشرون", "E i sh r uu n"},
      {"مئة", "m i ? a"},
      {"ذلك", "dh aa l i k"},
      {"اليوم", "? a l y a w m"},
      {"الرئيس", "? a r ~ a ? ii s"},
      {"كل", "k u l ~"},
      {"العربية", "? a l E a r a b i y ~ a"},
      {"صغير", "S a gh ii r"},
      {"ضعيف", "D a E ii f"},
      {"طالب", "T aa l i b"},
      {"خمسة", "x a m s a"},
      {"أخي", "? a x ii"},
      {"يرى", "y a r aa"},
      {"محمد", "m u H a m ~ a d"},
      {"الشمس", "? a sh ~ a m s"},
      {"الاسم", "? a l i s m"},
      {"ظهر", "Z a h a r"},
      {"هؤلاء", "h aa ? u l aa ?"},
      {"عليه", "E a l a y h"},
      {"القرآن", "? a l q u r ? aa n"},
  };
  std::ifstream model(SPEAK_SOURCE_DIR "/voices/arabic/letter2phone");
  std::unique_ptr<Letter2Phone> rules = readLetter2Phone(model);
  std::map<std::string, std::string> vowelledOf;
  std::ifstream table(kTablePath);
  for (std::string line; std::getline(table, line);) {
    size_t tab = line.find('\t');
    vowelledOf[line.substr(0, tab)] = line.substr(tab + 1);
  }
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    ASSERT_TRUE(vowelledOf.contains(c.typed));
    std::string word = arabic::utf8ToArabicBytes(vowelledOf[c.typed]);
    PhoneList phones;
    rules->convertLetters(phones, arabic::initialSpelling(arabic::pausalSpelling(word)), nullptr);
    std::string names;
    for (const Phone& phone : phones) names += (names.empty() ? "" : " ") + phone.name;
    EXPECT_EQ(names, c.phones) << vowelledOf[c.typed];
  }
}

}  // namespace
