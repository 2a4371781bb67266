// letter2phone_train: trains a letter-to-phone model from a pronouncing
// dictionary.
//
//   letter2phone_train [options] DICTIONARY MODEL
//
// The dictionary is a lexicon file (word, one space, phones). Its words are
// aligned letter by letter with their phones, one decision tree is grown over
// the aligned letters, and the tree is written to MODEL in the model format
// the voices load. With --kind graphone a graphone n-gram model is counted
// over the aligned words instead of the tree. Progress goes to standard
// error.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>

#include "base/fatal.h"
#include "base/scan.h"
#include "letter2phone/letter2phone.h"
#include "letter2phone/train/align.h"
#include "letter2phone/train/dictionary.h"
#include "letter2phone/train/graphone_train.h"
#include "letter2phone/train/grow.h"
#include "segments/phone.h"
#include "speak/phoneme_table.h"

namespace {

const char kUsage[] =
    "Usage: letter2phone_train [options] DICTIONARY MODEL\n"
    "  --holdout N        leave out entries N, 2N, 3N, ... (the test words); 0 keeps all [0]\n"
    "  --kind tree|graphone  a decision tree or a graphone n-gram model [tree]\n"
    "  --direction rl|lr  convert right to left or left to right [rl]\n"
    "  --left N           letters of left context [5]\n"
    "  --right N          letters of right context [3]\n"
    "  --feedback N       labels fed back from the letters converted before [5]\n"
    "  --criterion ratio|gain  choose questions by gain ratio or information gain [ratio]\n"
    "  --min-split N      nodes with fewer samples become leaves [2]\n"
    "  --min-case N       values seen fewer times fall to the switch's default [1]\n"
    "  --default-from N   values seen at most N times choose the default label [10]\n"
    "  --unseen-penalty X gain lost per value seen only once, in node entropies [0.5]\n"
    "  --distance-penalty X  divide a feature's score by 1 + X x its distance [0.3]\n"
    "  --left-distance-penalty X  the same for letters to the left [0.15]\n"
    "  --prune X          a subtree must save X training errors per leaf [0]\n"
    "  --align-rounds N   expectation-maximisation rounds per alignment stage [8]\n"
    "  --min-pair N       weight a letter's phone pair needs in words that need pairs [5]\n"
    "  --alignments FILE  also write each word's letters with their labels to FILE\n"
    "  --phonemes TABLE   fail unless every phone the model can give is in TABLE\n"
    "  --suffix 'LETTERS MIN PHONE...'  a suffix rule for the model; may be repeated\n"
    "graphone models:\n"
    "  --order N          n-gram order, 1 to 20 [4]\n"
    "  --min-count N      n-grams of order 3 and up seen fewer times are dropped [1]\n"
    "  --ngram-prune X    drop n-grams whose count x |log10 gain over backoff| is below X [2]\n"
    "  --entropy-prune X  instead drop n-grams whose loss would cost the training words\n"
    "                     less than X of log10 likelihood [0: off]\n";

// Letters of context and fed-back labels each; every one is a feature of
// every training letter.
constexpr int kMaxContext = 50;

struct Arguments {
  int holdout = 0;
  bool graphone = false;
  GraphoneOptions graphones;
  TreeOptions tree;
  AlignOptions align;
  std::string phonemes, alignments, dictionary, model;
  std::vector<SuffixRule> suffixRules;
};

int number(const std::string& text, int low, int high = kMaxCount) {
  std::optional<long> value = wholeInteger(text.c_str(), low, high);
  if (!value) fatal(kExitUsage, "Not a valid number: %s\n%s", text.c_str(), kUsage);
  return static_cast<int>(*value);
}

double decimal(const std::string& text) {
  std::optional<double> value = wholeDecimal(text.c_str(), 0, 1e6);
  if (!value) fatal(kExitUsage, "Not a valid number: %s\n%s", text.c_str(), kUsage);
  return *value;
}

Arguments parseArguments(int argc, char** argv) {
  Arguments a;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option.rfind("--", 0) != 0) {
      files.push_back(option);
      continue;
    }
    if (i + 1 >= argc) fatal(kExitUsage, "%s needs a value\n%s", option.c_str(), kUsage);
    std::string value = argv[++i];
    if (option == "--holdout") a.holdout = number(value, 0);
    else if (option == "--left") a.tree.left = number(value, 0, kMaxContext);
    else if (option == "--right") a.tree.right = number(value, 0, kMaxContext);
    else if (option == "--feedback") a.tree.feedback = number(value, 0, kMaxContext);
    else if (option == "--min-split") a.tree.minSplit = number(value, 1);
    else if (option == "--min-case") a.tree.minCase = number(value, 1);
    else if (option == "--min-pair") a.align.minPairCount = number(value, 0);
    else if (option == "--default-from") a.tree.defaultFrom = number(value, 0);
    else if (option == "--align-rounds") a.align.iterations = number(value, 1);
    else if (option == "--phonemes") a.phonemes = value;
    else if (option == "--alignments") a.alignments = value;
    else if (option == "--suffix") {
      std::optional<SuffixRule> rule = parseSuffixRule(value);
      if (!rule) fatal(kExitUsage, "Not a suffix rule: %s\n%s", value.c_str(), kUsage);
      a.suffixRules.push_back(std::move(*rule));
    }
    else if (option == "--prune") a.tree.pruneCost = decimal(value);
    else if (option == "--unseen-penalty") a.tree.unseenPenalty = decimal(value);
    else if (option == "--distance-penalty") a.tree.distancePenalty = decimal(value);
    else if (option == "--left-distance-penalty") a.tree.leftDistancePenalty = decimal(value);
    else if (option == "--order") a.graphones.order = number(value, 1, 20);
    else if (option == "--min-count") a.graphones.minCount = number(value, 1);
    else if (option == "--ngram-prune") a.graphones.prune = decimal(value);
    else if (option == "--entropy-prune") a.graphones.entropyPrune = decimal(value);
    else if (option == "--kind" && (value == "tree" || value == "graphone")) {
      a.graphone = value == "graphone";
    } else if (option == "--direction" && (value == "rl" || value == "lr")) {
      a.tree.rightToLeft = value == "rl";
    } else if (option == "--criterion" && (value == "ratio" || value == "gain")) {
      a.tree.gainRatio = value == "ratio";
    } else {
      fatal(kExitUsage, "Unknown option or value: %s %s\n%s", option.c_str(), value.c_str(), kUsage);
    }
  }
  if (files.size() != 2) fatal(kExitUsage, "%s", kUsage);
  a.dictionary = files[0];
  a.model = files[1];
  return a;
}

// The options that shaped the tree, for the model file's header.
std::string settings(const Arguments& a) {
  const TreeOptions& t = a.tree;
  char text[300];
  std::snprintf(text, sizeof text,
                "%s, %s, min-split %d, min-case %d, default-from %d, unseen-penalty %g, "
                "distance-penalty %g, left-distance-penalty %g, prune %g, holdout %d",
                attributeLine(t).c_str(), t.gainRatio ? "gain ratio" : "gain", t.minSplit,
                t.minCase, t.defaultFrom, t.unseenPenalty, t.distancePenalty, t.leftDistancePenalty, t.pruneCost,
                a.holdout);
  return text;
}

// The model is written to "MODEL.part", opened before the long work so that
// an unwritable place is found at once, and renamed to MODEL only when
// complete: a failed run leaves an earlier model as it was.
class PartFile {
 public:
  explicit PartFile(std::string path) : path_(std::move(path)), part_(path_ + ".part") {
    out.open(part_);
    if (!out) fatal(kExitFailure, "Cannot write %s\n", part_.c_str());
  }
  ~PartFile() {
    if (!committed_) std::remove(part_.c_str());
  }
  void commit() {
    out.close();
    if (!out || std::rename(part_.c_str(), path_.c_str()) != 0)
      fatal(kExitFailure, "Cannot write %s\n", path_.c_str());
    committed_ = true;
  }
  std::ofstream out;

 private:
  std::string path_, part_;
  bool committed_ = false;
};

// Progress with the time since the start.
void say(const std::string& text) {
  static const auto start = std::chrono::steady_clock::now();
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::fprintf(stderr, "[%5.1f s] %s\n", elapsed.count(), text.c_str());
}

// Every phone a label names must be in the voice's phoneme table, or speaking
// a word the model converts would stop with "Unknown Phoneme". Returns those
// the table marks as vowels.
std::set<std::string> checkPhones(const std::string& tableFile, const std::set<std::string>& labels) {
  std::set<std::string> vowels;
  std::ifstream in(tableFile);
  if (!in) fatal(kExitFailure, "Cannot open phoneme table %s\n", tableFile.c_str());
  PhonemeTable table(in);
  for (const std::string& label : labels) {
    for (const Phone& phone : labelPhones(label)) {
      if (!table.contains(phone.name))
        fatal(kExitFailure, "The model can give the phone %s (label %s), which %s lacks\n",
              phone.name.c_str(), label.c_str(), tableFile.c_str());
      if (table.hasFeature(phone.name, 'V')) vowels.insert(phone.name);
    }
  }
  return vowels;
}

// The phone's name, without a stress mark.
std::string_view unstressed(std::string_view token) {
  return token.ends_with('1') ? token.substr(0, token.size() - 1) : token;
}

// An entry that a suffix rule fits and whose phones end in the rule's
// (stress marks aside) becomes the rest of its word with the phones before
// them: the model learns the part the rule leaves to it. Returns how many
// entries changed.
long peelSuffixes(std::vector<DictionaryEntry>& entries, const std::vector<SuffixRule>& rules) {
  long peeled = 0;
  for (DictionaryEntry& entry : entries) {
    for (const SuffixRule& rule : rules) {
      if (entry.word.size() < rule.letters.size() + rule.minStem || !entry.word.ends_with(rule.letters))
        continue;
      PhoneList ruleList;
      rule.appendPhones(ruleList);
      std::vector<Phone> rulePhones(ruleList.begin(), ruleList.end());
      size_t count = rulePhones.size();
      if (entry.phones.size() <= count) break;
      size_t rest = entry.phones.size() - count;
      bool ends = true;
      for (size_t k = 0; k < count && ends; ++k)
        ends = unstressed(entry.phones[rest + k]) == rulePhones[k].name;
      if (ends) {
        entry.word.resize(entry.word.size() - rule.letters.size());
        entry.phones.resize(rest);
        ++peeled;
      }
      break;  // only the first rule that fits the word applies
    }
  }
  return peeled;
}

// One word a line: the word, then "letter:label" for each letter.
void writeAlignments(const std::string& file, const std::vector<AlignedWord>& words) {
  std::ofstream out(file);
  for (const AlignedWord& word : words) {
    out << word.word;
    for (size_t i = 0; i < word.word.size(); ++i) out << ' ' << word.word[i] << ':' << word.labels[i];
    out << '\n';
  }
  out.close();
  if (!out) fatal(kExitFailure, "Cannot write %s\n", file.c_str());
}

// The phoneme table's vowels go into the model, so that a word whose vowels
// are all of a kind never stressed still gets its stress.
int trainGraphoneModel(const Arguments& a, const std::vector<AlignedWord>& aligned,
                       const std::set<std::string>& vowels, PartFile& model) {
  const GraphoneOptions& g = a.graphones;
  TrainedGraphones trained = trainGraphones(aligned, g);
  trained.vowels.assign(vowels.begin(), vowels.end());
  say("counted " + std::to_string(trained.graphones.size()) + " graphones; kept " +
      std::to_string(trained.ngramCount()) + " n-grams up to order " + std::to_string(g.order));
  char settings[200];
  std::snprintf(settings, sizeof settings,
                "graphone order %d, modified Kneser-Ney, min-count %d, %s %g, holdout %d", g.order,
                g.minCount, g.entropyPrune > 0 ? "entropy-prune" : "ngram-prune",
                g.entropyPrune > 0 ? g.entropyPrune : g.prune, a.holdout);
  writeGraphoneModel(model.out, trained,
                     {"Letter-to-phone model trained by letter2phone_train on " +
                          std::to_string(aligned.size()) + " words of " + a.dictionary + ".",
                      std::string("Settings: ") + settings + "."},
                     a.suffixRules);
  model.commit();
  say("wrote " + a.model);
  return 0;
}

int run(int argc, char** argv) {
  Arguments a = parseArguments(argc, argv);
  PartFile model(a.model);
  std::ifstream in(a.dictionary);
  if (!in) fatal(kExitFailure, "Cannot open dictionary %s\n", a.dictionary.c_str());
  Dictionary dictionary = readDictionary(in);
  Split split = splitHoldout(dictionary.entries, a.holdout);
  say("read " + std::to_string(dictionary.entries.size()) + " entries (" +
      std::to_string(dictionary.duplicates) + " repeated words dropped), training on " +
      std::to_string(split.train.size()) + ", holding out " + std::to_string(split.test.size()));

  if (!a.suffixRules.empty()) {
    say("trained on without their suffix: " + std::to_string(peelSuffixes(split.train, a.suffixRules)) +
        " entries");
  }
  std::vector<DictionaryEntry> usable;
  long inexpressible = 0;
  for (DictionaryEntry& entry : split.train)
    fitsModelFormat(entry) ? usable.push_back(std::move(entry)) : void(++inexpressible);
  Aligner aligner(usable, a.align);
  std::vector<AlignedWord> aligned;
  std::set<std::string> labels;
  long unaligned = 0;
  for (const DictionaryEntry& entry : usable) {
    auto word = aligner.align(entry);
    if (!word) {
      ++unaligned;
      continue;
    }
    labels.insert(word->begin(), word->end());
    aligned.push_back({entry.word, std::move(*word)});
  }
  say("aligned " + std::to_string(aligned.size()) + " words into " +
      std::to_string(labels.size()) + " labels; skipped " + std::to_string(inexpressible) +
      " the model format cannot hold and " + std::to_string(unaligned) +
      " with more than two phones a letter");
  if (!a.alignments.empty()) writeAlignments(a.alignments, aligned);
  if (aligned.empty()) fatal(kExitFailure, "No word of %s can be trained on\n", a.dictionary.c_str());
  std::set<std::string> vowels;
  if (!a.phonemes.empty()) {
    // The suffix rules' phones must be in the table as well.
    std::set<std::string> given = labels;
    for (const SuffixRule& rule : a.suffixRules) {
      std::string label = rule.phones;
      label.pop_back();
      std::replace(label.begin(), label.end(), ' ', '+');
      given.insert(label);
    }
    vowels = checkPhones(a.phonemes, given);
  }

  if (a.graphone) return trainGraphoneModel(a, aligned, vowels, model);
  TrainedTree tree = growTree(aligned, a.tree, say);
  say("grew " + std::to_string(tree.switches) + " switches over " + std::to_string(tree.samples) +
      " letters, " + std::to_string(tree.trainingErrors) + " training errors");

  writeModel(model.out, tree, a.tree,
             {"Letter-to-phone model trained by letter2phone_train on " +
                  std::to_string(aligned.size()) + " words of " + a.dictionary + ".",
              "Settings: " + settings(a) + "."},
             a.suffixRules);
  model.commit();
  say("wrote " + a.model);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return runReportingFatal(run, argc, argv); }
