// The "input utf-8" option: UTF-8 lines become one byte a character, Latin-1
// letters folded to lower case, everything else a separator, and it is the
// first step of speaking a line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "program_runner.h"
#include "speak/speak.h"
#include "voice/voice.h"
#include "languages/latin1_input.h"

namespace {

TEST(Utf8Input, CharactersBecomeLatin1LettersOrSeparators) {
  const struct { std::string in, out; } kCases[] = {
      // Spanish letters, upper case folded; ¿ ¡ « » and no-break space separate
      {"¿Dónde está el niño?", " D\xF3nde est\xE1 el ni\xF1o?"},
      {"ÁÉÍÓÚÑÜ áéíóúñü", "\xE1\xE9\xED\xF3\xFA\xF1\xFC \xE1\xE9\xED\xF3\xFA\xF1\xFC"},
      {"¡Hola! «sí»\u00A0no", " Hola!  s\xED  no"},
      {"ÀÇÈÎÔÖØÞß àçèîôöøþÿŸ", "\xE0\xE7\xE8\xEE\xF4\xF6\xF8\xFE\xDF \xE0\xE7\xE8\xEE\xF4\xF6\xF8\xFE\xFF\xFF"},
      // signs text readers say keep a byte; × and ÷ would be letters, so they separate
      {"2×3÷1 5€ 10° £3 §2 ±1 m² m³", "2 3 1 5\xA4 10\xB0 \xA3" "3 \xA7" "2 \xB1" "1 m\xB2 m\xB3"},
      {"10–20 a — b −5", "10-20 a - b -5"},
      // outside Latin-1: one separator a character, whatever its length
      {"日本 😀x", "    x"},
      // the French and Dutch ligatures, which Latin-1 lacks, spelled out; narrow no-break space separates
      {"Œuvre cœur\u202Fx", "oeuvre coeur x"},
      {"ĳs Ĳsselmeer", "ijs ijsselmeer"},
      // ASCII stays as it is: the tokenizer folds it, and tags keep their case
      {"Hello \\N World, 42!", "Hello \\N World, 42!"},
      {std::string("a\0b\tc", 5), std::string("a\0b\tc", 5)},
      // combining accents join their letter where Latin-1 has the result
      {"Me\u0301xico N\u0303 u\u0308 c\u0327", "M\xE9xico \xF1 \xFC \xE7"},
      {"x\u0301 \u0301a", "x a"},
      // the typographic apostrophe is the ASCII one
      {"l’avion", "l'avion"},
      // invalid UTF-8: each bad byte is a separator, and reading goes on
      {"\xC3", " "},
      {"\xC3(ok", " (ok"},
      {"\x80\xBF a", "   a"},
      {"\xC0\xAF \xE0\x80\x80", "      "},
      {"\xED\xA0\x80", "   "},
      {"\xF4\x90\x80\x80", "    "},
      {"\xE2\x82 end\xE2", "   end "},
      {"\xFE\xFF", "  "},
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(utf8ToLatin1Letters(c.in), c.out) << c.in;
}

// A voice whose lexicon holds Latin-1 words; the model gives "?" for any
// letter, so a word the lexicon lacks shows up.
std::unique_ptr<Speak> latin1Voice(bool utf8Input) {
  std::istringstream phonemes("a 50 10 V\ne 50 10 V\ni 50 10 V\no 50 10 V\nn 40 10\nJ 40 10\n"
                              "s 40 10\nd 40 10\n? 10 1\n"),
      lexicon("ni\xF1o n i1 J o\ns\xED s i1\nd\xF3nde d o1 n d e\n"), model("T\n[ 1 ? ]\n");
  std::unique_ptr<Speak> voice = makeSpeak("Spanish", phonemes, lexicon, model, "SPEAK_X");
  VoiceOptions options;
  options.input = utf8Input ? &latin1Input() : nullptr;
  voice->setOptions(options);
  return voice;
}

std::string spoken(Speak& voice, std::string_view text) {
  PhoneList phones;
  voice.speak(phones, text, 130, 40, 1);
  std::string names;
  for (const Phone& phone : phones) names += phone.name + " ";
  return names;
}

TEST(Utf8Input, TheOptionRewritesTheLineBeforeTokenizing) {
  std::unique_ptr<Speak> on = latin1Voice(true), off = latin1Voice(false);
  EXPECT_EQ(spoken(*on, "¿DÓNDE? ¡Sí! NIÑO"), "d o n d e s i n i J o ");
  EXPECT_EQ(spoken(*on, "d\xF3nde"), "? ? ? ? ");  // a Latin-1 byte alone is no letter
  // Without the option the UTF-8 bytes go to the tokenizer as they are: the
  // second byte of ó (0xB3) separates, so "dónde" is "d\xC3" and "nde".
  EXPECT_EQ(spoken(*off, "dónde"), "? ? ? ? ? ");
  EXPECT_EQ(spoken(*off, "d\xF3nde s\xED"), "d o n d e s i ");
}


// The demo voices can take the option: their golden texts are ASCII, which
// the option leaves as it is, so they come out byte for byte the same, the
// Arabic one (whose letters keep their case) included.
TEST(Utf8Input, DemoVoicesWithTheOptionKeepTheirGoldenOutput) {
  const struct { const char* voice; const char* variable; const char* golden; } kCases[] = {
      {"voices/french/voice", "SPEAK_FRENCH", "french"},
      {"tests/fixtures/demo_arabic/voice", "SPEAK_ARABIC", "arabic"},
      {"tests/fixtures/demo_american/voice", "SPEAK_AMERICAN", "american"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.voice);
    ScratchDir dir;
    std::string voice =
        dir.write("voice", readFile(std::string(SPEAK_SOURCE_DIR) + "/" + c.voice) + "input utf-8\n");
    std::string golden = std::string(SPEAK_SOURCE_DIR) + "/tests/golden/" + c.golden;
    ProgramResult r = runProgram(SPEAK_TEXT_BINARY, {voice}, {{c.variable, "cat > /dev/null"}},
                                 readFile(golden + ".in"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, readFile(golden + ".expected"));
  }
}

}  // namespace
