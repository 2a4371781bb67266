/*
 * Checks how the gaps of a carrier are found and filled, mostly by comparing the written phones
 * with expected text. Carriers are read from phonetic text; replaceNextMarker and insertWord then
 * change a Carrier in place, one gap per call. CarrierFill fills the gaps of one carrier over and
 * over and is held to what replaceNextMarker makes of a copy. A fill with no gap left has to raise
 * FatalError.
 */
#include "segments/carrier.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <vector>

#include "base/fatal.h"
#include "demo_voice.h"
#include "segments/phonetic_file.h"
#include "speak/speak.h"
#include "support.h"

namespace {

// Reads phones until the stream fails, counting those with the marker's name so that `markers`
// agrees with the list.
Carrier carrierOf(const std::string& text) {
  std::istringstream in(text);
  Carrier carrier;
  Phone phone;
  while (in >> phone) {
    carrier.phones.push_back(phone);
    if (phone.name == kMarkerName) ++carrier.markers;
    // A fresh Phone for each round, so that nothing an earlier line set can carry over into the
    // next phone.
    phone = Phone();
  }
  return carrier;
}

TEST(NextMarkerProsody, ReadsTheFirstMarker) {
  // None of the markers holds -1, so the checks below pass only if the call has set all three
  // values.
  double base = -1, range = -1, factor = -1;
  EXPECT_TRUE(nextMarkerProsody(
      carrierOf("s 10\n;;INSERT 130 40 1.5\n;;INSERT 120 30 2\n").phones, base, range, factor));
  EXPECT_EQ(base, 130);
  EXPECT_EQ(range, 40);
  EXPECT_EQ(factor, 1.5);

  // Names must match byte for byte.
  PhoneList lookalikes = {Phone(";;insert"), Phone(";;INSERT2"), Phone(" ;;INSERT")};
  // A search that finds nothing leaves the three values as the earlier call set them.
  EXPECT_FALSE(nextMarkerProsody(lookalikes, base, range, factor));
  EXPECT_EQ(base, 130);
  EXPECT_EQ(range, 40);
  EXPECT_EQ(factor, 1.5);

  // A marker made in code without a target asks for 0 and 0.
  Phone bare(kMarkerName);
  // The factor is the marker's duration, here 2; base and range would come from its target.
  bare.duration = 2;
  EXPECT_TRUE(nextMarkerProsody({bare}, base, range, factor));
  EXPECT_EQ(base, 0);
  EXPECT_EQ(range, 0);
  EXPECT_EQ(factor, 2);
}

TEST(ReplaceNextMarker, FillsGapsInOrderThenFails) {
  Carrier carrier = carrierOf("s1 10\n;;INSERT 130 40 1\ns2 20\n;;INSERT 120 30 2\n");
  // Added after the count and named in lower case, so it must outlast every fill below.
  carrier.phones.push_back(Phone(";;insert"));
  ASSERT_EQ(carrier.markers, 2);

  replaceNextMarker(carrier, carrierOf("w1 1\nw2 2 (50, 100)\n").phones);
  EXPECT_EQ(carrier.markers, 1);
  // The marker read from "120 30 2" is written as 2 (30, 120): the factor is its duration, and
  // range and base make up its one target.
  EXPECT_EQ(written(carrier.phones),
            "s1 10  \nw1 1  \nw2 2 (50, 100)  \ns2 20  \n;;INSERT 2 (30, 120)  \n;;insert 0  \n");

  // An empty word still uses up a gap: the marker goes and nothing takes its place.
  replaceNextMarker(carrier, {});
  EXPECT_EQ(carrier.markers, 0);
  const std::string complete = "s1 10  \nw1 1  \nw2 2 (50, 100)  \ns2 20  \n;;insert 0  \n";
  EXPECT_EQ(written(carrier.phones), complete);

  try {
    replaceNextMarker(carrier, carrierOf("w3 3\n").phones);
    ADD_FAILURE() << "no error";
  } catch (const FatalError& error) {
    EXPECT_EQ(error.code(), -1);
    EXPECT_STREQ(error.what(), "Reach end of carrier without target\n");
  }
  // The failed fill must neither have added w3 nor have taken the count below 0.
  EXPECT_EQ(written(carrier.phones), complete);
  EXPECT_EQ(carrier.markers, 0);
}

// Filling resumes after the last word, yet finds what a search from the
// head would: a segment of a word that is named like a marker comes first.
// A copy searches from its own head.
TEST(ReplaceNextMarker, AWordsMarkerNamedSegmentIsTheNextGap) {
  Carrier carrier = carrierOf(";;INSERT 130 40 1\ns1 10\n;;INSERT 120 30 2\n");
  PhoneList word = carrierOf("w1 1\n").phones;
  word.push_back(Phone(kMarkerName));
  replaceNextMarker(carrier, word);
  // The list is now w1, the word's own marker, s1 and the carrier's second marker, so w2 lands
  // before s1.
  replaceNextMarker(carrier, carrierOf("w2 2\n").phones);
  EXPECT_EQ(written(carrier.phones), "w1 1  \nw2 2  \ns1 10  \n;;INSERT 2 (30, 120)  \n");

  // w3 goes into the copy alone. The original still has its last gap, which the empty word then
  // removes.
  Carrier copy = carrier;
  replaceNextMarker(copy, carrierOf("w3 3\n").phones);
  EXPECT_EQ(written(copy.phones), "w1 1  \nw2 2  \ns1 10  \nw3 3  \n");
  replaceNextMarker(carrier, {});
  EXPECT_EQ(written(carrier.phones), "w1 1  \nw2 2  \ns1 10  \n");
}

TEST(InsertWord, SpeaksLikeTheSpeakerProgramWithTheSameProsody) {
  std::unique_ptr<Speak> voice = loadDemoVoice();
  for (const char* field : {"hello", "Hello, boy!", "", " ,. "}) {
    SCOPED_TRACE(field);
    // The marker has a blank after its semicolons here and must be taken as a gap all the same.
    Carrier carrier = carrierOf("s1 10 (0, 100)\n;; INSERT 130 40 1\ns2 20\n");
    // This mark is where the "; Proso 1" line of the expected text comes from; it shows that
    // phones around the gap keep their marks.
    carrier.phones.front().marks = "1";
    voice->insertWord(carrier, field);
    PhoneList spoken;
    voice->speak(spoken, field, 130, 40, 1);
    EXPECT_EQ(written(carrier.phones),
              "; Proso 1\ns1 10 (0, 100)  \n" + written(spoken) + "s2 20  \n");
    EXPECT_EQ(carrier.markers, 0);
  }
}

TEST(InsertWord, UsesEachMarkersOwnProsody) {
  std::unique_ptr<Speak> voice = loadDemoVoice();
  Carrier carrier = carrierOf(";;INSERT 130 40 1\n;;INSERT 130 40 2\n;;INSERT 100 20 1\n");
  for (int i = 0; i < 3; ++i) voice->insertWord(carrier, "boy");
  PhoneList once, twice, lower;
  voice->speak(once, "boy", 130, 40, 1);
  voice->speak(twice, "boy", 130, 40, 2);
  voice->speak(lower, "boy", 100, 20, 1);
  EXPECT_EQ(written(carrier.phones), written(once) + written(twice) + written(lower));

  // The loop walks both lists in step, so they must be equally long. Factor 2 doubles each
  // duration, and the check for more than 0 keeps that from holding trivially.
  ASSERT_EQ(once.size(), twice.size());
  for (auto a = once.begin(), b = twice.begin(); a != once.end(); ++a, ++b) {
    EXPECT_GT(a->duration, 0) << a->name;
    EXPECT_DOUBLE_EQ(b->duration, 2 * a->duration) << a->name;
  }

  try {
    voice->insertWord(carrier, "boy");
    ADD_FAILURE() << "no error";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Reach end of carrier without target\n");
  }
}

// A cycle gives the text that filling a copy of the carrier gives, cycle
// after cycle, also when a word brings a marker-named segment that then is
// the next gap, with its own prosody.
TEST(CarrierFill, WritesWhatFillingACopyWrites) {
  const struct {
    const char* carrier;
    std::vector<const char*> words;  // one per gap, phonetic text
  } kCases[] = {
      {"s1 10\n;;INSERT 130 40 1\ns2 20\n;;INSERT 120 30 2\ns3 30\n", {"w1 1\n", "w2 2 (50, 100)\n"}},
      {";;INSERT 130 40 1\n;;INSERT 120 30 2\n", {"", "w2 2\n"}},
      {"s1 10\n", {}},
      {";;INSERT 130 40 1\ns1 10\n;;INSERT 120 30 2\n",
       {"w1 1\n;;INSERT 90 10 3\nw3 3\n", "w2 2\n"}},
      {";;INSERT 130 40 1\n;;INSERT 120 30 2\n;;INSERT 110 20 1\n",
       {"w1 1\n", "w2 2\n;;INSERT 90 10 3\n", "w3 3\n"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.carrier);
    const Carrier carrier = carrierOf(c.carrier);
    Carrier copy = carrier;
    // The prosody found before each fill of the copy. In the fourth case it is 130 40 1, then 90
    // 10 3, since the marker that the first word brings comes before the carrier's second one.
    std::vector<std::array<double, 3>> prosody;
    for (const char* word : c.words) {
      double base = 0, range = 0, factor = 0;
      ASSERT_TRUE(nextMarkerProsody(copy, base, range, factor));
      prosody.push_back({base, range, factor});
      replaceNextMarker(copy, carrierOf(word).phones);
    }
    const std::string expected = composeUtterance("last", copy.phones, Framing::kCarrier);
    CarrierFill cycle(carrier);
    // The second round shows that restart() brings back the unfilled carrier, with its markers and
    // its first gap.
    for (int round = 0; round < 2; ++round) {
      cycle.restart();
      EXPECT_EQ(cycle.markers(), carrier.markers);
      for (size_t i = 0; i < c.words.size(); ++i) {
        double base = 0, range = 0, factor = 0;
        ASSERT_TRUE(cycle.nextMarkerProsody(base, range, factor));
        EXPECT_EQ((std::array<double, 3>{base, range, factor}), prosody[i]) << i;
        cycle.fill(carrierOf(c.words[i]).phones);
      }
      EXPECT_EQ(cycle.markers(), copy.markers);
      EXPECT_EQ(cycle.utterance("last", Framing::kCarrier), expected);
    }
    double base, range, factor;  // a marker-named segment left over is found alike
    // In the last two cases a word brought an extra marker, so one gap is left over, such as 120
    // 30 2 in the fourth; in the others both searches must fail.
    EXPECT_EQ(cycle.nextMarkerProsody(base, range, factor),
              nextMarkerProsody(copy, base, range, factor));
  }
}

// The only gap is used up by w1, so even an empty word, which would add nothing, has to fail.
TEST(CarrierFill, AFillWithoutAGapIsAnError) {
  const Carrier carrier = carrierOf("s1 10\n;;INSERT 130 40 1\n");
  CarrierFill cycle(carrier);
  cycle.fill(carrierOf("w1 1\n").phones);
  try {
    cycle.fill({});
    ADD_FAILURE() << "no error";
  } catch (const FatalError& error) {
    EXPECT_STREQ(error.what(), "Reach end of carrier without target\n");
  }
}

}  // namespace
