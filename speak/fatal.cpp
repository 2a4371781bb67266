#include "speak/fatal.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void fatal(int code, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  // Messages quote user data (file names, whole input lines) at any length.
  std::vector<char> buffer(length > 0 ? length + 1 : 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, again);
  va_end(again);
  throw FatalError(code, std::string(buffer.data(), length > 0 ? length : 0));
}
