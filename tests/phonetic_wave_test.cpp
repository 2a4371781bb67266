// phonetic_wave: the map files, the Festival script with our timing and
// pitch, the WAV files, and (where Festival is installed) the rendered sound
// and the program as a user runs it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "program_runner.h"
#include "base/fatal.h"
#include "wave/wave.h"

namespace {

// A relative path, like the phoneme table's below: the tests find both only when run from the
// directory that holds voices/.
const std::string kAmericanMap = "voices/american/festival.map";

FestivalMap mapOf(const std::string& text) {
  std::istringstream in(text);
  return readFestivalMap(in, "test.map");
}

// Gives the message of the FatalError that body throws. A body that returns gives "(no error)",
// which then shows up as a mismatch in the caller's comparison; an exception of another type
// passes through and fails the test.
std::string fatalMessage(const std::function<void()>& body) {
  try {
    body();
  } catch (const FatalError& error) {
    return error.what();
  }
  return "(no error)";
}

// Converts each utterance of the text. The number handed on is one-based, since out.size() + 1 is
// worked out before the push: 1 for the first, 2 for the second. Messages such as "Utterance 2
// holds no segment to speak" count the same way.
std::vector<FestivalUtterance> festivalUtterances(const std::string& text, const FestivalMap& map) {
  std::istringstream in(text);
  std::vector<FestivalUtterance> out;
  for (const PlotUtterance& utterance : readPhoneticUtterances(in))
    out.push_back(utteranceToFestival(utterance, out.size() + 1, map, "test.map"));
  return out;
}

// The names of the phoneme table's rows, in file order.
std::vector<std::string> phonemeNames(const std::string& fileName) {
  // A file that cannot be opened gives an empty list, not an error, so callers have to check the
  // size themselves.
  std::ifstream in(fileName);
  std::vector<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name;
    // Only the first field of a row is its name. Blank lines give no field and drop out, and only
    // a double "#" marks a comment, so a phone named "#" would be kept.
    if (fields >> name && !name.starts_with("##")) names.push_back(name);
  }
  return names;
}

TEST(FestivalMap, NamesEveryPhoneOfTheAmericanTable) {
  FestivalMap map = loadFestivalMap(kAmericanMap);
  std::vector<std::string> phones = phonemeNames("voices/american/phonemes");
  // Without this check a missing or emptied table would let the loop below pass with nothing
  // tested.
  ASSERT_GT(phones.size(), 40u);
  for (const std::string& phone : phones) {
    if (phone == "_") continue;
    EXPECT_TRUE(map.contains(phone)) << phone << " is not in " << kAmericanMap;
  }
  EXPECT_FALSE(map.contains("_"));  // silence is always Festival's pause
}

TEST(FestivalMap, ReadsLinesAndRejectsMistakes) {
  // Leading blanks, several blanks and a tab all separate fields, and a name may consist of
  // punctuation, like "{".
  FestivalMap map = mapOf("# comment\n\n  r=  er \n{\tae\n");
  EXPECT_EQ(map, (FestivalMap{{"r=", "er"}, {"{", "ae"}}));
  const struct { const char* text; const char* error; } kBad[] = {
      {"A\n", "Line 1 of test.map: expected a phone and its Festival name\n"},
      {"# a\nA aa aa\n", "Line 2 of test.map: expected a phone and its Festival name\n"},
      {"A a(a\n", "Line 1 of test.map: a(a is not a Festival phone name\n"},
      {"A 1a\n", "Line 1 of test.map: 1a is not a Festival phone name\n"},
      {"A aa\nA ae\n", "Line 2 of test.map: the phone A is mapped twice\n"},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(fatalMessage([&] { mapOf(c.text); }), c.error);
  }
  EXPECT_EQ(fatalMessage([] { loadFestivalMap("no/such.map"); }), "Cannot open no/such.map\n");
}

// Targets become seconds into the segment they fall in, in time order: one
// past its own segment moves into the next, one before the start moves onto
// it. The framing pauses carry the first and last pitch; markers and silent
// utterances are left out.
TEST(FestivalScript, KeepsDurationsAndTargetTimes) {
  FestivalMap map = mapOf("h hh\n@ ax\n");
  // In the first utterance h runs from 100 to 180 ms and @ from 180 to 230 ms. Target (-200, 110)
  // falls at 100 - 160 = -60 ms and is moved to 0, in the first pause. Target (150, 100) falls at
  // 180 + 75 = 255 ms, which is 25 ms into the last pause.
  std::vector<FestivalUtterance> utterances = festivalUtterances(
      "; Target ha\n_ 100\nh 80 (0, 118) (-200, 110)\n;; INSERT 130 40 1\n"
      "@ 50 (50, 140) (150, 100)\n_ 100\n#\n"
      "_ 100\n_ 50\n#\n"
      "h 30\n#\n",
      map);
  ASSERT_EQ(utterances.size(), 3u);
  // 100 + 80 + 50 + 100 ms. The INSERT marker adds no time, and the two framing pauses of the
  // script are not counted.
  EXPECT_DOUBLE_EQ(utterances[0].seconds, 0.33);
  EXPECT_FALSE(utterances[0].silent);
  EXPECT_DOUBLE_EQ(utterances[1].seconds, 0.15);
  EXPECT_TRUE(utterances[1].silent);
  // The silent second utterance gets no script but still uses up its file name, so the third one
  // is saved as 3.wav. Having no target, the third carries 130 Hz in both framing pauses and none
  // on hh. The quotes in the first file name must come out escaped, or they would end the Scheme
  // string early.
  EXPECT_EQ(festivalScript(utterances, {"/tmp/a \"1\".wav", "2.wav", "3.wav"}),
            "(voice_kal_diphone)\n"
            "(set! utterance (Utterance Segments (\n"
            "  (pau 0.05 (0.025 110))\n"
            "  (pau 0.1 (0 110))\n"
            "  (hh 0.08 (0 118))\n"
            "  (ax 0.05 (0.025 140))\n"
            "  (pau 0.1 (0.025 100))\n"
            "  (pau 0.05 (0.025 100))\n"
            ")))\n"
            "(utt.synth utterance)\n"
            "(utt.save.wave utterance \"/tmp/a \\\"1\\\".wav\" 'riff)\n"
            "(set! utterance (Utterance Segments (\n"
            "  (pau 0.05 (0.025 130))\n"
            "  (hh 0.03)\n"
            "  (pau 0.05 (0.025 130))\n"
            ")))\n"
            "(utt.synth utterance)\n"
            "(utt.save.wave utterance \"3.wav\" 'riff)\n");
}

TEST(FestivalScript, ReportsWhatCannotBeRendered) {
  FestivalMap map = mapOf("h hh\n");
  // This test does not ask for Festival, so each mistake has to be reported before Festival is
  // needed. An empty text has no utterance at all, while a lone title or a lone marker makes an
  // utterance without a segment. Durations are in milliseconds: 4000000 is 4000 s, over the limit
  // of 3600 s.
  const struct { const char* text; const char* error; } kBad[] = {
      {"_ 100\nh 50\nxx 50\n#\n", "Line 3: the phone xx has no Festival name in test.map\n"},
      {"", "No utterance to speak: the text holds no segment\n"},
      {"; Target nothing\n#\n", "Utterance 1 holds no segment to speak\n"},
      {"_ 100\n#\n;; INSERT 130 40 1\n#\n", "Utterance 2 holds no segment to speak\n"},
      {"h 50 (0, 5)\n", "Line 1: the pitch target (0, 5) is outside 20 to 2000 Hz\n"},
      {"h 50 (0, 2001)\n", "Line 1: the pitch target (0, 2001) is outside 20 to 2000 Hz\n"},
      {"_ 4000000\n", "Utterance 1 lasts 4000 s, longer than the 3600 s that can be rendered\n"},
      {"h x\n", "Line 1: Error in h x\n"},
  };
  for (const auto& c : kBad) {
    SCOPED_TRACE(c.text);
    std::istringstream in(c.text);
    EXPECT_EQ(fatalMessage([&] { phoneticTextToWav(in, map, "test.map"); }), c.error);
  }
}

TEST(WaveFile, WritesAndReadsSixteenBitMono) {
  // The samples include both ends of the 16-bit range, where a wrong sign or clipping would show.
  Sound sound{8000, {0, 1, -1, 32767, -32768}};
  std::string bytes = wavBytes(sound);
  EXPECT_EQ(bytes.size(), 44u + 10u);
  // The size field counts the bytes after itself: 54 - 8 = 46, or 0x2e. The explicit length 16 is
  // needed because the literal contains NUL bytes, at which a plain C string would end.
  EXPECT_EQ(bytes.substr(0, 16), std::string("RIFF\x2e\0\0\0WAVEfmt ", 16));
  Sound back = readWav(bytes);
  EXPECT_EQ(back.rate, 8000);
  EXPECT_EQ(back.samples, sound.samples);

  // In the 44-byte header, byte 22 is the low byte of the channel count and byte 34 that of the
  // bits per sample. The cut at 36 bytes ends just before the data chunk.
  std::string stereo = bytes;
  stereo[22] = 2;
  std::string eightBit = bytes;
  eightBit[34] = 8;
  for (const std::string& bad : {stereo, eightBit, bytes.substr(0, 36), std::string("RIFF")}) {
    EXPECT_EQ(fatalMessage([&] { readWav(bad); }),
              "Festival wrote a sound that is not a 16-bit mono WAV\n");
  }
}

// Silence alone needs no Festival: zeros, as long as the pauses.
TEST(WaveFile, SilenceIsRenderedWithoutFestival) {
  std::istringstream in("_ 100\n_ 50\n#\n");
  Sound sound = readWav(phoneticTextToWav(in, {}, "test.map"));
  EXPECT_EQ(sound.rate, 16000);
  // 150 ms at 16000 samples a second are 2400 samples. The empty map is enough because "_" needs
  // no entry.
  EXPECT_EQ(sound.samples, std::vector<int16_t>(2400, 0));
}

#ifdef PHONETIC_WAVE_BINARY
const std::string kWave = PHONETIC_WAVE_BINARY;
#define REQUIRE_FESTIVAL()
#else
const std::string kWave;
// GTEST_SKIP returns from the function it stands in, so this must be used directly in the test's
// body, before anything that runs kWave.
#define REQUIRE_FESTIVAL() \
  GTEST_SKIP() << "Festival or its American voice (festvox-kallpc16k) was not installed at build time"
#endif

// The fundamental frequency around `seconds`, by autocorrelation over 40 ms:
// the shortest lag between 2.5 and 16 ms whose normalised correlation comes
// within 10 % of the best, so that twice the period does not win.
double pitchAt(const Sound& sound, double seconds) {
  const std::vector<int16_t>& x = sound.samples;
  // The window starts 20 ms before `seconds` and is rate / 25 samples long, 640 at 16000 Hz. The
  // lagged copy reads up to a further 17 ms, and nothing here checks bounds, so the caller must
  // leave 20 ms of sound before the point and about 37 ms after it.
  size_t from = std::lround((seconds - 0.02) * sound.rate), length = sound.rate / 25;
  auto correlation = [&](size_t lag) {
    double xy = 0, xx = 0, yy = 0;
    for (size_t i = from; i < from + length; ++i) {
      xy += double(x[i]) * x[i + lag];
      xx += double(x[i]) * x[i];
      yy += double(x[i + lag]) * x[i + lag];
    }
    // The 1 keeps the division defined when the window is all zeros; beside the energy of real
    // speech it does not matter.
    return xy / std::sqrt(xx * yy + 1);
  };
  // These lags stand for 400 Hz down to 60 Hz, at 16000 Hz from 40 to 266 samples. A pitch outside
  // that range cannot be found.
  size_t shortest = sound.rate / 400, longest = sound.rate / 60;
  std::vector<double> r(longest + 2, 0);
  double best = 0;
  // Goes one lag past the longest, hence the two extra places in r, so that the peak test below
  // has a right-hand neighbour for each lag it looks at.
  for (size_t lag = shortest; lag <= longest + 1; ++lag) best = std::max(best, r[lag] = correlation(lag));
  // Runs upwards so that the shortest good peak wins. A 200 Hz tone at 16000 Hz peaks at lags 80,
  // 160 and 240 about equally well; the first gives 16000 / 80 = 200 Hz, the second would give 100
  // Hz.
  for (size_t lag = shortest + 1; lag <= longest; ++lag) {
    if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1])
      return double(sound.rate) / lag;
  }
  return 0;
}

// The sum of the durations of each utterance, in seconds.
std::vector<double> utteranceSeconds(const std::string& text) {
  std::istringstream in(text);
  std::vector<double> seconds;
  for (const PlotUtterance& utterance : readPhoneticUtterances(in))
    seconds.push_back(utteranceToTimeline(utterance.phones).end / 1000);
  return seconds;
}

TEST(PhoneticWave, KeepsLengthAndPitch) {
  REQUIRE_FESTIVAL();
  ScratchDir dir;
  // Pitch 100 Hz at 160 ms, 150 Hz at 340 ms, 200 Hz at 550 ms, joined in time order.
  std::string text =
      "; Target ah\n_ 100\nA 300 (20, 100) (80, 150)  \nA 300 (50, 200)  \n_ 100\n#\n"
      "; Target ah\n_ 100\nA 250 (50, 120)  \n_ 100\n#\n";
  std::string input = dir.write("ah.pho", text);
  ProgramResult result = runProgram(kWave, {"-m", kAmericanMap, "-o", dir.file("ah.wav"), input}, {}, "");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");
  Sound sound = readWav(readFile(dir.file("ah.wav")));
  double length = double(sound.samples.size()) / sound.rate;
  // The framing pauses must not be in the result: four of them at 50 ms would add 0.2 s, far more
  // than the 10 ms allowed.
  EXPECT_NEAR(length, 0.8 + 0.45, 0.010);
  // At the targets, halfway between two (joined, not held), and in the second utterance.
  const struct { double seconds, hertz; } kTargets[] = {
      {0.16, 100}, {0.25, 125}, {0.34, 150}, {0.55, 200}, {1.025, 120}};
  for (const auto& target : kTargets) {
    SCOPED_TRACE(target.seconds);
    EXPECT_NEAR(pitchAt(sound, target.seconds), target.hertz, target.hertz * 0.1);
  }
  // Festival speaks the vowel where our timing puts it: voiced inside, quiet in the pauses.
  auto loudness = [&](double from, double to) {
    double sum = 0;
    for (size_t i = from * sound.rate; i < to * sound.rate; ++i) sum += std::fabs(sound.samples[i]);
    return sum / ((to - from) * sound.rate);
  };
  // The vowels of the first utterance fill 0.1 to 0.7 s and its last pause 0.7 to 0.8 s. Both
  // stretches keep clear of the edges, where the sound fades.
  EXPECT_GT(loudness(0.15, 0.65), 20 * loudness(0.72, 0.8));
}

// Festival takes every name of the American map: an utterance of every phone renders.
TEST(PhoneticWave, RendersEveryPhoneOfTheAmericanVoice) {
  REQUIRE_FESTIVAL();
  std::string text = "_ 100\n";
  for (const std::string& phone : phonemeNames("voices/american/phonemes"))
    text += phone + " 80 (50, 120)\n";
  text += "_ 100\n#\n";
  // With neither a file nor -o, the text goes in through standard input and the WAV comes back in
  // result.out.
  ProgramResult result = runProgram(kWave, {"-m", kAmericanMap}, {}, text);
  ASSERT_EQ(result.status, 0) << result.err;
  Sound sound = readWav(result.out);
  EXPECT_NEAR(double(sound.samples.size()) / sound.rate, utteranceSeconds(text)[0], 0.010);
}

TEST(PhoneticWave, SpeaksWhatSpeakTextSends) {
  REQUIRE_FESTIVAL();
  ScratchDir dir;
  std::string command = kWave + " -m " + kAmericanMap + " -o " + dir.file("last.wav");
  ProgramResult result = runProgram(SPEAK_TEXT_BINARY, {"voices/american/voice"},
                                    {{"SPEAK_AMERICAN", command}}, "hello world\n");
  ASSERT_EQ(result.status, 0) << result.err;
  Sound sound = readWav(readFile(dir.file("last.wav")));
  // speak_text echoes the phonetic text on standard error, so the expected length is summed from
  // the very durations that were sent.
  EXPECT_NEAR(double(sound.samples.size()) / sound.rate, utteranceSeconds(result.err)[0], 0.010);
}

TEST(PhoneticWave, ReportsWrongArgumentsAndInput) {
  REQUIRE_FESTIVAL();
  ScratchDir dir;
  std::string earlier = dir.write("last.wav", "earlier sound");
  // Names only h, so that the phone A in a case below has no Festival name.
  std::string map = dir.write("short.map", "h hh\n");
  std::string usage = "Usage: " + kWave + " [-m festival.map] [-o out.wav] [--play] [file]\n";
  // The last case sets PATH to the scratch directory, which holds no festival, so starting it
  // fails even where Festival is installed. The cases with -o aim at the earlier file, whose
  // content is checked after the loop.
  const struct {
    std::vector<std::string> args;
    std::map<std::string, std::optional<std::string>> env;
    std::string input;
    int status;
    std::string err;
  } kCases[] = {
      {{"-o"}, {}, "", 1, usage},
      {{"-m", map, "-m", map}, {}, "", 1, usage},
      {{"a", "b"}, {}, "", 1, usage},
      {{"--play", "--play"}, {}, "", 1, usage},
      {{"-x"}, {}, "", 1, usage},
      {{"-m", dir.file("none.map"), "-o", earlier}, {}, "h 50\n", 255, "Cannot open " + dir.file("none.map") + "\n"},
      {{"-m", map, "-o", earlier}, {}, "_ 100\nh 50\nA 80\n#\n", 255,
       "Line 3: the phone A has no Festival name in " + map + "\n"},
      {{"-m", map, "-o", earlier}, {{"PATH", dir.path()}}, "h 50 (0, 120)\n", 255,
       "Cannot run festival: No such file or directory; install Festival and its American voice "
       "(apt-get install festival festvox-kallpc16k)\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.err);
    ProgramResult result = runProgram(kWave, c.args, c.env, c.input);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
  }
  EXPECT_EQ(readFile(earlier), "earlier sound");  // bad input leaves it alone
}

// --play hands the WAV to the first player on the path; no real one is needed.
TEST(PhoneticWave, PlaysWithThePlayerOnThePath) {
  REQUIRE_FESTIVAL();
  ScratchDir dir;
  std::string player = dir.write("pw-play", "#!/bin/sh\ncp \"$1\" \"$(dirname \"$0\")/played.wav\"\n");
  ASSERT_EQ(chmod(player.c_str(), 0755), 0);
  // The scratch directory comes first so that this pw-play is found before an installed one. The
  // rest of the path stays, because festival and the script's cp and dirname are still needed.
  std::string path = dir.path() + ":" + std::getenv("PATH");
  ProgramResult result = runProgram(kWave, {"-m", kAmericanMap, "--play"}, {{"PATH", path}},
                                    "_ 100\nA 100 (50, 120)\n_ 100\n#\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.out, "");  // played, not written
  // 100 + 100 + 100 ms at 16000 Hz, exact to the sample.
  EXPECT_EQ(readWav(readFile(dir.file("played.wav"))).samples.size(), 4800u);
}

}  // namespace
