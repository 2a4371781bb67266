#include "languages/text_reading.h"

namespace text_reading {

int romanValue(std::string_view text) {
  static constexpr struct {
    std::string_view numeral;
    int value;
  } kRoman[] = {{"M", 1000}, {"CM", 900}, {"D", 500}, {"CD", 400}, {"C", 100},
                {"XC", 90},  {"L", 50},   {"XL", 40}, {"X", 10},   {"IX", 9},
                {"V", 5},    {"IV", 4},   {"I", 1}};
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
  for (int left = value; const auto& [numeral, amount] : kRoman) {
    for (; left >= amount; left -= amount) again += numeral;
  }
  return again == text ? value : 0;
}

}  // namespace text_reading
