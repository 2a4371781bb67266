// Reading a voice's map from its phone names to Festival's.
#include <cctype>
#include <fstream>
#include <istream>
#include <sstream>

#include "base/fatal.h"
#include "wave/wave.h"

namespace {

// Festival's names go into a Scheme program as symbols: a letter, then
// letters, digits, '_', '-' or '#' (as in the pause "h#").
bool isFestivalName(const std::string& name) {
  // The cast is needed because std::isalpha and std::isalnum are undefined for a negative char,
  // which a byte above 0x7F may be.
  if (name.empty() || !std::isalpha(static_cast<unsigned char>(name[0]))) return false;
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '#')
      return false;
  }
  return true;
}

}  // namespace

FestivalMap readFestivalMap(std::istream& in, const std::string& fileName) {
  FestivalMap map;
  std::string line;
  for (size_t number = 1; std::getline(in, line); ++number) {
    std::istringstream fields(line);
    std::string phone, festival, extra;
    // Extraction skips whitespace, so a blank line yields no phone, and the carriage return of a
    // CRLF line does no harm. A phone name that itself starts with '#' can't be mapped, as its
    // line counts as a comment.
    if (!(fields >> phone) || phone[0] == '#') continue;
    // Exactly two fields must be present: a third, even a trailing "# note", is fatal.
    if (!(fields >> festival) || fields >> extra)
      fatal(kExitFailure, "Line %zu of %s: expected a phone and its Festival name\n", number,
            fileName.c_str());
    if (!isFestivalName(festival))
      fatal(kExitFailure, "Line %zu of %s: %s is not a Festival phone name\n", number, fileName.c_str(),
            festival.c_str());
    // emplace keeps the existing entry and returns false for a repeated phone, even if both lines
    // agree.
    if (!map.emplace(phone, festival).second)
      fatal(kExitFailure, "Line %zu of %s: the phone %s is mapped twice\n", number, fileName.c_str(),
            phone.c_str());
  }
  // getline stops the loop both at the end and on a read error; only bad() tells a truncated map
  // from a complete one.
  if (in.bad()) fatal(kExitFailure, "Cannot read %s\n", fileName.c_str());
  return map;
}

FestivalMap loadFestivalMap(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) fatal(kExitFailure, "Cannot open %s\n", fileName.c_str());
  return readFestivalMap(in, fileName);
}
