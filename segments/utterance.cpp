#include "segments/utterance.h"

#include <utility>

namespace {

constexpr std::string_view kTargetComment = "; Target ";
constexpr std::string_view kTail = "\n_ 100\n#\n";

// What follows the target in the head.
std::string_view headEnd(Framing framing) {
  return framing == Framing::kCarrier ? "\n_ 100\n\n" : "\n_ 100\n";
}

}  // namespace

std::string composeUtterance(std::string_view target, const PhoneList& phones,
                             Framing framing) {
  std::string text;
  text.reserve(target.size() + 32 * phones.size() + 64);  // most segment lines fit
  text.append(kTargetComment).append(target).append(headEnd(framing));
  appendPhoneText(text, phones);
  text += kTail;
  return text;
}

UtteranceWriter::UtteranceWriter(Send send) : send_(std::move(send)) {
  buffer_.reserve(kChunkBytes + 1024);  // a chunk and the segment line that fills it
}

void UtteranceWriter::head(std::string_view target, Framing framing) {
  buffer_ += kTargetComment;
  if (target.size() < kChunkBytes) {
    buffer_ += target;
  } else {  // a long target goes on as it is, not through the buffer
    sendAll();
    send_(target);
  }
  buffer_ += headEnd(framing);
  sendFull();
}

void UtteranceWriter::segments(PhoneList::const_iterator first, PhoneList::const_iterator last) {
  for (; first != last; ++first) {
    appendPhoneText(buffer_, *first);
    sendFull();
  }
}

void UtteranceWriter::tail() {
  buffer_ += kTail;
  sendAll();
}

void UtteranceWriter::sendAll() {
  if (!buffer_.empty()) send_(buffer_);
  buffer_.clear();
}
