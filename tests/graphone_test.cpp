// Graphone letter-to-phone models: a tiny dictionary comes back exactly
// from its own model, the smoothing matches a case worked out by hand, the
// decoder keeps one primary stress a word, and the reader stops on broken
// files with the line at fault.
#include "letter2phone/graphone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "letter2phone/train/graphone_train.h"
#include "base/fatal.h"
#include "letter2phone/train/align.h"
#include "letter2phone/train/dictionary.h"

namespace {

std::unique_ptr<Letter2Phone> readModel(const std::string& text) {
  std::istringstream in(text);
  return readLetter2Phone(in);
}

std::string converted(Letter2Phone& model, std::string_view word) {
  PhoneList phones;
  model.convert(phones, word, nullptr);
  std::string text;
  for (const Phone& phone : phones) text += (text.empty() ? "" : " ") + phone.name + phone.marks;
  return text;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
  return text;
}

std::string trainedModelText(const std::vector<AlignedWord>& words, const GraphoneOptions& options) {
  std::ostringstream out;
  writeGraphoneModel(out, trainGraphones(words, options), {"test model"});
  return out.str();
}

TEST(GraphoneModel, ReproducesItsTrainingWords) {
  std::istringstream in(
      "box b A1 k s\nfox f A1 k s\nox A1 k s\ntax t {1 k s\nsix s I1 k s\n"
      "make m EI1 k\nbake b EI1 k\ntake t EI1 k\nbell b E1 l\ntell t E1 l\n"
      "bat b {1 t\ncat k {1 t\nbet b E1 t\nset s E1 t\nsit s I1 t\nkit k I1 t\n"
      "city s I1 t i\ncity's s I1 t i z\naxe {1 k s\nhmm h m\n");
  std::vector<DictionaryEntry> entries = readDictionary(in).entries;
  Aligner aligner(entries);
  std::vector<AlignedWord> words;
  for (const DictionaryEntry& entry : entries) words.push_back({entry.word, *aligner.align(entry)});
  GraphoneOptions options;
  options.order = 4;
  options.prune = 0;
  std::string text = trainedModelText(words, options);
  EXPECT_EQ(text.substr(0, 38), "## test model\ngraphone 4\ngraphones 22\n");
  std::unique_ptr<Letter2Phone> model = readModel(text);
  ASSERT_NE(dynamic_cast<Letter2PhoneGraphone*>(model.get()), nullptr);
  for (const DictionaryEntry& entry : entries)
    EXPECT_EQ(converted(*model, entry.word), joined(entry.phones)) << entry.word;
}

// Two words, "ab" (graphones a:a b:b) and "a"; order 2. Worked out by hand:
//   bigram counts: <w> a 2, a b 1, b </w> 1, a </w> 1; counts of counts
//   n1 = 3, n2 = 1, n3 = n4 = 0: D1 = 1 - 2 x 0.6 x 1/3 = 0.6, and D2 and D3
//   fall back to 1 and 1.5 (the formula gives D2 = 2, which would leave a
//   twice seen bigram nothing).
//   unigram continuation counts: a 1 (after <w>), b 1 (after a), </w> 2
//   (after a and b): D1 = 1 - 2 x 0.5 x 1/2 = 0.5, D2 = 1 (fallback);
//   total 4, weight (0.5 + 0.5 + 1) / 4 = 0.5, spread over 3 outcomes:
//   P(a) = P(b) = 0.5/4 + 0.5/3 = 0.291667, P(</w>) = 1/4 + 0.5/3 = 0.416667.
//   after <w>: total 2, weight 1/2: P(a|<w>) = 1/2 + 0.5 x 0.291667 = 0.645833
//   after a: total 2, weight 1.2/2: P(b|a) = 0.4/2 + 0.6 x 0.291667 = 0.375,
//            P(</w>|a) = 0.2 + 0.6 x 0.416667 = 0.45
//   after b: total 1, weight 0.6: P(</w>|b) = 0.4 + 0.6 x 0.416667 = 0.65
// Nothing is pruned, so the backoff weights are the interpolation weights.
TEST(GraphoneTraining, ModifiedKneserNeyByHand) {
  GraphoneOptions options;
  options.order = 2;
  options.prune = 0;
  TrainedGraphones model = trainGraphones({{"ab", {"a", "b"}}, {"a", {"a"}}}, options);
  ASSERT_EQ(model.graphones.size(), 2u);
  const auto& unigrams = model.levels[1];
  const auto& bigrams = model.levels[2];
  ASSERT_EQ(unigrams.token, (std::vector<int32_t>{0, 1, 2}));
  ASSERT_EQ(bigrams.parent, (std::vector<uint32_t>{0, 1, 1, 2}));
  ASSERT_EQ(bigrams.token, (std::vector<int32_t>{1, 0, 2, 0}));
  const double unigram[] = {0.416667, 0.291667, 0.291667}, weight[] = {0.5, 0.6, 0.6};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(std::pow(10, unigrams.logProb[i]), unigram[i], 1e-6) << i;
    EXPECT_NEAR(std::pow(10, unigrams.backoff[i]), weight[i], 1e-6) << i;
  }
  const double bigram[] = {0.645833, 0.45, 0.375, 0.65};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(std::pow(10, bigrams.logProb[i]), bigram[i], 1e-6) << i;

  std::ostringstream out;
  writeGraphoneModel(out, model, {});
  EXPECT_EQ(out.str(),
            "graphone 2\ngraphones 2\na a\nb b\nngrams 7\n"
            "1 0 -0.3802 -0.301\n2 1 -0.1899\n"
            "1 1 -0.5351 -0.2218\n2 0 -0.3468\n2 2 -0.426\n"
            "1 2 -0.5351 -0.2218\n2 0 -0.1871\n");
}

// The same model pruned by the likelihood the training words would lose.
// With a history's count c, its n-grams' mass m here and l one order down,
// dropping its n-gram of probability p (q one order down) moves the
// history's weight from (1 - m)/(1 - l) to w = (1 - m + p)/(1 - l + q), and
// costs c x (p log10(p / (w q)) + (1 - m) log10(((1 - m)/(1 - l)) / w)):
//   <w> a:  m = 0.645833, l = 0.291667, w = 1:
//           2 x (0.645833 log10(0.645833/0.291667) + 0.354167 log10(0.5)) = 0.2327
//   a b:    m = 0.825, l = 0.708333, w = 0.55/0.583333 = 0.942857:
//           2 x (0.375 log10(0.375/0.275) + 0.175 log10(0.6/0.942857)) = 0.0323
//   a </w>: 0.0204 alike, and b </w>: 0.0479
// At 0.03 only "a </w>" goes, and a's weight becomes (1 - 0.375)/(1 -
// 0.291667) = 0.882353; at 0.04 both n-grams after a go.
TEST(GraphoneTraining, EntropyPruningByHand) {
  const std::vector<AlignedWord> words = {{"ab", {"a", "b"}}, {"a", {"a"}}};
  const struct {
    double threshold;
    std::vector<uint32_t> parent;
    std::vector<int32_t> token;
    double weightOfA;
  } cases[] = {
      {0.02, {0, 1, 1, 2}, {1, 0, 2, 0}, 0.6},
      {0.03, {0, 1, 2}, {1, 2, 0}, 0.882353},
      {0.04, {0, 2}, {1, 0}, 1},
      {0.3, {}, {}, 1},
  };
  for (const auto& c : cases) {
    GraphoneOptions options;
    options.order = 2;
    options.entropyPrune = c.threshold;
    TrainedGraphones model = trainGraphones(words, options);
    EXPECT_EQ(model.levels[2].parent, c.parent) << c.threshold;
    EXPECT_EQ(model.levels[2].token, c.token) << c.threshold;
    EXPECT_NEAR(std::pow(10, model.levels[1].backoff[1]), c.weightOfA, 1e-6) << c.threshold;
  }
}

TEST(GraphoneTraining, PruningKeepsHistoriesAndSuffixes) {
  std::vector<AlignedWord> words;
  for (const char* word : {"abcab", "abcd", "bcd", "cab", "dab", "abc", "abd"})
    words.push_back({word, std::vector<std::string>(std::string(word).size(), "x")});
  for (auto& word : words)
    for (size_t i = 0; i < word.word.size(); ++i) word.labels[i] = std::string(1, word.word[i]);
  GraphoneOptions options;
  options.order = 4;
  options.minCount = 2;
  options.prune = 0.5;
  // The reader rejects an n-gram whose history or suffix is missing.
  std::unique_ptr<Letter2Phone> model = readModel(trainedModelText(words, options));
  EXPECT_EQ(converted(*model, "abc"), "a b c");
}

// One primary stress a word with a vowel, none in a word without: the
// unigram models below would rather give "a" no stress or every "a" one.
// Where any "a" may take the stress (a tie), the case gives the phones
// without it.
TEST(GraphoneDecoding, OnePrimaryStress) {
  const std::string kHeader = "graphone 1\ngraphones 3\na A\na A1\nb b\nngrams 4\n1 0 -1\n";
  const struct {
    std::string model;
    const char* word;
    const char* phones;
    bool tie = false;
  } kCases[] = {
      {kHeader + "1 1 -0.1\n1 2 -1\n1 3 -1\n", "a", "A1"},
      {kHeader + "1 1 -0.1\n1 2 -1\n1 3 -1\n", "bab", "b A1 b"},
      {kHeader + "1 1 -0.1\n1 2 -1\n1 3 -1\n", "aa", "A A", true},
      {kHeader + "1 1 -1\n1 2 -0.1\n1 3 -1\n", "aaa", "A A A", true},
      {kHeader + "1 1 -1\n1 2 -0.1\n1 3 -1\n", "bb", "b b"},
      {kHeader + "1 1 -1\n1 2 -0.1\n1 3 -1\n", "xbx", "b"},
      // @ is a vowel only when the model says so: then "a" must take a stress.
      {"graphone 1\ngraphones 2\na @\na EI1\nngrams 3\n1 0 -1\n1 1 -0.1\n1 2 -1\n", "a", "@"},
      {"graphone 1\ngraphones 2\na @\na EI1\nvowels @ EI\nngrams 3\n1 0 -1\n1 1 -0.1\n1 2 -1\n", "a", "EI1"},
      // "a" only ever says A1: the first keeps its stress, the rest lose it.
      {"graphone 1\ngraphones 1\na A1\nngrams 2\n1 0 -1\n1 1 -1\n", "aaa", "A1 A A"},
      // A suffix rule's stress comes on top of the one of the rest of the word.
      {"suffix bb 1 b A1\n" + kHeader + "1 1 -0.1\n1 2 -1\n1 3 -1\n", "babb", "b A1 b A1"},
      {"suffix bb 1 b A1\n" + kHeader + "1 1 -0.1\n1 2 -1\n1 3 -1\n", "bb", "b b"},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<Letter2Phone> model = readModel(c.model);
    std::string phones = converted(*model, c.word);
    if (c.tie) {
      EXPECT_EQ(std::count(phones.begin(), phones.end(), '1'), 1) << phones;
      phones.erase(std::remove(phones.begin(), phones.end(), '1'), phones.end());
    }
    EXPECT_EQ(phones, c.phones) << c.word;
  }
}

// Of pronunciations that score exactly alike, the one kept is fixed: the
// lower graphone number, then the one whose earlier letters scored better.
TEST(GraphoneDecoding, ExactTiesAreBrokenInAFixedOrder) {
  const struct {
    const char* model;
    const char* word;
    const char* phones;
  } kCases[] = {
      {"graphone 1\ngraphones 2\na E1\na O1\nngrams 3\n1 0 -1\n1 1 -0.5\n1 2 -0.5\n", "a", "E1"},
      // "A A1" and "A1 A" score alike; "A" scores better as the first letter.
      {"graphone 1\ngraphones 2\na A\na A1\nngrams 3\n1 0 -1\n1 1 -0.1\n1 2 -1\n", "aa", "A A1"},
      {"graphone 1\ngraphones 2\na A\na A1\nngrams 3\n1 0 -1\n1 1 -1\n1 2 -0.1\n", "aa", "A1 A"},
  };
  for (const auto& c : kCases) {
    std::unique_ptr<Letter2Phone> model = readModel(c.model);
    EXPECT_EQ(converted(*model, c.word), c.phones) << c.model << c.word;
  }
}

TEST(GraphoneModel, WordsLongerThanAPieceAreConvertedInPieces) {
  std::unique_ptr<Letter2Phone> model =
      readModel("graphone 1\ngraphones 2\na A1\nb b\nngrams 3\n1 0 -1\n1 1 -1\n1 2 -1\n");
  std::string word(Letter2PhoneGraphone::kMaxPiece + 3, 'b');
  word[0] = word[Letter2PhoneGraphone::kMaxPiece] = 'a';
  std::string phones = converted(*model, word);
  EXPECT_EQ(std::count(phones.begin(), phones.end(), '1'), 2) << "one stress a piece";
}

// The converter keeps what it scored from word to word and starts afresh
// when that fills up; a word must come out alike whatever came before it.
TEST(GraphoneModel, ConversionDoesNotDependOnTheWordsBefore) {
  std::ifstream modelFile(SPEAK_SOURCE_DIR "/voices/american/letter2phone");
  std::unique_ptr<Letter2Phone> model = readLetter2Phone(modelFile);
  std::ifstream lexicon(SPEAK_SOURCE_DIR "/voices/american/lexicon");
  std::vector<std::string> words;
  long entry = 0;
  for (std::string line; std::getline(lexicon, line);)
    if (!line.empty() && line[0] != '#' && ++entry % 60 == 0) words.push_back(line.substr(0, line.find(' ')));
  ASSERT_GT(words.size(), 2000u);
  std::vector<std::string> forward;
  for (const std::string& word : words) forward.push_back(converted(*model, word));
  for (size_t i = words.size(); i-- > 0;) EXPECT_EQ(converted(*model, words[i]), forward[i]) << words[i];
}

TEST(GraphoneModel, ReaderErrorsNameTheLine) {
  const std::string kGood = "graphones 2\na A1\nb b\nngrams 4\n1 0 -1\n1 1 -0.5 -0.2\n2 2 -0.1\n1 2 -1\n";
  const struct {
    std::string text;
    const char* message;
  } kCases[] = {
      {"## c\ngraphone 0\n", "Letter-to-phone model, line 2: expected \"graphone ORDER\" with ORDER from 1 to 20\n"},
      {"graphone 2 3\n", "Letter-to-phone model, line 1: expected \"graphone ORDER\" with ORDER from 1 to 20\n"},
      {"graphone 2\n", "Letter-to-phone model, line 1: the file ends before the \"graphones\" line\n"},
      {"graphone 2\ngraphones -1\n",
       "Letter-to-phone model, line 2: expected \"graphones COUNT\" with COUNT from 0 to 1000000, found \"graphones -1\"\n"},
      {"graphone 2\ngraphones 2\na A1\n", "Letter-to-phone model, line 3: the file ends after 1 of the 2 graphones\n"},
      {"graphone 2\ngraphones 2\nb b\na A1\nngrams 0\n",
       "Letter-to-phone model, line 4: graphones must be sorted by letter and label, without repeats\n"},
      {"graphone 2\ngraphones 1\nab A1\nngrams 0\n",
       "Letter-to-phone model, line 3: a graphone is one letter, a blank and a label\n"},
      {"graphone 2\ngraphones 1\na A++b\nngrams 0\n",
       "Letter-to-phone model, line 3: the label A++b names an empty phone\n"},
      {"graphone 2\n" + kGood.substr(0, 37), "Letter-to-phone model, line 6: the file ends after 1 of the 4 n-grams\n"},
      {"graphone 2\ngraphones 0\nngrams 9999\n", "Letter-to-phone model, line 3: the file ends after 0 of the 9999 n-grams\n"},
      {"graphone 2\ngraphones 0\nngrams x\n",
       "Letter-to-phone model, line 3: expected \"ngrams COUNT\" with COUNT from 0 to 2147483647, found \"ngrams x\"\n"},
      {"graphone 2\ngraphones 0\nngrams 1\n1 0 0.5\n",
       "Letter-to-phone model, line 4: bad probability: a log10 probability is a decimal from -99 to 0\n"},
      {"graphone 2\ngraphones 0\nngrams 1\n1 0 -1e5\n",
       "Letter-to-phone model, line 4: bad probability: a log10 probability is a decimal from -99 to 0\n"},
      {"graphone 2\ngraphones 0\nngrams 1\n1 0 -1 x\n",
       "Letter-to-phone model, line 4: bad probability: a log10 backoff weight is a decimal from -99 to 99\n"},
      {"graphone 2\ngraphones 0\nngrams 1\n1 0 -1 -1 3\n",
       "Letter-to-phone model, line 4: an n-gram line ends after its backoff weight\n"},
      {"graphone 2\ngraphones 0\nngrams 1\n1 z -1\n",
       "Letter-to-phone model, line 4: an n-gram line is a depth, a graphone number and a log10 probability\n"},
      {"graphone 2\ngraphones 0\nngrams 1\n2 0 -1\n",
       "Letter-to-phone model, line 4: n-gram depth 2 after depth 0 in a model of order 2\n"},
      {"graphone 2\ngraphones 0\nngrams 1\n1 1 -1\n", "Letter-to-phone model, line 4: graphone 1 is not 0 to 0\n"},
      {"graphone 2\n" + kGood.substr(0, 30) + "1 1 -1\n1 0 -1\n2 1 -1\n",
       "Letter-to-phone model, line 7: the n-grams after one history must come in increasing graphone order\n"},
      {"graphone 2\ngraphones 2\na A1\nb b\nngrams 3\n1 0 -1\n1 1 -1\n2 2 -1\n",
       "Letter-to-phone model, line 8: the n-gram's shorter suffix is not in the model\n"},
      {"graphone 2\n" + kGood + "\nx\n", "Letter-to-phone model, line 11: text after the last n-gram\n"},
  };
  for (const auto& c : kCases) {
    try {
      readModel(c.text);
      ADD_FAILURE() << "read without error: " << c.text;
    } catch (const FatalError& error) {
      EXPECT_EQ(error.what(), std::string(c.message)) << c.text;
      EXPECT_EQ(error.code(), -1);
    }
  }
  EXPECT_EQ(converted(*readModel("graphone 2\n" + kGood), "ab"), "A1 b");
}

}  // namespace
