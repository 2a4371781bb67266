// Generated decision trees for the tree benchmarks: switches nest up to 30
// deep, each with two to six cases over letters, about half of them nested.
#include <random>

#include "bench_data.h"

namespace bench {

namespace {

constexpr const char* kLabels[] = {"_", "aa", "ae", "ah1", "ao", "eh", "er", "ey", "ih",
                                   "iy", "ow", "uw", "b", "d", "f", "g", "k", "k+s",
                                   "l", "m", "n", "p", "r", "s", "sh", "t", "th", "z"};
constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz'-";

// Appends random switches to text; the fixed seed gives each new writer the same draws.
struct TreeWriter {
  std::mt19937 random{7};
  int left;
  int features;
  std::string text;

  const char* label() { return kLabels[random() % std::size(kLabels)]; }

  void writeSwitch(int depth) {
    --left;
    text += "[ " + std::to_string(1 + random() % features) + ' ' + label();
    std::string letters = kLetters;
    // Taking the first letters of a shuffled alphabet keeps the cases of one switch distinct.
    std::shuffle(letters.begin(), letters.end(), random);
    int cases = 2 + random() % 5;
    for (int c = 0; c < cases; ++c) {
      text += ' ';
      text += letters[c];
      text += ' ';
      // Once the switch budget or the depth runs out, remaining cases get plain labels, which ends
      // the recursion.
      if (left > 0 && depth < 30 && random() % 2 == 0) {
        writeSwitch(depth + 1);
      } else {
        text += label();
      }
    }
    text += " ]\n";
  }
};

}  // namespace

std::string generatedTree(int switches, int features) {
  // The root counts as one switch and tests the middle feature: 7 features give 4.
  TreeWriter writer{.left = switches - 1, .features = features,
                    .text = "[ " + std::to_string((features + 1) / 2) + " _\n"};
  // A nested tree may end early by chance, so the root gains cases until the budget is spent.
  for (int round = 0; writer.left > 0; ++round) {
    writer.text += ' ';
    writer.text += kLetters[round % 28];
    writer.text += ' ';
    writer.writeSwitch(1);
  }
  writer.text += "]\n";
  return writer.text;
}

}  // namespace bench
