// The library's boundary: the road reports errors with `fatal`, the
// library's callers get speakfront::Error with the same message (without
// its line end) and the exit code a program would end with.
#pragma once

#include <string>

#include "base/fatal.h"
#include "speakfront/voice.h"

template <typename Body>
auto guardFatal(Body&& body) {
  try {
    return body();
  } catch (const FatalError& error) {
    std::string message = error.what();
    while (!message.empty() && message.back() == '\n') message.pop_back();
    throw speakfront::Error(error.exitStatus(), message);
  }
}
