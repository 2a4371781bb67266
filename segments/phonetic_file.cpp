// Reads phonetic text line by line, one segment per call.
//
// Each line is parsed with a cursor over its text: leading white space is
// skipped, then the first characters decide the kind of line. A marker line
// (';', ';' and "INSERT" with any white space between) gives a ";;INSERT"
// segment holding up to three numbers, missing ones 0. Other lines beginning
// with ';' and blank lines are skipped. Anything else is a segment line: a
// name, a duration, then pitch pairs, each "(pos, freq)" or bare "pos freq",
// until the line ends; leftover text is fatal. Numbers are read as scanf's
// "%f" reads them (sign, digits, point, fraction, exponent); the duration in
// double precision, pitch pairs and marker values in single precision, as the
// synthesizer's own files are written.
#include "segments/phonetic_file.h"

#include <cstdlib>
#include <fstream>
#include <istream>
#include <string_view>

#include "base/fatal.h"
#include "base/scan.h"

namespace {

// A position in one line of text; every read skips white space first.
struct Cursor {
  std::string_view text;
  size_t pos = 0;

  bool atEnd() const { return pos == text.size(); }
  std::string_view rest() const { return text.substr(pos); }
  void skipSpace() {
    while (!atEnd() && isWhiteSpace(text[pos])) ++pos;
  }
  // Takes `literal` after optional white space.
  bool take(std::string_view literal) {
    skipSpace();
    if (rest().substr(0, literal.size()) != literal) return false;
    pos += literal.size();
    return true;
  }
  // Takes a number after optional white space; `single` rounds it to float.
  bool number(double& value, bool single);
};

bool Cursor::number(double& value, bool single) {
  skipSpace();
  size_t i = pos;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  for (; i < text.size() && isAsciiDigit(text[i]); ++i) ++digits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isAsciiDigit(text[i]); ++i) ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isAsciiDigit(text[j])) {
      while (j < text.size() && isAsciiDigit(text[j])) ++j;
      i = j;
    }
  }
  std::string digitsText(text.substr(pos, i - pos));
  value = single ? std::strtof(digitsText.c_str(), nullptr)
                 : std::strtod(digitsText.c_str(), nullptr);
  pos = i;
  return true;
}

// Moves past ";", ";" and "INSERT", each after optional white space; false
// when the line is no marker line.
bool takeMarkerStart(Cursor& cursor) {
  return cursor.take(";") && cursor.take(";") && cursor.take("INSERT");
}

// Base pitch, pitch range and duration factor follow "INSERT"; reading stops
// at the first one missing, which leaves it and those after it 0. Anything
// after the third is ignored.
void readMarker(Cursor& cursor, Phone& phone) {
  double values[3] = {0, 0, 0};
  for (double& value : values) {
    if (!cursor.number(value, true)) break;
  }
  phone.name = kMarkerName;
  phone.pitch.emplace_back(values[1], values[0]);
  phone.duration = values[2];
}

// One pitch pair, "(pos, freq)" with any white space, or bare "pos freq".
bool readPitchPair(Cursor& cursor, std::vector<PitchPoint>& pitch) {
  size_t start = cursor.pos;
  double position, frequency;
  if (cursor.take("(") && cursor.number(position, true) && cursor.take(",") &&
      cursor.number(frequency, true) && cursor.take(")")) {
    cursor.skipSpace();
    pitch.emplace_back(position, frequency);
    return true;
  }
  cursor.pos = start;
  if (cursor.number(position, true) && cursor.number(frequency, true)) {
    pitch.emplace_back(position, frequency);
    return true;
  }
  cursor.pos = start;
  return false;
}

// A name, a duration and pitch pairs up to the end of the line.
void readSegment(std::string_view line, Phone& phone) {
  Cursor cursor{line};
  while (!cursor.atEnd() && !isWhiteSpace(line[cursor.pos])) ++cursor.pos;
  std::string name(line.substr(0, cursor.pos));
  double duration;
  if (!cursor.number(duration, false)) {
    fatal(kExitBadPhoneticText, "Error in %s\n", std::string(line).c_str());
  }
  std::vector<PitchPoint> pitch;
  while (readPitchPair(cursor, pitch)) {
  }
  size_t lastAttempt = cursor.pos;
  cursor.skipSpace();
  if (!cursor.atEnd()) {
    fatal(kExitBadPhoneticText, "Fatal error in line:%s\nAt the pitch pair:%s????\n",
          std::string(line).c_str(), std::string(line.substr(lastAttempt)).c_str());
  }
  phone.name = std::move(name);
  phone.duration = duration;
  phone.pitch.insert(phone.pitch.end(), pitch.begin(), pitch.end());
}

}  // namespace

std::istream& operator>>(std::istream& in, Phone& phone) {
  std::string buffer;
  while (std::getline(in, buffer)) {
    std::string_view line = buffer;
    line = line.substr(0, line.find('\0'));  // the text ends at a NUL byte
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    Cursor cursor{line};
    cursor.skipSpace();
    line = cursor.rest();
    if (takeMarkerStart(cursor)) {
      readMarker(cursor, phone);
      return in;
    }
    if (line.empty() || line.front() == ';') continue;
    readSegment(line, phone);
    return in;
  }
  return in;
}

bool loadPhoneFile(const std::string& fileName, PhoneList& phones, int& markers) {
  std::ifstream in(fileName);
  if (!in.is_open()) return false;
  PhoneList loaded;
  int loadedMarkers = 0;
  Phone scratch;
  while (in >> scratch) {
    loaded.push_back(scratch);
    if (scratch.name == kMarkerName) ++loadedMarkers;
    scratch.clearPitch();
  }
  if (in.bad()) return false;
  phones.splice(phones.end(), loaded);
  markers += loadedMarkers;
  return true;
}
