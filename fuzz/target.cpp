// The libFuzzer target for one harness, chosen at build time by
// SPEAK_FUZZ_HARNESS (its name in the table of fuzz/harnesses.h). A fatal
// report is the normal answer to bad data and ends the run quietly.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/fatal.h"
#include "fuzz/harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Harness* harness = [] {
    const Harness* found = findHarness(SPEAK_FUZZ_HARNESS);
    if (found == nullptr) {
      std::fprintf(stderr, "no harness named %s\n", SPEAK_FUZZ_HARNESS);
      std::abort();
    }
    return found;
  }();
  try {
    harness->run(std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const FatalError&) {
  }
  return 0;
}
