/*
 * Turns phones, features and a voice's echo into plain strings that tests can compare; the echo is
 * read line by line, with a little state kept between lines.
 */
#include "support.h"

#include <sstream>

std::string written(const PhoneList& phones) {
  std::ostringstream out;
  out << phones;
  return out.str();
}

std::string joined(const FeatureVector& features) {
  std::string text;
  for (const Symbol& feature : features) text += (text.empty() ? "" : " ") + feature.text();
  return text;
}

std::vector<std::string> phonesOfUtterances(const std::string& echo) {
  std::vector<std::string> utterances;
  std::istringstream in(echo);
  std::string phones;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("; Target ", 0) == 0) {
      inside = false;
      phones.clear();
    } else if (line == "#") {
      utterances.push_back(phones);
    } else if (line == "_ 100") {
      // The same line opens and closes an utterance, so each one flips the state; a "; Target "
      // line resets it and empties `phones`.
      inside = !inside;
    } else if (inside && !line.empty() && line[0] != ';') {
      std::string name = line.substr(0, line.find(' '));
      if (name != "_") phones += name + " ";
    }
  }
  return utterances;
}
