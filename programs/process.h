// The process side of the speaking programs: finding the user's synthesizer
// command, piping an utterance into it, the help text, reading input lines.
#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

// Where the help text tells users to look for the synthesizer and voices.
inline constexpr const char* kSynthesizerLocation =
    "see the section \"Synthesizers\" in README.md";

// One run of the synthesizer command, fed an utterance as it is made.
// The command starts through the shell with the first `send` (fatal when
// no pipe can be opened); each `send` writes a piece of text into it and
// echoes the piece on standard error; `finish` waits for the command. A
// command that exits without reading does not stop the caller.
//
// A run that is left unfinished (an error while the utterance was being
// made) sends nothing more. When nothing was sent yet, which is so for any
// line whose utterance fits in one piece, the command never starts, as if
// the line had not been read. Otherwise the command's input ends after the
// pieces sent so far, which are what standard error shows, and the command
// is waited for, so that its output comes before the error message.
class CommandRun {
 public:
  explicit CommandRun(std::string command) : command_(std::move(command)) {}
  ~CommandRun();
  CommandRun(const CommandRun&) = delete;
  CommandRun& operator=(const CommandRun&) = delete;

  void send(std::string_view text);
  void finish();

 private:
  std::string command_;
  std::FILE* pipe_ = nullptr;
};

// The nine lines that tell how to set the command variable `variable`.
void printHelp(std::FILE* out, const std::string& variable);

// The command held in `variable`, or nullptr after printing the help text
// on standard error when the variable is not set (an empty value is set).
const char* findCommand(const std::string& variable);

// Reads one line of any length as a text: the line end is dropped and the
// text ends at its first NUL byte, as a C string would. False at the end of
// the input.
bool readText(std::istream& in, std::string& text);
