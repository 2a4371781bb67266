// Reading phone tokens and writing the phonetic text.
//
// The writer appends to a std::string and hands the whole text to a stream
// in one write: stream insertion pays for a sentry per item, and numbers
// through the stream's locale machinery were most of the time to render.
// Numbers come out as "%g" writes them (six significant digits, trailing
// zeros dropped). Durations and pitch targets are nearly always whole
// numbers, written as integers, or between 1e-4 and 1e6 with a clear sixth
// digit, and for those the digits are worked out with one multiplication
// and one rounding; anything else
// (zero's sign, huge or tiny values, a seventh digit too close to a half to
// round safely in double arithmetic) goes through std::to_chars, which is
// exact.
#include "segments/phone.h"

#include "base/scan.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ostream>

Phone::Phone(std::string_view token) {
  if (!token.empty() && token.back() == '1') {
    marks += '1';
    token.remove_suffix(1);
  }
  name = token;
}

void appendPhones(PhoneList& list, std::string_view text) {
  text = text.substr(0, text.find('\0'));  // the text ends at a NUL byte
  size_t i = 0;
  while (true) {
    while (i < text.size() && isWhiteSpace(text[i])) ++i;
    if (i == text.size()) return;
    size_t start = i;
    while (i < text.size() && !isWhiteSpace(text[i])) ++i;
    list.emplace_back(text.substr(start, i - start));
  }
}

namespace {

// Powers of ten from 1e-4 to 1e9; kPowers[k + 4] is 10^k.
constexpr std::array<double, 14> kPowers = {1e-4, 1e-3, 1e-2, 1e-1, 1,   1e1, 1e2,
                                            1e3,  1e4,  1e5,  1e6,  1e7, 1e8, 1e9};

double power(int k) { return kPowers[k + 4]; }

// Writes `magnitude` (1e-4 <= magnitude < 1e6) in "%g" form and returns the
// end, or nullptr when the sixth digit's rounding is too close to call.
// The number has `whole` digits before the point (0 or less: none, and
// -whole zeros after it); scaled by 10^(6 - whole) and rounded it gives the
// six significant digits. Whatever the guess of `whole`, six digits after
// rounding prove it right: a wrong guess gives five or seven.
char* writeSixDigits(char* at, double magnitude) {
  int whole = 6;
  while (magnitude < power(whole - 1)) --whole;
  double scaled = magnitude * power(6 - whole);  // exact to about 1e-10
  double floor = std::floor(scaled);
  double fraction = scaled - floor;
  if (std::fabs(fraction - 0.5) < 1e-6) return nullptr;
  auto digits = static_cast<long>(floor) + (fraction > 0.5 ? 1 : 0);
  if (digits < 100000 || digits > 999999) return nullptr;
  char text[6];
  for (int i = 5; i >= 0; --i, digits /= 10) text[i] = static_cast<char>('0' + digits % 10);
  int last = 5;  // the last digit written: trailing zeros after the point go
  while (last >= whole && last > 0 && text[last] == '0') --last;
  if (whole <= 0) {
    *at++ = '0';
    *at++ = '.';
    for (int i = whole; i < 0; ++i) *at++ = '0';
  }
  for (int i = 0; i <= last; ++i) {
    if (i == whole && whole > 0) *at++ = '.';
    *at++ = text[i];
  }
  return at;
}

// Writes `value` exactly as "%g" does, which is how a stream with default
// settings writes a double; returns the end.
char* writeNumber(char* at, char* end, double value) {
  double magnitude = std::fabs(value);
  // Whole numbers, most pitch targets among them; -0 keeps its sign below.
  bool negativeZero = value == 0 && std::signbit(value);
  if (magnitude < 1e6 && magnitude == std::trunc(magnitude) && !negativeZero) {
    return std::to_chars(at, end, static_cast<long>(value)).ptr;
  }
  if (magnitude >= 1e-4 && magnitude < 1e6) {
    char* digits = at + (value < 0 ? 1 : 0);
    if (char* stop = writeSixDigits(digits, magnitude)) {
      if (value < 0) *at = '-';
      return stop;
    }
  }
  return std::to_chars(at, end, value, std::chars_format::general, 6).ptr;
}

void appendNumber(std::string& text, double value) {
  char buffer[32];
  text.append(buffer, writeNumber(buffer, buffer + sizeof buffer, value));
}

void appendPoint(std::string& text, const PitchPoint& point) {
  text += '(';
  appendNumber(text, point.position);
  text += ", ";
  appendNumber(text, point.frequency);
  text += ')';
}

void appendPhone(std::string& text, const Phone& phone) {
  if (!phone.marks.empty()) {
    text += "; Proso ";
    text += phone.marks;
    text += '\n';
  }
  text += phone.name;
  text += ' ';
  appendNumber(text, phone.duration);
  text += ' ';
  for (const PitchPoint& point : phone.pitch) {
    appendPoint(text, point);
    text += ' ';
  }
  text += ' ';
}

}  // namespace

void appendPhoneText(std::string& text, const Phone& phone) {
  appendPhone(text, phone);
  text += '\n';
}

void appendPhoneText(std::string& text, const PhoneList& list) {
  for (const Phone& phone : list) appendPhoneText(text, phone);
}

std::ostream& operator<<(std::ostream& out, const PitchPoint& point) {
  std::string text;
  appendPoint(text, point);
  return out.write(text.data(), text.size());
}

std::ostream& operator<<(std::ostream& out, const Phone& phone) {
  std::string text;
  appendPhone(text, phone);
  return out.write(text.data(), text.size());
}

std::ostream& operator<<(std::ostream& out, const PhoneList& list) {
  std::string text;
  appendPhoneText(text, list);
  return out.write(text.data(), text.size());
}
