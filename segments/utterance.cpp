#include "segments/utterance.h"

void appendUtteranceHead(std::string& text, std::string_view target, Framing framing) {
  text += "; Target ";
  text += target;
  text += "\n_ 100\n";
  if (framing == Framing::kCarrier) text += '\n';
}

void appendUtteranceTail(std::string& text) { text += "\n_ 100\n#\n"; }

std::string composeUtterance(std::string_view target, const PhoneList& phones,
                             Framing framing) {
  std::string text;
  text.reserve(target.size() + 32 * phones.size() + 64);  // most segment lines fit
  appendUtteranceHead(text, target, framing);
  appendPhoneText(text, phones);
  appendUtteranceTail(text);
  return text;
}
