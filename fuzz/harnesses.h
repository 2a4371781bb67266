// Entry points of the fuzz targets, one per way data gets into the system.
//
// Each harness takes one arbitrary byte string, feeds it to a reader (and
// to what uses the reader's result), and checks a few properties of the
// outcome that must hold for any input. A `FatalError` is the expected
// answer to bad data and is left to the caller; anything else that goes
// wrong (a crash, a sanitizer report, a leak, a failed property check, which
// aborts) is a finding. The libFuzzer targets built from fuzz/target.cpp and
// the regression test that replays fuzz/seeds and fuzz/regressions share
// this table, so a saved input runs exactly the code that found it.
#pragma once

#include <string_view>

struct Harness {
  const char* name;  // also the folder name under fuzz/seeds and fuzz/regressions
  void (*run)(std::string_view input);
};

// Every harness, in no particular order; `name` is unique.
extern const Harness kHarnesses[];
extern const int kHarnessCount;

// The harness called `name`, or null.
const Harness* findHarness(std::string_view name);
