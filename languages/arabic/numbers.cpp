// Arabic number words from digit strings.
//
// A cardinal of up to nine digits is split into its millions, thousands and
// the rest, each a count from 1 to 999; a count is said as its hundreds, then
// its units, then its tens. The words are kept in UTF-8 below and turned into
// the voice's bytes as they are handed out.
#include "languages/arabic/numbers.h"

#include <algorithm>
#include <string_view>

#include "languages/arabic/table_bytes.h"

namespace {

using Words = std::vector<std::string>;

// Indexed by the number, 0 to 10: the counted form.
constexpr std::string_view kUnits[] = {
    "صِفْر", "وَاحِد", "اثْنَان", "ثَلَاثَة", "أَرْبَعَة", "خَمْسَة",
    "سِتَّة", "سَبْعَة", "ثَمَانِيَة", "تِسْعَة", "عَشَرَة"};
// 3 to 10 before the plural they count, in the construct: the t is said.
constexpr std::string_view kUnitsCounting[] = {
    "", "", "", "ثَلَاثَةُ", "أَرْبَعَةُ", "خَمْسَةُ",
    "سِتَّةُ", "سَبْعَةُ", "ثَمَانِيَةُ", "تِسْعَةُ", "عَشَرَةُ"};
// The first word of 11 to 19, indexed by the units digit; عَشَرَ follows.
constexpr std::string_view kTeens[] = {
    "", "أَحَدَ", "اثْنَا", "ثَلَاثَةَ", "أَرْبَعَةَ", "خَمْسَةَ",
    "سِتَّةَ", "سَبْعَةَ", "ثَمَانِيَةَ", "تِسْعَةَ"};
constexpr std::string_view kTeen = "عَشَرَ";
// Indexed by the tens digit, from 2.
constexpr std::string_view kTens[] = {
    "", "", "عِشْرُون", "ثَلَاثُون", "أَرْبَعُون", "خَمْسُون",
    "سِتُّون", "سَبْعُون", "ثَمَانُون", "تِسْعُون"};
// Indexed by the hundreds digit, alone and before the thousand or million
// they count.
constexpr std::string_view kHundreds[] = {
    "", "مِئَة", "مِئَتَان", "ثَلَاثُمِئَة", "أَرْبَعُمِئَة", "خَمْسُمِئَة",
    "سِتُّمِئَة", "سَبْعُمِئَة", "ثَمَانِمِئَة", "تِسْعُمِئَة"};
constexpr std::string_view kHundredsCounting[] = {
    "", "مِئَةُ", "مِئَتَا", "ثَلَاثُمِئَةِ", "أَرْبَعُمِئَةِ", "خَمْسُمِئَةِ",
    "سِتُّمِئَةِ", "سَبْعُمِئَةِ", "ثَمَانِمِئَةِ", "تِسْعُمِئَةِ"};

constexpr std::string_view kAnd = "وَ";
constexpr std::string_view kDecimalComma = "فَاصِلَة";
constexpr std::string_view kPercent = "بِالْمِئَة";
constexpr std::string_view kMinus = "سَالِب";

// A thousand or a million in each form its count asks for.
struct Scale {
  std::string_view one;         // أَلْف, and after a round hundred
  std::string_view two;         // أَلْفَان
  std::string_view plural;      // ثَلَاثَةُ آلَاف
  std::string_view accusative;  // عِشْرُون أَلْفًا
};
constexpr Scale kThousand = {"أَلْف", "أَلْفَان", "آلَاف", "أَلْفًا"};
constexpr Scale kMillion = {"مَلْيُون", "مَلْيُونَان", "مَلَايِين", "مَلْيُونًا"};

// Nine digits reach the hundreds of millions, the largest group named.
constexpr size_t kMaxCardinalDigits = 9;

// Appends `word`, joined to the conjunction when `joined`.
void append(Words& words, std::string_view word, bool joined = false) {
  words.push_back(arabicTableBytes(joined ? std::string(kAnd) + std::string(word) : word));
}

// Appends the words of 1 to 99; the first is joined to the conjunction when
// `joined`.
void appendBelowHundred(Words& words, unsigned n, bool joined) {
  if (n <= 10) {
    append(words, kUnits[n], joined);
  } else if (n < 20) {
    append(words, kTeens[n - 10], joined);
    append(words, kTeen);
  } else if (n % 10 == 0) {
    append(words, kTens[n / 10], joined);
  } else {
    append(words, kUnits[n % 10], joined);
    append(words, kTens[n / 10], /*joined=*/true);
  }
}

// Appends the words of 1 to 999.
void appendBelowThousand(Words& words, unsigned n, bool joined) {
  if (n >= 100) append(words, kHundreds[n / 100], joined);
  if (n % 100 != 0) appendBelowHundred(words, n % 100, joined || n >= 100);
}

// Appends `count` (1 to 999) thousands or millions.
void appendScaled(Words& words, unsigned count, const Scale& scale, bool joined) {
  unsigned hundreds = count / 100, rest = count % 100;
  if (hundreds > 0 && (rest == 0 || rest <= 2)) {
    // مِئَةُ أَلْف, then the one or two left over as a thousand or two of their own.
    append(words, kHundredsCounting[hundreds], joined);
    append(words, scale.one);
    if (rest == 1) append(words, scale.one, /*joined=*/true);
    if (rest == 2) append(words, scale.two, /*joined=*/true);
    return;
  }
  if (hundreds > 0) {
    append(words, kHundreds[hundreds], joined);
    joined = true;
  }
  if (rest == 1) {
    append(words, scale.one, joined);
  } else if (rest == 2) {
    append(words, scale.two, joined);
  } else if (rest <= 10) {
    append(words, kUnitsCounting[rest], joined);
    append(words, scale.plural);
  } else {
    appendBelowHundred(words, rest, joined);
    append(words, scale.accusative);
  }
}

void appendCardinal(Words& words, unsigned n) {
  if (n == 0) {
    append(words, kUnits[0]);
    return;
  }
  bool said = false;
  if (unsigned millions = n / 1'000'000; millions > 0) {
    appendScaled(words, millions, kMillion, said);
    said = true;
  }
  if (unsigned thousands = n / 1000 % 1000; thousands > 0) {
    appendScaled(words, thousands, kThousand, said);
    said = true;
  }
  if (unsigned rest = n % 1000; rest > 0) appendBelowThousand(words, rest, said);
}

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    return c >= '0' && c <= '9';
  });
}

}  // namespace

std::vector<std::string> arabicNumberWords(std::string_view digits) {
  Words words;
  if (!isDigits(digits)) return words;
  if (digits.size() > kMaxCardinalDigits || (digits.size() > 1 && digits[0] == '0')) {
    words.reserve(digits.size());
    for (char digit : digits) append(words, kUnits[digit - '0']);
    return words;
  }
  unsigned n = 0;
  for (char digit : digits) n = n * 10 + static_cast<unsigned>(digit - '0');
  appendCardinal(words, n);
  return words;
}

std::vector<std::string> arabicDecimalWords(std::string_view whole, std::string_view fraction) {
  if (!isDigits(whole) || !isDigits(fraction)) return {};
  Words words = arabicNumberWords(whole);
  append(words, kDecimalComma);
  for (std::string& word : arabicNumberWords(fraction)) words.push_back(std::move(word));
  return words;
}

std::string arabicPercentWord() { return arabicTableBytes(kPercent); }

std::string arabicMinusWord() { return arabicTableBytes(kMinus); }
