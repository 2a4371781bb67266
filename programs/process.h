// The process side of the speaking programs: finding the user's synthesizer
// command, piping an utterance into it, the help text, reading input lines.
#pragma once

#include <cstdio>
#include <iosfwd>
#include <string>

// Where the help text tells users to look for the synthesizer and voices.
inline constexpr const char* kSynthesizerLocation =
    "see the section \"Synthesizers\" in README.md";

// Runs `command` through the shell, writes `text` into it and echoes `text`
// on standard error, then waits for the command. A command that exits
// without reading does not stop the caller. Fatal when no pipe can be opened.
void sendUtterance(const std::string& command, const std::string& text);

// The nine lines that tell how to set the command variable `variable`.
void printHelp(std::FILE* out, const std::string& variable);

// The command held in `variable`, or nullptr after printing the help text
// on standard error when the variable is not set (an empty value is set).
const char* findCommand(const std::string& variable);

// Reads one line of any length as a text: the line end is dropped and the
// text ends at its first NUL byte, as a C string would. False at the end of
// the input.
bool readText(std::istream& in, std::string& text);
