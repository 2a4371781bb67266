// Compiled voice images through the real programs: a voice speaks the same
// bytes from its image as from its data files, an image whose data files
// have changed is left alone, and so is one that is truncated or not an
// image at all; `speak_compile --check` finds a changed byte anywhere; a
// graphone model's arrays are checked index by index.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/fatal.h"
#include "letter2phone/graphone.h"
#include "program_runner.h"
#include "speak/speak.h"
#include "voice/voice.h"
#include "voice_image/image_format.h"

namespace {

namespace fs = std::filesystem;

const std::string kSource = SPEAK_SOURCE_DIR;

// Writes a copy of the voice description at `description` (relative to the
// source folder) into `dir` as "voice", with lines 2 to 4 naming the data
// files in `dataFolder`, or where the original names them.
std::string copyDescription(const ScratchDir& dir, const std::string& description,
                            const std::string& dataFolder = "") {
  std::istringstream in(readFile(kSource + "/" + description));
  std::string text, line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (number >= 2 && number <= 4) {
      line = dataFolder.empty() ? kSource + "/" + line
                                : dataFolder + "/" + fs::path(line).filename().string();
    }
    text += line + "\n";
  }
  return dir.write("voice", text);
}

ProgramResult speak(const std::string& voice, const std::string& variable,
                    const std::string& input) {
  return runProgram(SPEAK_TEXT_BINARY, {voice}, {{variable, "cat > /dev/null"}}, input);
}

ProgramResult compile(const std::vector<std::string>& args) {
  return runProgram(SPEAK_COMPILE_BINARY, args, {}, "");
}

bool imageIsCurrent(const std::string& voice) { return compile({"--check", voice}).status == 0; }

// The novel as one line: every word of it in one utterance.
std::string novelLine() {
  std::string text = readFile(kSource + "/bench/text/moby_dick.txt");
  for (char& c : text) c = c == '\n' ? ' ' : c;
  return text + "\n";
}

TEST(VoiceImage, EveryBundledVoiceSpeaksTheSameFromItsImage) {
  const struct { const char* voice; const char* variable; const char* golden; } kCases[] = {
      {"voices/american/voice", "SPEAK_AMERICAN", nullptr},  // a graphone model
      {"voices/spanish/voice", "SPEAK_SPANISH", "spanish"},   // and an option line
      {"voices/french/voice", "SPEAK_FRENCH", nullptr},
      {"tests/fixtures/demo_french/voice", "SPEAK_FRENCH", "french"},
      {"voices/arabic/voice", "SPEAK_ARABIC", nullptr},  // a rewrite model
      {"tests/fixtures/demo_arabic/voice", "SPEAK_ARABIC", "arabic"},
      {"tests/fixtures/demo_american/voice", "SPEAK_AMERICAN", "american"},
  };
  const std::string novel = novelLine();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.voice);
    ScratchDir dir;
    std::string voice = copyDescription(dir, c.voice);
    std::string golden = c.golden ? readFile(kSource + "/tests/golden/" + c.golden + ".expected") : "";
    std::string input =
        (c.golden ? readFile(kSource + "/tests/golden/" + c.golden + ".in") : "") + novel;
    ProgramResult fromText = speak(voice, c.variable, input);
    ASSERT_EQ(fromText.status, 0) << fromText.err.substr(0, 200);
    EXPECT_EQ(fromText.err.substr(0, golden.size()), golden);
    EXPECT_FALSE(imageIsCurrent(voice));

    ProgramResult compiled = compile({voice});
    ASSERT_EQ(compiled.status, 0) << compiled.err;
    EXPECT_EQ(compiled.out + compiled.err, "");
    EXPECT_TRUE(imageIsCurrent(voice));
    ProgramResult fromImage = speak(voice, c.variable, input);
    EXPECT_EQ(fromImage.status, 0);
    EXPECT_EQ(fromImage.out, fromText.out);
    EXPECT_TRUE(fromImage.err == fromText.err) << "the outputs differ";
  }
}

// The demo voice with its data files copied into a scratch folder, so that
// they can be changed.
class ScratchVoice {
 public:
  ScratchVoice() {
    for (const char* name : {"phonemes", "lexicon", "letter2phone"}) {
      fs::copy_file(kSource + "/tests/fixtures/demo_american/" + name, dir.file(name));
    }
    voice = copyDescription(dir, "tests/fixtures/demo_american/voice", dir.path());
  }
  // What the voice says for `input` from its data files alone.
  std::string fromTextFiles(const std::string& input) const {
    ScratchDir other;
    fs::copy_file(voice, other.file("voice"));
    return speak(other.file("voice"), "SPEAK_AMERICAN", input).err;
  }
  std::string spoken(const std::string& input) const {
    return speak(voice, "SPEAK_AMERICAN", input).err;
  }

  ScratchDir dir;
  std::string voice;
};

// Replaces the lexicon's entry for "hello" by one of the same length.
void changeHello(const std::string& lexicon) {
  std::string text = readFile(lexicon);
  size_t at = text.find("\nhello ");
  ASSERT_NE(at, std::string::npos);
  size_t end = text.find('\n', at + 1);
  std::string entry = text.substr(at + 1, end - at - 1);
  std::string changed = "hello " + std::string(entry.size() - 8, ' ') + "ow";
  std::ofstream(lexicon, std::ios::binary | std::ios::trunc)
      << text.substr(0, at + 1) << changed << text.substr(end);
}

TEST(VoiceImage, AnImageServesOnlyTheDataFilesItWasMadeFrom) {
  ScratchVoice v;
  const std::string input = "hello world\n";
  const std::string before = v.spoken(input);
  ASSERT_EQ(compile({v.voice}).status, 0);
  const std::string lexicon = v.dir.file("lexicon");
  const fs::file_time_type made = fs::last_write_time(lexicon);

  // Same size, same time: the image is taken to match and is used.
  changeHello(lexicon);
  fs::last_write_time(lexicon, made);
  EXPECT_TRUE(imageIsCurrent(v.voice));
  EXPECT_EQ(v.spoken(input), before);
  const std::string changed = v.fromTextFiles(input);
  ASSERT_NE(changed, before);

  // A later time: stale.
  fs::last_write_time(lexicon, made + std::chrono::seconds(10));
  EXPECT_FALSE(imageIsCurrent(v.voice));
  EXPECT_EQ(v.spoken(input), changed);

  // Compiled again: current, and speaking the changed lexicon.
  ASSERT_EQ(compile({v.voice}).status, 0);
  EXPECT_TRUE(imageIsCurrent(v.voice));
  EXPECT_EQ(v.spoken(input), changed);

  // Another size, the time kept: stale.
  std::ofstream(lexicon, std::ios::app) << "world w @U\n";
  fs::last_write_time(lexicon, made + std::chrono::seconds(10));
  EXPECT_FALSE(imageIsCurrent(v.voice));
  EXPECT_EQ(v.spoken(input), v.fromTextFiles(input));

  // The same bytes and time under another name: not the file it was made from.
  ASSERT_EQ(compile({v.voice}).status, 0);
  fs::copy_file(lexicon, v.dir.file("lexicon2"));
  fs::last_write_time(v.dir.file("lexicon2"), fs::last_write_time(lexicon));
  std::string description = readFile(v.voice);
  v.dir.write("voice", description.replace(description.find("/lexicon\n"), 9, "/lexicon2\n"));
  EXPECT_FALSE(imageIsCurrent(v.voice));
  EXPECT_EQ(v.spoken(input), v.fromTextFiles(input));
}

// Voices loaded side by side from one image share its mapping, yet one
// loaded after the image was compiled anew speaks from the new image, while
// the one loaded before keeps the image it mapped.
TEST(VoiceImage, AVoiceLoadedAfterACompileUsesTheNewImage) {
  ScratchVoice v;
  ASSERT_EQ(compile({v.voice}).status, 0);
  auto say = [](Speak& voice) {
    PhoneList phones;
    voice.speak(phones, "hello world", 130, 40, 1);
    std::ostringstream text;
    text << phones;
    return text.str();
  };
  std::unique_ptr<Speak> first = initSpeak(v.voice);
  const std::string before = say(*first);
  EXPECT_EQ(say(*initSpeak(v.voice)), before);

  const std::string lexicon = v.dir.file("lexicon");
  const fs::file_time_type made = fs::last_write_time(lexicon);
  changeHello(lexicon);
  fs::last_write_time(lexicon, made + std::chrono::seconds(10));
  ASSERT_EQ(compile({v.voice}).status, 0);
  ASSERT_TRUE(imageIsCurrent(v.voice));
  const std::string changed = say(*initSpeak(v.voice));
  EXPECT_NE(changed, before);
  EXPECT_EQ(say(*first), before);
}

// A voice read from its text files keeps its own copy of the lexicon: a
// lexicon saved shorter in place while the voice runs (as some editors
// save) neither changes what it says nor stops it.
TEST(VoiceImage, AVoiceFromTextFilesOutlivesItsLexiconBeingRewritten) {
  ScratchVoice v;
  std::unique_ptr<Speak> voice = initSpeak(v.voice);
  PhoneList before, after;
  voice->speak(before, "hello world", 130, 40, 1);
  std::ofstream(v.dir.file("lexicon"), std::ios::binary | std::ios::trunc) << "hello h\n";
  voice->speak(after, "hello world", 130, 40, 1);
  std::ostringstream was, is;
  was << before;
  is << after;
  EXPECT_EQ(is.str(), was.str());
}

TEST(VoiceImage, DamagedOrForeignImagesAreNotUsed) {
  ScratchVoice v;
  const std::string input = "hello world\nthe quick brown fox\n";
  const std::string expected = v.fromTextFiles(input);
  ASSERT_EQ(compile({v.voice}).status, 0);
  const std::string image = readFile(v.voice + ".image");
  ASSERT_GT(image.size(), 1000u);
  auto flipped = [&](size_t at) {
    std::string bytes = image;
    bytes[at] = static_cast<char>(bytes[at] ^ 0x20);
    return bytes;
  };
  const struct { const char* what; std::string bytes; } kCases[] = {
      {"empty", ""},
      {"the header alone", image.substr(0, 240)},
      {"cut in half", image.substr(0, image.size() / 2)},
      {"one byte short", image.substr(0, image.size() - 1)},
      {"one byte more", image + '\0'},
      {"a byte changed in the middle", flipped(image.size() / 2)},
      {"a byte changed in the last word", flipped(image.size() - 3)},
      {"another format version", flipped(8)},
      {"the other byte order", image.substr(0, 12) + image[15] + image[14] + image[13] + image[12] +
                                   image.substr(16)},
      {"not an image", std::string(image.size(), 'x')},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    v.dir.write("voice.image", c.bytes);
    EXPECT_FALSE(imageIsCurrent(v.voice));
    ProgramResult r = speak(v.voice, "SPEAK_AMERICAN", input);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, expected);
  }
  fs::remove(v.voice + ".image");
  fs::create_directory(v.voice + ".image");
  EXPECT_EQ(v.spoken(input), expected);
}

// The order-2 model of "ab" and "a" of the voice file manual page.
constexpr char kTinyGraphoneModel[] =
    "graphone 2\ngraphones 2\na a\nb b\nngrams 7\n1 0 -0.3802 -0.301\n2 1 -0.1899\n"
    "1 1 -0.5351 -0.2218\n2 0 -0.3468\n2 2 -0.426\n1 2 -0.5351 -0.2218\n2 0 -0.1871\n";

// The same with a suffix rule.
const std::string kTinyGraphoneModelWithRule = std::string("suffix bb 1 z1\n") + kTinyGraphoneModel;

// The image of the demo voice's phonemes and lexicon with the tiny graphone
// model and its suffix rule, in memory aligned as a mapping is.
class GraphoneImage {
 public:
  GraphoneImage() {
    std::istringstream phonemes(readFile(kSource + "/tests/fixtures/demo_american/phonemes"));
    std::istringstream lexicon(readFile(kSource + "/tests/fixtures/demo_american/lexicon"));
    std::istringstream model(kTinyGraphoneModelWithRule);
    VoiceData data = readVoiceData(phonemes, lexicon, model);
    std::string bytes = encodeVoiceImage(readFile(kSource + "/tests/fixtures/demo_american/phonemes"),
                                         *data.lexicon, *data.letterToPhone, {});
    words_.resize(bytes.size() / 8);
    std::memcpy(words_.data(), bytes.data(), bytes.size());
  }
  voice_image::Header& header() { return *reinterpret_cast<voice_image::Header*>(words_.data()); }
  // The section's first element of type T.
  template <typename T>
  T* at(voice_image::Section section) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(words_.data()) +
                                header().sections[section].offset);
  }
  // Decoded after the checksum is brought up to date, as a forged image would be.
  std::optional<VoiceData> decode() {
    std::string_view bytes(reinterpret_cast<const char*>(words_.data()), words_.size() * 8);
    header().checksum = voiceImageChecksum(bytes.substr(kVoiceImageCheckedFrom));
    return decodeVoiceImage(bytes, nullptr);
  }

 private:
  std::vector<uint64_t> words_;
};

std::string phonesOf(Letter2Phone& model, std::string_view word) {
  PhoneList phones;
  model.convert(phones, word, nullptr);
  std::string text;
  for (const Phone& phone : phones) text += phone.name + phone.marks + " ";
  return text;
}

// The message a damaged n-gram stops converting with; empty when every word
// of the tiny model converts.
std::string damageFound(Letter2Phone& model) {
  try {
    for (std::string_view word : {"ab", "a", "ba", "abba", "x"}) phonesOf(model, word);
  } catch (const FatalError& error) {
    return error.what();
  }
  return "";
}

// A start checks what it can in time that does not grow with the model;
// the n-grams are checked as converting reaches them. Some damage changes
// only which n-gram a search finds: converting then goes on, within the
// arrays (the sanitizer build checks that), and may say other phones.
TEST(VoiceImage, AGraphoneModelsArraysAreCheckedBeforeUse) {
  using namespace voice_image;
  {
    GraphoneImage image;
    std::optional<VoiceData> sound = image.decode();
    ASSERT_TRUE(sound.has_value());
    std::istringstream model(kTinyGraphoneModelWithRule);
    std::unique_ptr<Letter2Phone> fromText = readLetter2Phone(model);
    EXPECT_EQ(phonesOf(*sound->letterToPhone, "abb"), "a z1 ");
    for (std::string_view word : {"ab", "a", "ba", "abba", "x", "bb"})
      EXPECT_EQ(phonesOf(*sound->letterToPhone, word), phonesOf(*fromText, word)) << word;
  }
  enum Found { kAtStart, kWhenUsed, kMayPass };
  const struct { const char* what; Found found; void (*damage)(GraphoneImage&); } kCases[] = {
      {"an unknown model kind", kAtStart, [](GraphoneImage& i) { i.header().modelKind = 7; }},
      {"order 0", kAtStart, [](GraphoneImage& i) { i.header().graphoneOrder = 0; }},
      {"top node past the nodes", kAtStart, [](GraphoneImage& i) { i.header().graphoneFirstTopNode = 99; }},
      {"the root as a child", kAtStart, [](GraphoneImage& i) { i.at<uint32_t>(kGraphoneChildBegin)[0] = 0; }},
      {"a label past the label text", kAtStart, [](GraphoneImage& i) { i.at<uint32_t>(kGraphoneLabelBegin)[3] = 9; }},
      {"a letter's graphones past the last", kAtStart, [](GraphoneImage& i) { i.at<uint32_t>(kGraphoneLetterBegin)[256] = 4; }},
      {"a section of a partial element", kAtStart, [](GraphoneImage& i) { --i.header().sections[kGraphoneSuffix].size; }},
      {"a graphone past the last", kMayPass, [](GraphoneImage& i) { i.at<int32_t>(kGraphoneToken)[2] = 3; }},
      {"a negative graphone", kMayPass, [](GraphoneImage& i) { i.at<int32_t>(kGraphoneToken)[2] = -1; }},
      {"children out of order", kMayPass, [](GraphoneImage& i) { i.at<int32_t>(kGraphoneToken)[1] = 2; }},
      {"a suffix not before its n-gram", kWhenUsed, [](GraphoneImage& i) { i.at<uint32_t>(kGraphoneSuffix)[4] = 4; }},
      {"children past the nodes", kMayPass, [](GraphoneImage& i) { i.at<uint32_t>(kGraphoneChildBegin)[8] = 9; }},
      {"child runs out of order", kWhenUsed, [](GraphoneImage& i) { i.at<uint32_t>(kGraphoneChildBegin)[2] = 1000000; }},
      {"a probability that is no number", kWhenUsed, [](GraphoneImage& i) { i.at<float>(kGraphoneLogProb)[3] = NAN; }},
      {"a backoff weight out of range", kWhenUsed, [](GraphoneImage& i) { i.at<float>(kGraphoneBackoff)[1] = 1e9f; }},
      {"a suffix rule that is no rule", kAtStart, [](GraphoneImage& i) { i.at<char>(kSuffixRules)[3] = '0'; }},
      {"a suffix rule cut short", kAtStart, [](GraphoneImage& i) { --i.header().sections[kSuffixRules].size; }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    GraphoneImage image;
    c.damage(image);
    std::optional<VoiceData> data = image.decode();
    if (c.found == kAtStart) {
      EXPECT_FALSE(data.has_value());
      continue;
    }
    ASSERT_TRUE(data.has_value());
    std::string found = damageFound(*data->letterToPhone);
    if (c.found == kMayPass && found.empty()) continue;
    EXPECT_EQ(found, "Damaged voice image: compile the voice again with speak_compile\n");
  }
}

TEST(SpeakCompile, ErrorsAreReportedAsWhenSpeaking) {
  ScratchDir dir;
  const std::string usage = std::string("Usage: ") + SPEAK_COMPILE_BINARY + " [--check] voice [image]\n";
  const std::string badLanguage =
      dir.write("bad", "english\ntests/fixtures/demo_american/phonemes\n"
                       "tests/fixtures/demo_american/lexicon\ntests/fixtures/demo_american/letter2phone\nX\n");
  const std::string voice = "tests/fixtures/demo_american/voice";
  const std::string notes =
      dir.write("notes", "American\ntests/fixtures/demo_american/phonemes\n"
                         "tests/fixtures/demo_american/lexicon\ntests/fixtures/demo_american/letter2phone\n"
                         "X\nphrasing english\n\nkept 2019\n");
  const struct { std::vector<std::string> args; int status; std::string err; } kCases[] = {
      {{}, 1, usage},
      {{"--check"}, 1, usage},
      {{voice, "a", "b"}, 1, usage},
      {{dir.file("absent")}, 255, "Speak initialization fails: " + dir.file("absent") + "\n"},
      {{badLanguage}, 255, "Unknown language english\n"},
      {{voice, dir.file("no/such/folder/image")}, 255,
       "Cannot write voice image " + dir.file("no/such/folder/image") + "\n"},
      {{"--check", voice, dir.file("absent.image")}, 1,
       dir.file("absent.image") + " is not a current image of " + voice + "\n"},
      {{"--check", notes, dir.file("absent.image")}, 1,
       notes + ": line 8 is no option line and is ignored\n" + dir.file("absent.image") +
           " is not a current image of " + notes + "\n"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.err);
    ProgramResult r = compile(c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_FALSE(fs::exists(dir.file("bad.image")));
}

}  // namespace
