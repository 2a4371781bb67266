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
