/*
 * Parses digit numbers with group and decimal marks, and Roman numerals, without shared state or
 * errors: an unfit mark ends the number before it, a non-numeral gives 0.
 */
#include "languages/text_reading.h"

namespace text_reading {

WrittenNumber readWrittenNumber(std::string_view text, size_t i, char groupMark, char decimalMark,
                                size_t maxDigits) {
  WrittenNumber number;
  size_t end = digitRunEnd(text, i);
  number.integer = text.substr(i, end - i);
  if (end > i && end - i <= 3) {
    // Exactly three digits must follow each mark: with '.' grouping, "1.234.56" gives 1234 and
    // stops before ".56".
    while (number.integer.size() + 3 <= maxDigits && end < text.size() &&
           text[end] == groupMark && digitRunEnd(text, end + 1) == end + 4) {
      number.integer += text.substr(end + 1, 3);
      number.grouped = true;
      end += 4;
    }
  }
  // A mark with no digit after it stays outside the number, so "5," ends before the comma.
  if (end < text.size() && text[end] == decimalMark) {
    size_t decimalEnd = digitRunEnd(text, end + 1);
    if (decimalEnd > end + 1) {
      number.decimals = text.substr(end + 1, decimalEnd - end - 1);
      number.decimalMark = true;
      end = decimalEnd;
    }
  }
  number.end = end;
  return number;
}

int romanValue(std::string_view text) {
  static constexpr struct {
    std::string_view numeral;
    int value;
  } kRoman[] = {{"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100},
                {"XC", 90},  {"L", 50},   {"XL", 40}, {"X", 10},   {"IX", 9},
                {"V", 5},    {"IV", 4},   {"I", 1}};
  // The longest usual numeral up to 3999 is MMMDCCCLXXXVIII, 15 letters.
  if (text.empty() || text.size() > 15) return 0;
  int value = 0;
  std::string_view rest = text;
  for (const auto& [numeral, amount] : kRoman) {
    while (rest.starts_with(numeral)) {
      value += amount;
      rest.remove_prefix(numeral.size());
    }
  }
  if (!rest.empty() || value > 3999) return 0;
  // Only the usual spelling counts: writing the value again gives the text.
  std::string again;
  // "IIII" sums to 4, which is written again as "IV", so it is refused.
  for (int left = value; const auto& [numeral, amount] : kRoman) {
    for (; left >= amount; left -= amount) again += numeral;
  }
  return again == text ? value : 0;
}

}  // namespace text_reading
