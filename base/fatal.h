// The one way the system reports an error it cannot go on from.
//
// `fatal` formats a printf-style message and throws `FatalError`, which
// carries the message and the code. Each program's `main` catches it once,
// writes the message to standard error and exits with the code's 8-bit form
// (code -1 gives status 255, code -10 gives 246). The only catch inside the
// library is the plot reader's, which adds the line number to a phonetic-file
// reader's message and throws it on with the same code. Tests catch it and
// check the message directly.
#pragma once

#include <stdexcept>
#include <string>

// The codes the programs end with.
inline constexpr int kExitUsage = 1;              // wrong arguments: the usage text
inline constexpr int kExitNoCommand = 2;          // the voice's command variable is unset
inline constexpr int kExitFailure = -1;           // any other fatal error: status 255
inline constexpr int kExitBadPhoneticText = -10;  // a malformed segment line: status 246

class FatalError : public std::runtime_error {
 public:
  FatalError(int code, const std::string& message)
      : std::runtime_error(message), code_(code) {}
  int code() const { return code_; }
  // The process exit status for this error: the code's low eight bits.
  int exitStatus() const { return code_ & 0xFF; }

 private:
  int code_;
};

[[noreturn]] void fatal(int code, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Runs a program's `body`. A fatal error ends it: the message goes to
// standard error (after anything already written to standard output) and the
// code becomes the exit status. Running out of memory ends it the same way.
int runReportingFatal(int (*body)(int, char**), int argc, char** argv);
