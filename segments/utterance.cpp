#include "segments/utterance.h"

std::string composeUtterance(std::string_view target, const PhoneList& phones,
                             Framing framing) {
  std::string text;
  text.reserve(target.size() + 32 * phones.size() + 64);  // most segment lines fit
  text += "; Target ";
  text += target;
  text += "\n_ 100\n";
  if (framing == Framing::kCarrier) text += '\n';
  appendPhoneText(text, phones);
  text += "\n_ 100\n#\n";
  return text;
}
