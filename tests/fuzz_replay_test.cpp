// Replays every saved fuzz input through the harness that reads it: the
// small seeds of fuzz/seeds and, in fuzz/regressions, every input that once
// made a harness find something. Each must end in a result or a fatal
// report; a crash, a sanitizer report or a failed harness check (an abort)
// fails the test, so the plain and the sanitized test runs both guard
// against the old findings.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/fatal.h"
#include "fuzz/harnesses.h"
#include "program_runner.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFuzzFolder = fs::path(SPEAK_SOURCE_DIR) / "fuzz";

TEST(FuzzReplay, SavedInputsEndInAResultOrAFatalReport) {
  for (int i = 0; i < kHarnessCount; ++i) {
    const Harness& harness = kHarnesses[i];
    int inputs = 0;
    for (const char* kind : {"seeds", "regressions"}) {
      fs::path folder = kFuzzFolder / kind / harness.name;
      if (!fs::is_directory(folder)) continue;
      for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        ++inputs;
        try {
          harness.run(readFile(entry.path().string()));
        } catch (const FatalError&) {
        }
      }
    }
    EXPECT_GT(inputs, 0) << "no seed for harness " << harness.name;
  }
}

TEST(FuzzReplay, EverySavedInputFolderNamesAHarness) {
  for (const char* kind : {"seeds", "regressions", "dicts"}) {
    fs::path folder = kFuzzFolder / kind;
    if (!fs::is_directory(folder)) continue;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      EXPECT_NE(findHarness(entry.path().stem().string()), nullptr) << entry.path();
    }
  }
}

}  // namespace
