/*
 * Formats a message in two passes, one to measure and one to write, and throws it to the handler
 * that ends a program.
 */
#include "base/fatal.h"

#include <cstdarg>
#include <cstdio>
#include <new>
#include <vector>

void fatal(int code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The measuring pass uses up args, so the writing pass needs its own copy.
  va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  // Messages quote user data (file names, whole input lines) at any length.
  std::vector<char> buffer(length > 0 ? length + 1 : 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, again);
  va_end(again);
  // A negative length, which is how vsnprintf reports failure, gives an empty message.
  throw FatalError(code, std::string(buffer.data(), length > 0 ? length : 0));
}

int runReportingFatal(int (*body)(int, char**), int argc, char** argv) {
  try {
    return body(argc, argv);
  } catch (const FatalError& error) {
    std::fflush(stdout);
    std::fputs(error.what(), stderr);
    return error.exitStatus();
  } catch (const std::bad_alloc&) {
    std::fflush(stdout);
    std::fputs("Out of memory\n", stderr);
    return FatalError(kExitFailure, "").exitStatus();
  }
}
