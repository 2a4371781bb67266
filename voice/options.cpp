/*
 * Turns option lines of a voice description into settings in a VoiceOptions. One constant table
 * drives it all: a row pairs a keyword and value, and optionally a language, with a function that
 * sets the matching fields. A line is split into words, its keyword is looked up, and the first
 * row that fits is applied. The error message draws its list of accepted values from the same
 * table.
 */
#include "voice/options.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "languages/arabic/pack.h"
#include "languages/arabic/phrasing.h"
#include "languages/dutch/pack.h"
#include "languages/english/pack.h"
#include "languages/french/pack.h"
#include "languages/latin1_input.h"

namespace {

// Adding a language is adding its rows here.
constexpr OptionRow kRegistry[] = {
    {"input", "utf-8", "French", [](VoiceOptions& o) { o.input = &frenchInput(); }},
    {"input", "utf-8", "Arabic", [](VoiceOptions& o) { o.input = &arabicInput(); }},
    {"input", "utf-8", "", [](VoiceOptions& o) { o.input = &latin1Input(); }},
    {"numbers", "english", "", [](VoiceOptions& o) { o.numbers = englishNumberWords; }},
    {"text", "english", "",
     [](VoiceOptions& o) {
       // This value sets two fields, so a voice with English text needs no separate numbers line.
       o.text = &englishTextReader();
       o.numbers = englishNumberWords;
     }},
    {"phrasing", "english", "", [](VoiceOptions& o) { o.phrasing = &englishPhrasing(); }},
    {"text", "french", "",
     [](VoiceOptions& o) {
       o.text = &frenchTextReader();
       o.linker = &frenchLinker();
     }},
    {"phrasing", "french", "", [](VoiceOptions& o) { o.phrasing = &frenchPhrasing(); }},
    {"text", "dutch", "", [](VoiceOptions& o) { o.text = &dutchTextReader(); }},
    {"phrasing", "dutch", "", [](VoiceOptions& o) { o.phrasing = &dutchPhrasing(); }},
    {"text", "arabic", "", [](VoiceOptions& o) { o.text = &arabicTextReader(); }},
    {"phrasing", "arabic", "", [](VoiceOptions& o) { o.phrasing = &arabicPhrasing(); }},
};

// The blank-separated words of `line`.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (true) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i == line.size()) return words;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // The words are views into the caller's text and must not outlive it. Runs of blanks never
    // yield an empty word, and a blank line yields no words.
    words.push_back(line.substr(start, i - start));
  }
}

// "a, b and c": the values the registry has for `keyword`, each once.
std::string valuesOf(std::string_view keyword) {
  std::vector<std::string_view> values;
  for (const OptionRow& row : kRegistry) {
    // A value can have several rows, one per language, as utf-8 has for input; it is listed once.
    if (row.keyword == keyword && std::find(values.begin(), values.end(), row.value) == values.end()) {
      values.push_back(row.value);
    }
  }
  std::string list;
  for (size_t i = 0; i < values.size(); ++i) {
    // For text, with four values, i = 1 and 2 add a comma and i = 3 adds the last separator:
    // "english, french, dutch or arabic".
    if (i > 0) list += i + 1 == values.size() ? " or " : ", ";
    list += values[i];
  }
  return list;
}

}  // namespace

std::span<const OptionRow> optionRegistry() { return kRegistry; }

bool isOptionKeyword(std::string_view word) {
  for (const OptionRow& row : kRegistry) {
    if (row.keyword == word) return true;
  }
  return false;
}

bool applyOptionLine(VoiceOptions& options, std::string_view line, std::string_view language,
                     const std::string& path, int number) {
  std::vector<std::string_view> words = wordsOf(line);
  // False means the line is not an option and nothing was changed. Past this point the line is
  // either applied or fatal.
  if (words.empty() || !isOptionKeyword(words[0])) return false;
  if (words.size() == 2) {
    // The first match wins, so rows for a named language must stand before the row with an empty
    // language, which fits every voice.
    for (const OptionRow& row : kRegistry) {
      if (row.keyword == words[0] && row.value == words[1] &&
          (row.language.empty() || row.language == language)) {
        row.apply(options);
        return true;
      }
    }
  }
  // Copied because %s needs a terminated string, which a view into the line does not give.
  std::string keyword(words[0]);
  fatal(kExitFailure, "Bad voice option on line %d of %s: \"%s\" (%s takes one value: %s)\n",
        number, path.c_str(), std::string(line).c_str(), keyword.c_str(),
        valuesOf(keyword).c_str());
}
