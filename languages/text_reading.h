// Machinery the text readers share: the chunk window that cuts a line as
// the reader reaches it, the writer that hands the words on in pieces
// ending just after a boundary token, the boundary tokens of a chunk's
// lead or trail, and a few small readings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "speak/pack.h"

namespace text_reading {

// The end of the run of ASCII digits that starts at `i` (or `i`).
inline size_t digitRunEnd(std::string_view text, size_t i) {
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i;
}

// A number as written: its integer digits, the marks between its groups of
// three taken out, and the digits after its decimal mark.
struct WrittenNumber {
  std::string integer;
  std::string_view decimals;
  bool grouped = false;      // written with marks between thousands
  bool decimalMark = false;  // written with a decimal mark
  size_t end = 0;            // where it ends in the text it was read from
  bool isOne() const { return integer == "1" && !decimalMark; }
};

// Reads the number at `i`: digits, then groups of three after `groupMark`
// when the first group has one to three digits (as long as the integer
// stays within `maxDigits`), then `decimalMark` and digits; or, at a
// decimal mark, the decimals alone.
WrittenNumber readWrittenNumber(std::string_view text, size_t i, char groupMark, char decimalMark,
                                size_t maxDigits = SIZE_MAX);

// The marks said as themselves when they stand between words.
inline bool isPauseMark(char c) {
  return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?';
}

// A Roman numeral's value, or 0 when `text` is not one written the usual
// way (each value from the largest down, at most three of a kind).
int romanValue(std::string_view text);

// The chunks of a text, cut as the reader comes to them: the runs of bytes
// between `isBlank` ones, each made a Chunk by `cut`. Only the last `Kept`
// cut are kept, as far as the reader looks back and ahead.
template <typename Chunk, size_t Kept, auto cut, auto isBlank>
class ChunkWindow {
 public:
  explicit ChunkWindow(std::string_view text) : text_(text) {}

  // Chunk `k`, or nullptr past the last one; `k` is less than `Kept`
  // chunks behind the furthest asked for.
  Chunk* at(size_t k) const {
    while (cut_ <= k && next_ < text_.size()) cutNext();
    return k < cut_ ? &ring_[k % Kept] : nullptr;
  }

 private:
  void cutNext() const {
    while (next_ < text_.size() && isBlank(text_[next_])) ++next_;
    if (next_ == text_.size()) return;
    size_t end = next_;
    while (end < text_.size() && !isBlank(text_[end])) ++end;
    ring_[cut_++ % Kept] = cut(text_.substr(next_, end - next_));
    next_ = end;
  }

  std::string_view text_;
  mutable size_t next_ = 0;  // where the next chunk's search starts
  mutable size_t cut_ = 0;   // chunks cut so far
  mutable std::array<Chunk, Kept> ring_;
};

// The words read so far, handed on in pieces of about `pieceBytes` or more
// that end just after a boundary token. Every word and token is followed by
// a space, so a boundary token stands between spaces and a phrase splitter
// cuts the pieces where it cuts the whole.
class PieceWriter {
 public:
  PieceWriter(const TextPiece& take, size_t pieceBytes) : take_(take), pieceBytes_(pieceBytes) {}

  // The text written and not yet dropped, for the words to be appended to.
  std::string& text() { return out_; }
  // The length of the text written so far, handed on or not.
  size_t written() const { return handedOn_ + out_.size(); }

  // Writes the boundary token `c`, unless it would repeat the one written
  // just before it; says whether it wrote it.
  bool pause(char c) {
    size_t n = out_.size();
    if (n >= 2 && out_[n - 2] == c && (written() == 2 || out_[n - 3] == ' ')) return false;
    out_.append(1, c).append(" ");
    pauseEnd_ = out_.size() - 1;
    return true;
  }

  // Hands on the text up to the last boundary token once there is enough
  // of it. The three bytes `pause` looks back at stay.
  void handOn() {
    if (out_.size() - sent_ < pieceBytes_ || pauseEnd_ <= sent_) return;
    take_(std::string_view(out_).substr(sent_, pauseEnd_ - sent_));
    size_t gone = pauseEnd_ >= 2 ? pauseEnd_ - 2 : 0;  // " X" stays, and the space after it
    out_.erase(0, gone);
    handedOn_ += gone;
    sent_ = pauseEnd_ - gone;
    pauseEnd_ = sent_;
  }

  // Hands on the rest, without the space after the last word or token.
  void finish() {
    if (!out_.empty() && out_.back() == ' ') out_.pop_back();
    if (out_.size() > sent_) take_(std::string_view(out_).substr(sent_));
  }

 private:
  const TextPiece& take_;
  size_t pieceBytes_;
  std::string out_;       // the text written and not yet dropped
  size_t sent_ = 0;       // the bytes of `out_` handed on already
  size_t handedOn_ = 0;   // the bytes dropped from the front of `out_`
  size_t pauseEnd_ = 0;   // just after the last boundary token in `out_`
};

// Hands `pause` the boundary tokens in a lead or a trail: a run of dots or
// dashes (an ellipsis, a dash written "--") is `,`, a lone hyphen is `,`
// only when `alone` (a chunk of its own), the pause marks `.,;:!?` stand
// for themselves and brackets become `(` and `)`; other marks say nothing.
template <typename Pause>
void readBoundaries(std::string_view marks, bool alone, Pause&& pause) {
  for (size_t i = 0; i < marks.size(); ++i) {
    char c = marks[i];
    size_t run = i;
    while ((c == '.' || c == '-') && run + 1 < marks.size() && marks[run + 1] == c) ++run;
    if (run > i) {
      pause(',');
      i = run;
    } else if (c == '-') {
      if (alone) pause(',');
    } else if (isPauseMark(c)) {
      pause(c);
    } else if (c == '(' || c == '[' || c == '{') {
      pause('(');
    } else if (c == ')' || c == ']' || c == '}') {
      pause(')');
    }
  }
}

}  // namespace text_reading
