// The segment model every stage shares, and the phonetic text it is written as.
//
// A `Phone` is one phoneme with its duration, pitch targets and prosody marks.
// A `PhoneList` is a linked list so that positions stay valid while words are
// spliced into carrier sentences. Writing follows the synthesizer's phonetic
// text format byte for byte: numbers as the stream writes doubles by default
// ("%g", 6 significant digits), a "; Proso " comment line ahead of a segment
// that carries marks, and every segment line ending in two spaces.
#pragma once

#include <functional>
#include <iosfwd>
#include <list>
#include <string>
#include <string_view>
#include <vector>

struct PitchPoint {
  double position;   // percent of the phone's duration, 0 to 100
  double frequency;  // Hz
  PitchPoint(double position, double frequency)
      : position(position), frequency(frequency) {}
  bool operator==(const PitchPoint&) const = default;
};

struct Phone {
  std::string name;
  double duration = 0;  // ms; set by the language models
  std::vector<PitchPoint> pitch;
  std::string marks;  // one character per prosody mark, in the order set

  Phone() = default;
  // A segment from a phone token: one trailing '1' becomes the stress mark.
  explicit Phone(std::string_view token);

  void clearPitch() { pitch.clear(); }
};

using PhoneList = std::list<Phone>;
// Takes segments a part at a time, as they are made; it may empty the part.
using PhoneSink = std::function<void(PhoneList& part)>;

// Appends one segment per white-space separated token of `text`.
void appendPhones(PhoneList& list, std::string_view text);

// Appends the phonetic text of `list`, as operator<< writes it, to `text`.
void appendPhoneText(std::string& text, const PhoneList& list);
// The same for one segment, its line end included.
void appendPhoneText(std::string& text, const Phone& phone);

std::ostream& operator<<(std::ostream& out, const PitchPoint& point);
std::ostream& operator<<(std::ostream& out, const Phone& phone);
std::ostream& operator<<(std::ostream& out, const PhoneList& list);
