#include "segments/utterance.h"

std::string beginUtterance(std::string_view target, size_t segments, Framing framing) {
  std::string text;
  text.reserve(target.size() + 32 * segments + 64);  // most segment lines fit
  text += "; Target ";
  text += target;
  text += "\n_ 100\n";
  if (framing == Framing::kCarrier) text += '\n';
  return text;
}

void endUtterance(std::string& text) { text += "\n_ 100\n#\n"; }

std::string composeUtterance(std::string_view target, const PhoneList& phones,
                             Framing framing) {
  std::string text = beginUtterance(target, phones.size(), framing);
  appendPhoneText(text, phones);
  endUtterance(text);
  return text;
}
