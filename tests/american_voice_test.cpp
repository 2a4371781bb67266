// The bundled American voice as users get it: the check sentence comes out
// with the dictionary's pronunciations and stress, numbers are read as words,
// and every label its letter-to-phone model can give names phones of its
// phoneme table, so no word can stop the program with "Unknown Phoneme".
#include <gtest/gtest.h>

#include "letter2phone/graphone.h"
#include "letter2phone/letter2phone.h"
#include "speak/phoneme_table.h"
#include "speak/speak.h"

namespace {

std::unique_ptr<Speak> americanVoice() {
  return initSpeak(std::string(SPEAK_SOURCE_DIR) + "/voices/american/voice");
}

std::string phonesOf(Speak& speak, std::string_view text) {
  PhoneList phones;
  speak.textToPhones(phones, text);
  std::string names;
  for (const Phone& phone : phones) {
    names += (names.empty() ? "" : " ") + phone.name;
    if (phone.marks.find('1') != std::string::npos) names += "1";
  }
  return names;
}

TEST(AmericanVoice, SpeaksTheCheckSentenceAndNumbers) {
  std::unique_ptr<Speak> speak = americanVoice();
  EXPECT_EQ(phonesOf(*speak, "The quick brown fox jumps over the lazy dog."),
            "D @ k w I1 k b r aU1 n f A1 k s dZ V1 m p s @U1 v r= D @ l EI1 z i d O1 g");
  EXPECT_EQ(phonesOf(*speak, "1985"), phonesOf(*speak, "nineteen eighty five"));
  // A word no dictionary holds is converted by the model.
  EXPECT_FALSE(phonesOf(*speak, "blorptastic").empty());
}

TEST(AmericanVoice, ModelLabelsAreAllInThePhonemeTable) {
  std::unique_ptr<Speak> speak = americanVoice();
  const PhonemeTable& table = *speak->phonemeTable;
  auto check = [&](std::string_view label) {
    for (const Phone& phone : labelPhones(label))
      EXPECT_TRUE(table.contains(phone.name)) << "label " << label;
  };
  if (auto* graphones = dynamic_cast<Letter2PhoneGraphone*>(speak->letterToPhone.get())) {
    const GraphoneModel& model = graphones->model();
    for (size_t g = 1; g <= model.graphoneCount(); ++g) check(model.label(g));
    EXPECT_GT(model.nodeCount(), 10000u);
    return;
  }
  int switches = 0;
  forEachSwitch(*speak->letterToPhone->tree, [&](const SwitchDecision& node) {
    ++switches;
    check(node.defaultValue.text());
    for (const auto& [value, child] : node.cases)
      if (!child->asSwitch()) check(child->evaluate({}).text());
  });
  EXPECT_GT(switches, 10000);
}

}  // namespace
