// The option lines of a voice description: one registry from each line to
// the language pack parts it turns on.
//
// A line after the fifth is read as words separated by blanks. When its
// first word is an option keyword ("input", "text", "numbers", "phrasing"),
// it must be followed by exactly one value that the registry knows for that
// keyword; otherwise loading fails with a message that names the file, the
// line and the values the keyword takes. Any other line is ignored, as lines
// after the fifth always were, so notes kept in stored voice files still
// load.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "speak/speak.h"

// One row of the registry: the option line "keyword value", the language
// (line 1) it serves, empty for any, and what it turns on. Of the rows that
// fit a voice, the first wins.
struct OptionRow {
  std::string_view keyword;
  std::string_view value;
  std::string_view language;
  void (*apply)(VoiceOptions& options);
};

// Every row, in the order they are tried.
std::span<const OptionRow> optionRegistry();

// True when `word` starts an option line.
bool isOptionKeyword(std::string_view word);

// Applies line `number` of the voice description at `path` to `options`
// for a voice of `language`: false when the line is no option line and is
// ignored; fatal when it is an option line the registry does not know.
bool applyOptionLine(VoiceOptions& options, std::string_view line, std::string_view language,
                     const std::string& path, int number);
