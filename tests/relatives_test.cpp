// Inflected relatives, which letter2phone_eval --new-words leaves out: forms
// with an ending added or taken away, with the spelling changes before it.
#include "letter2phone/train/relatives.h"

#include <gtest/gtest.h>

namespace {

TEST(InflectedRelatives, EndingsAddedOrTakenAway) {
  const struct {
    const char* word;
    const char* other;
    bool related;
  } kCases[] = {
      {"cat", "cats", true},      {"cats", "cat", true},     {"box", "boxes", true},
      {"john", "john's", true},   {"james", "james'", true}, {"walk", "walked", true},
      {"make", "making", true},   {"making", "make", true},  {"run", "running", true},
      {"running", "run", true},   {"try", "tries", true},    {"tried", "try", true},
      {"bake", "baked", true},    {"quick", "quickly", true}, {"tall", "tallest", true},
      {"cat", "bat", false},      {"cat", "cat", false},     {"sing", "singe", false},
      {"s", "", false},           {"ring", "r", false},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(hasInflectedRelative(c.word, {c.other}), c.related) << c.word << " / " << c.other;
}

}  // namespace
