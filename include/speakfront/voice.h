// speakfront: text to phones, from C++.
//
// A `Voice` is opened from a voice description file (its compiled image is
// used when it is current). `phonemize` gives each word of a text as the
// voice reads it, after its text reader has turned numbers, dates and
// abbreviations into words, with the voice's phone names and which of them
// carry the primary stress; `transcribe` writes the same as one line of
// phone names or of IPA; `utterance` gives the segments the speaking
// programs send to the synthesizer, with durations and pitch targets.
//
// Errors are thrown as `speakfront::Error`, carrying the message and the
// exit code the programs would end with; nothing in the library ends the
// process.
//
// A Voice may be used from several threads at once. Its converters keep
// scratch space while they work, so each call borrows a loaded copy of the
// voice for its duration: the first is loaded when the Voice is opened, and
// another only when calls overlap, as fast as a program starts (a few
// milliseconds from a compiled image, whose pages the copies share).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace speakfront {

class Error : public std::runtime_error {
 public:
  Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
  // The status a program ends with on this error.
  int code() const { return code_; }

 private:
  int code_;
};

struct WordPhone {
  std::string name;      // the voice's phone name ("@U", "a~")
  bool stressed = false; // the vowel that carries the word's primary stress
  bool vowel = false;
};

struct Word {
  std::string text;  // as read: "twenty", not "20"
  std::vector<WordPhone> phones;
  // A boundary token between phrases (`,` `;` `:` `(` `)` `.` `!` `?`),
  // given only when asked for; it has no phones.
  bool boundary = false;
};

struct PitchTarget {
  double position;   // percent of the segment, 0 to 100
  double frequency;  // Hz
};

struct Segment {
  std::string name;  // a phone name, or "_" for a pause
  double duration;   // ms
  std::vector<PitchTarget> pitch;
};

// How `transcribe` writes words.
struct Format {
  bool ipa = false;     // IPA from the voice's ipa.map, else phone names
  bool stress = true;   // IPA: ˈ before the stressed syllable; names: "1"
                        // after the stressed vowel
  bool keepPunctuation = false;  // boundary tokens stay, next to their word
  // Between the phones of a word, and between words; unset, "" and " " for
  // IPA, " " and " | " for names.
  const char* phoneSeparator = nullptr;
  const char* wordSeparator = nullptr;
};

class Voice {
 public:
  // Loads the voice described at `descriptionPath` and, when there is one,
  // the IPA map beside it (ipa.map).
  explicit Voice(const std::string& descriptionPath);
  Voice(Voice&&) noexcept;
  Voice& operator=(Voice&&) noexcept;
  ~Voice();

  std::vector<Word> phonemize(std::string_view text, bool keepPunctuation = false) const;
  std::string transcribe(std::string_view text, const Format& format = {}) const;
  // The same for each of `lines`, spread over `threads` threads (0: one per
  // processor), in order.
  std::vector<std::string> transcribe(const std::vector<std::string>& lines,
                                      const Format& format = {}, unsigned threads = 1) const;
  std::vector<Segment> utterance(std::string_view text) const;
  // The same segments as the phonetic text the speaking programs send.
  std::string utteranceText(std::string_view text) const;

  // The IPA of one phone name; an Error when the voice has no IPA map or the
  // map lacks the phone.
  std::string ipa(std::string_view phone) const;
  bool hasIpa() const;
  const std::string& path() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

// The installed American voice: its description beside the library when the
// installed tree holds one, else where this build installs it.
std::string defaultVoicePath();

// The library's version, "MAJOR.MINOR.PATCH".
const char* version();

}  // namespace speakfront
