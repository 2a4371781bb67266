// One utterance of phonetic text, as both speaking programs send it to the
// synthesizer: the segment list framed by a target comment and silences.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "segments/phone.h"

enum class Framing {
  kSpeaker,  // "_ 100" directly followed by the segments
  kCarrier,  // an empty line between the first "_ 100" and the segments
};

// The utterance text: a "; Target " comment naming `target`, a 100 ms silence,
// the segments, an empty line, a second silence and a line "#".
std::string composeUtterance(std::string_view target, const PhoneList& phones,
                             Framing framing);

// Writes the same text as it is made: the head, the segments of each
// part, the tail. The text gathers in a buffer of about `kChunkBytes` that
// is handed on whenever it fills and at the tail, so an utterance of any
// length costs the buffer and never its whole text.
class UtteranceWriter {
 public:
  static constexpr size_t kChunkBytes = 64 * 1024;
  using Send = std::function<void(std::string_view text)>;

  explicit UtteranceWriter(Send send);

  void head(std::string_view target, Framing framing);
  void segments(PhoneList::const_iterator first, PhoneList::const_iterator last);
  void segments(const PhoneList& part) { segments(part.begin(), part.end()); }
  // Appends the tail and hands on all that is left.
  void tail();

 private:
  // Hands the buffer on once it holds a chunk.
  void sendFull() {
    if (buffer_.size() >= kChunkBytes) sendAll();
  }
  void sendAll();

  Send send_;
  std::string buffer_;
};
