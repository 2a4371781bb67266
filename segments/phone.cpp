#include "segments/phone.h"

#include <charconv>
#include <ostream>

Phone::Phone(std::string_view token) {
  if (!token.empty() && token.back() == '1') {
    marks += '1';
    token.remove_suffix(1);
  }
  name = token;
}

namespace {

bool isTokenSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

void appendPhones(PhoneList& list, std::string_view text) {
  text = text.substr(0, text.find('\0'));  // the text ends at a NUL byte
  size_t i = 0;
  while (true) {
    while (i < text.size() && isTokenSpace(text[i])) ++i;
    if (i == text.size()) return;
    size_t start = i;
    while (i < text.size() && !isTokenSpace(text[i])) ++i;
    list.emplace_back(text.substr(start, i - start));
  }
}

namespace {

// Writes `value` exactly as "%g" does (6 significant digits), which is how a
// stream with default settings writes a double, without the stream's locale
// machinery: number formatting is most of the writer's time.
std::ostream& writeNumber(std::ostream& out, double value) {
  char buffer[32];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                           std::chars_format::general, 6).ptr;
  return out.write(buffer, end - buffer);
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const PitchPoint& point) {
  out << '(';
  writeNumber(out, point.position) << ", ";
  return writeNumber(out, point.frequency) << ')';
}

std::ostream& operator<<(std::ostream& out, const Phone& phone) {
  if (!phone.marks.empty()) out << "; Proso " << phone.marks << '\n';
  out << phone.name << ' ';
  writeNumber(out, phone.duration) << ' ';
  for (const PitchPoint& point : phone.pitch) out << point << ' ';
  return out << ' ';
}

std::ostream& operator<<(std::ostream& out, const PhoneList& list) {
  for (const Phone& phone : list) out << phone << '\n';
  return out;
}
