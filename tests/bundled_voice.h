// Checks shared by the tests of the voices that come with the sources.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "letter2phone/graphone.h"
#include "letter2phone/letter2phone.h"
#include "tree/flat_tree.h"
#include "speak/phoneme_table.h"
#include "speak/speak.h"
#include "voice/voice.h"

// The voice in voices/NAME of the source folder.
inline std::unique_ptr<Speak> bundledVoice(const std::string& name) {
  return initSpeak(std::string(SPEAK_SOURCE_DIR) + "/voices/" + name + "/voice");
}

// The phones `speak` gives `text`, joined by spaces, a stressed one with "1".
inline std::string spokenPhones(Speak& voice, std::string_view text) {
  PhoneList phones;
  voice.speak(phones, text, 130, 40, 1);
  std::string names;
  for (const Phone& phone : phones) {
    names += (names.empty() ? "" : " ") + phone.name;
    if (phone.marks.find('1') != std::string::npos) names += "1";
  }
  return names;
}

// Every phone of the lexicon file at `path` (after its '#' header) is in the
// voice's phoneme table, and, with `oneStressEach`, every entry has exactly
// one stressed phone; returns the number of entries.
inline int expectLexiconPhonesInTable(const Speak& voice, const std::string& path,
                                      bool oneStressEach) {
  std::ifstream lexicon(path);
  int entries = 0;
  for (std::string line; std::getline(lexicon, line);) {
    if (line.starts_with("#")) continue;
    ++entries;
    std::istringstream fields(line);
    std::string word, phone;
    fields >> word;
    int stresses = 0;
    while (fields >> phone) {
      if (phone.size() > 1 && phone.back() == '1') {
        phone.pop_back();
        ++stresses;
      }
      EXPECT_TRUE(voice.phonemeTable->contains(phone)) << line;
    }
    if (oneStressEach) {
      EXPECT_EQ(stresses, 1) << line;
    }
    if (::testing::Test::HasFailure()) break;
  }
  return entries;
}

// Every label the voice's model can give names phones of its phoneme table,
// so no word can stop the program with "Unknown Phoneme"; returns the
// number of switches of a tree, or of n-grams of a graphone model.
inline int expectModelLabelsInTable(const Speak& voice) {
  const PhonemeTable& table = *voice.phonemeTable;
  auto check = [&](std::string_view label) {
    for (const Phone& phone : labelPhones(label))
      EXPECT_TRUE(table.contains(phone.name)) << "label " << label;
  };
  for (const SuffixRule& rule : voice.letterToPhone->suffixRules) {
    PhoneList phones;
    rule.appendPhones(phones);
    for (const Phone& phone : phones) EXPECT_TRUE(table.contains(phone.name)) << "suffix " << rule.letters;
  }
  if (auto* graphones = dynamic_cast<const Letter2PhoneGraphone*>(voice.letterToPhone.get())) {
    const GraphoneArrays& model = graphones->model();
    for (size_t g = 1; g <= model.graphoneCount(); ++g) check(model.label(g));
    return static_cast<int>(model.nodeCount() - 1);
  }
  const auto& tree = dynamic_cast<const FlatTree&>(*voice.letterToPhone->tree);
  for (const FlatTree::Switch& node : tree.switches()) check(tree.symbols()[node.defaultLabel].text());
  for (const FlatTree::Case& c : tree.cases())
    if (c.next & FlatTree::kLeaf) check(tree.symbols()[c.next & ~FlatTree::kLeaf].text());
  const int switches = static_cast<int>(tree.switches().size());
  return switches;
}
