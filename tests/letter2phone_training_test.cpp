// Training and scoring letter-to-phone models: the aligner on words whose
// alignment is certain, the trainer on a tiny dictionary whose rules it must
// learn, the model file it writes read back by the voices' own reader, and
// the scores on a fixture worked out by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "letter2phone/letter2phone.h"
#include "letter2phone/train/align.h"
#include "letter2phone/train/dictionary.h"
#include "letter2phone/train/evaluate.h"
#include "letter2phone/train/grow.h"
#include "program_runner.h"
#include "speak/lexicon.h"
#include "support.h"

namespace {

std::vector<DictionaryEntry> dictionary(const std::string& text) {
  std::istringstream in(text);
  return readDictionary(in).entries;
}

std::string converted(Letter2Phone& model, const std::string& word) {
  PhoneList phones;
  model.convert(phones, word, nullptr);
  std::vector<std::string> names;
  for (const Phone& phone : phones) names.push_back(phone.name + phone.marks);
  return joined(names);
}

// x needs a pair, a final e and one of a double l are silent; stress marks
// ride along on the vowels.
const char kSmallDictionary[] =
    "# a tiny dictionary\n"
    "box b A1 k s\nfox f A1 k s\nox A1 k s\ntax t {1 k s\nwax w {1 k s\nsix s I1 k s\n"
    "make m EI1 k\nbake b EI1 k\ntake t EI1 k\nwake w EI1 k\n"
    "bell b E1 l\ntell t E1 l\nsell s E1 l\nwell w E1 l\nfell f E1 l\n"
    "bat b {1 t\ncat k {1 t\nbet b E1 t\nset s E1 t\nmat m {1 t\nsit s I1 t\n"
    "ill I1 l\nfill f I1 l\nmill m I1 l\ntill t I1 l\nkit k I1 t\nask {1 s k\nkill k I1 l\n";

TEST(Aligner, CertainAlignments) {
  std::vector<DictionaryEntry> entries = dictionary(kSmallDictionary);
  Aligner aligner(entries);
  struct Case { const char* word; const char* labels; } cases[] = {
      {"box", "b A1 k+s"},   {"six", "s I1 k+s"},  {"make", "m EI1 k _"},
      {"take", "t EI1 k _"}, {"bell", "b E1 l _"}, {"ill", "I1 l _"},
      {"cat", "k {1 t"},
  };
  for (const Case& c : cases) {
    auto entry = std::find_if(entries.begin(), entries.end(),
                              [&](const DictionaryEntry& e) { return e.word == c.word; });
    ASSERT_NE(entry, entries.end());
    auto labels = aligner.align(*entry);
    ASSERT_TRUE(labels) << c.word;
    EXPECT_EQ(joined(*labels), c.labels) << c.word;
  }
  EXPECT_FALSE(aligner.align({"x", {"k", "s", "t"}})) << "three phones for one letter";
  EXPECT_FALSE(aligner.align({"q", {"k"}})) << "a letter never seen";
}

TEST(Dictionary, ReadsInFileOrderAndHoldsOutEveryNth) {
  Dictionary d;
  {
    std::istringstream in("# header\n\n#more\nb b\na a1 \r\nb c\nc\n");
    d = readDictionary(in);
  }
  ASSERT_EQ(d.entries.size(), 3u);
  EXPECT_EQ(d.entries[0].word, "b");
  EXPECT_EQ(joined(d.entries[1].phones), "a1");
  EXPECT_TRUE(d.entries[2].phones.empty());
  EXPECT_EQ(d.duplicates, 1);
  std::vector<DictionaryEntry> many;
  for (int i = 1; i <= 25; ++i) many.push_back({std::to_string(i), {}});
  Split split = splitHoldout(many, 10);
  ASSERT_EQ(split.test.size(), 2u);
  EXPECT_EQ(split.test[0].word, "10");
  EXPECT_EQ(split.test[1].word, "20");
  EXPECT_EQ(split.train.size(), 23u);
  EXPECT_EQ(splitHoldout(many, 0).train.size(), 25u);
}

// Voice and trainer scan a lexicon file alike; where a word holds line feeds
// (a line without a space before it), the voice can never find it, and the
// trainer reads its lines as words of their own.
TEST(Dictionary, ReadsEntriesAsTheVoiceScansThem) {
  struct Case {
    const char* text;
    const char* voiceFinds;  // words the voice's lexicon finds, with pronunciations
    const char* trainerReads;
  };
  const Case cases[] = {
      {"a x\n\nb y", "a=x", "a=x b=y"},
      {"c\nd x\n", "", "c= d=x"},
      {" \t\n# header\n e f g\r\nh i", "e=f g\r h=i", "e=f,g h=i"},
      {"j k\nl", "j=k l=", "j=k l="},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    Lexicon lexicon(in);
    std::string found;
    for (const char* word : {"a", "b", "c", "d", "e", "h", "j", "l"}) {
      std::string pronunciation;
      if (lexicon.find(word, pronunciation))
        found += (found.empty() ? "" : " ") + std::string(word) + "=" + pronunciation;
    }
    EXPECT_EQ(found, c.voiceFinds) << c.text;
    std::string read;
    for (const DictionaryEntry& entry : dictionary(c.text)) {
      std::string phones;
      for (const std::string& phone : entry.phones) phones += (phones.empty() ? "" : ",") + phone;
      read += (read.empty() ? "" : " ") + entry.word + "=" + phones;
    }
    EXPECT_EQ(read, c.trainerReads) << c.text;
  }
}

// Trains on the entries and reads the written model back as a voice would.
std::unique_ptr<Letter2Phone> trainAndLoad(const std::vector<DictionaryEntry>& entries,
                                           const TreeOptions& options, std::string* text = nullptr) {
  Aligner aligner(entries);
  std::vector<AlignedWord> words;
  for (const DictionaryEntry& entry : entries) words.push_back({entry.word, *aligner.align(entry)});
  TrainedTree tree = growTree(words, options);
  std::ostringstream out;
  writeModel(out, tree, options, {"test model"});
  if (text) *text = out.str();
  std::istringstream in(out.str());
  return readLetter2Phone(in);
}

// c is s before e and i and k elsewhere; a final e is silent, any other e
// is E. Words outside the training set that keep to the rules must come out
// right too.
TEST(Trainer, LearnsRulesExactly) {
  std::vector<DictionaryEntry> entries = dictionary(
      "ca k {\nco k A\nce s\ncice s I s\ncoce k A s\ncace k { s\nace { s\nice I s\n"
      "cec s E k\ncic s I k\ncoc k A k\naca { k {\noco A k A\nici I s I\neco E k A\n");
  for (bool rightToLeft : {true, false}) {
    TreeOptions options;
    options.rightToLeft = rightToLeft;
    std::unique_ptr<Letter2Phone> model = trainAndLoad(entries, options);
    EXPECT_EQ(rightToLeft, dynamic_cast<Letter2PhoneRL*>(model.get()) != nullptr);
    for (const DictionaryEntry& entry : entries)
      EXPECT_EQ(converted(*model, entry.word), joined(entry.phones)) << entry.word;
    for (auto [word, phones] : {std::pair{"coca", "k A k {"}, {"cice", "s I s"}, {"acec", "{ s E k"}})
      EXPECT_EQ(converted(*model, word), phones) << word;
  }
}

TEST(Trainer, RareValuesFallToTheDefault) {
  // b says p after a (twice), b after o and m after e (once each). With
  // min-case 2 only "a" gets a case; o and e share the switch's default.
  std::vector<DictionaryEntry> entries =
      dictionary("ab a p\naab a a p\nob o b\noo o o\neb e m\nee e e\n");
  TreeOptions options;
  options.left = 1, options.right = 0, options.feedback = 0;
  for (int minCase : {1, 2}) {
    options.minCase = minCase;
    std::unique_ptr<Letter2Phone> model = trainAndLoad(entries, options);
    EXPECT_EQ(converted(*model, "ab"), "a p");
    std::string ob = converted(*model, "ob"), eb = converted(*model, "eb");
    if (minCase == 1) {
      EXPECT_EQ(ob, "o b");
      EXPECT_EQ(eb, "e m");
    } else {
      EXPECT_EQ(ob.back(), eb.back()) << ob << " / " << eb;
    }
  }
}

TEST(Trainer, WritesTheModelFormat) {
  TreeOptions options;
  std::string text;
  // Every letter gives the same label: the tree is a single switch.
  std::unique_ptr<Letter2Phone> model =
      trainAndLoad(dictionary("aa a a\na a\n"), options, &text);
  EXPECT_EQ(text, "## test model\nLLLLLTRRRPPPPP\n[ 6 a ]\n");
  EXPECT_EQ(converted(*model, "aaa"), "a a a");
  // Pairs and stress survive the round trip.
  model = trainAndLoad(dictionary(kSmallDictionary), options, &text);
  EXPECT_EQ(converted(*model, "box"), "b A1 k s");
  EXPECT_EQ(converted(*model, "wake"), "w EI1 k");
  EXPECT_NE(text.find("k+s"), std::string::npos);
}

TEST(Evaluation, ScoresWorkedOutByHand) {
  // a -> A, b -> b, c -> k, anything else -> nothing.
  std::istringstream modelText("T\n[ 1 _ a A b b c k ]\n");
  std::unique_ptr<Letter2Phone> model = readLetter2Phone(modelText);
  Scores s = evaluateModel(*model, dictionary("cab k { b\nbab b A1 b\nab A b\ncd k d\n"));
  // cab: one substitution; bab: only the stress differs; ab: right; cd: one
  // phone missing. 10 phones in all.
  EXPECT_EQ(s.words, 4);
  EXPECT_EQ(s.wordsRight, 1);
  EXPECT_EQ(s.wordsRightIgnoringStress, 2);
  EXPECT_EQ(s.phones, 10);
  EXPECT_EQ(s.phoneErrors, 3);
  EXPECT_EQ(s.phoneErrorsIgnoringStress, 2);
  EXPECT_DOUBLE_EQ(s.wordAccuracy(), 0.25);
  EXPECT_DOUBLE_EQ(s.phoneAccuracy(), 0.7);
  EXPECT_DOUBLE_EQ(s.phoneAccuracyIgnoringStress(), 0.8);
}

TEST(Evaluation, EditDistance) {
  using V = std::vector<std::string>;
  struct Case { V a, b; size_t distance; } cases[] = {
      {{}, {}, 0}, {{"a"}, {}, 1}, {{}, {"a", "b"}, 2}, {{"a", "b", "c"}, {"a", "c"}, 1},
      {{"k", "{", "t"}, {"k", "A", "t"}, 1}, {{"a", "b"}, {"b", "a"}, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(editDistance(c.a, c.b), c.distance);
}

TEST(TrainingPrograms, TrainCheckPhonesAndScore) {
  ScratchDir dir;
  std::string dict = dir.write("dict", kSmallDictionary);
  std::string model = dir.write("model", "an earlier model");
  std::string table = dir.write("phonemes", "_ 100 0\nA 100 40 V\n{ 100 40 V\nI 90 30 V\n"
                                            "E 90 30 V\nEI 120 40 V\nb 60 10 Z\nf 80 10\n"
                                            "k 80 10\ns 90 10\nt 70 10\nw 60 10\nm 60 10\n");
  ProgramResult r = runProgram(LETTER2PHONE_TRAIN_BINARY, {"--phonemes", table, dict, model}, {}, "");
  EXPECT_EQ(r.status, 255);
  EXPECT_NE(r.err.find("The model can give the phone l (label l), which " + table + " lacks\n"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(readFile(model), "an earlier model") << "a failed run keeps the earlier model";
  EXPECT_FALSE(std::ifstream(model + ".part"));

  r = runProgram(LETTER2PHONE_TRAIN_BINARY, {"--holdout", "5", dict, model}, {}, "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("training on 23, holding out 5"), std::string::npos) << r.err;
  r = runProgram(LETTER2PHONE_EVAL_BINARY, {"--holdout", "5", dict, model}, {}, "");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("words: 5\nword accuracy with stress: ", 0), 0u) << r.out;
  // A model that gives no phones, listing its mistakes: a word, tab, the dictionary's
  // phones, tab, the model's.
  std::string badModel = dir.write("bad", "T\n[ 1 _ ]\n");
  r = runProgram(LETTER2PHONE_EVAL_BINARY, {"--errors", "--holdout", "5", dict, badModel}, {}, "");
  EXPECT_EQ(r.out.rfind("wax\tw {1 k s\t\nwake\tw EI1 k\t\n", 0), 0u) << r.out;

  for (auto args : {std::vector<std::string>{dict}, {"--left", "x", dict, model},
                    {"--direction", "up", dict, model}, {"--suffix", "ll 0 l", dict, model}}) {
    r = runProgram(LETTER2PHONE_TRAIN_BINARY, args, {}, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Usage: letter2phone_train"), std::string::npos) << r.err;
  }
}

// A suffix rule goes into the model, which learns the words that end in the
// suffix as their other letters; the rule's phones must be in the table.
TEST(TrainingPrograms, SuffixRules) {
  ScratchDir dir;
  std::string dict = dir.write("dict", kSmallDictionary);
  std::string table = dir.write("phonemes", "A 1 1 V\n{ 1 1 V\nI 1 1 V\nE 1 1 V\nEI 1 1 V\n"
                                            "b 1 1\nf 1 1\nk 1 1\ns 1 1\nt 1 1\nw 1 1\nm 1 1\n");
  for (const char* kind : {"tree", "graphone"}) {
    SCOPED_TRACE(kind);
    std::string model = dir.file(std::string("model.") + kind);
    ProgramResult r = runProgram(LETTER2PHONE_TRAIN_BINARY,
                                 {"--kind", kind, "--suffix", "ll 1 l", dict, model}, {}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    // bell, tell, sell, well, fell, ill, fill, mill, till, kill
    EXPECT_NE(r.err.find("trained on without their suffix: 10 entries"), std::string::npos) << r.err;
    std::string text = readFile(model);
    size_t rule = text.find("\nsuffix ll 1 l\n");
    EXPECT_NE(rule, std::string::npos);
    EXPECT_EQ(text.find("\n## ", rule), std::string::npos) << "the rule follows the comments";
    r = runProgram(LETTER2PHONE_EVAL_BINARY, {dict, model}, {}, "");
    EXPECT_NE(r.out.find("word accuracy with stress:     100.00 % (28 right)"), std::string::npos) << r.out;
    r = runProgram(LETTER2PHONE_TRAIN_BINARY,
                   {"--kind", kind, "--suffix", "ll 1 l", "--phonemes", table, dict, model}, {}, "");
    EXPECT_NE(r.err.find("The model can give the phone l (label l), which " + table + " lacks\n"),
              std::string::npos)
        << r.err;
  }
}

}  // namespace
