// What the programs that turn one phonetic-text file into another file share:
// their command line, "[options] [file]", and writing the result whole.
#pragma once

#include <fstream>
#include <initializer_list>
#include <string>

#include "base/fatal.h"

// An option that takes the next argument as its value, such as "-o out".
struct ValueOption {
  const char* name;
  std::string* value;
};

// An option that stands alone, such as "--play".
struct FlagOption {
  const char* name;
  bool* set;
};

// Reads the command line into the options and `input`: each option at most
// once, a value never empty, and at most one argument that does not start
// with '-', the input file. False on anything else.
inline bool parseFileArguments(int argc, char** argv, std::initializer_list<ValueOption> values,
                               std::initializer_list<FlagOption> flags, std::string& input) {
  bool haveInput = false;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    bool known = false;
    for (const ValueOption& option : values) {
      if (argument != option.name) continue;
      if (i + 1 >= argc || !option.value->empty()) return false;
      *option.value = argv[++i];
      if (option.value->empty()) return false;
      known = true;
    }
    for (const FlagOption& option : flags) {
      if (argument != option.name) continue;
      if (*option.set) return false;
      *option.set = known = true;
    }
    if (known) continue;
    if (argument.empty() || argument[0] == '-' || haveInput) return false;
    input = argument;
    haveInput = true;
  }
  return true;
}

// Writes `bytes` to the file `fileName`; fatal when it cannot be written.
inline void writeWholeFile(const std::string& fileName, const std::string& bytes) {
  std::ofstream out(fileName, std::ios::binary);
  out << bytes;
  out.close();
  if (!out) fatal(kExitFailure, "Cannot write %s\n", fileName.c_str());
}
