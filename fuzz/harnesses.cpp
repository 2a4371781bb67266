// The fuzz harnesses. Inputs that hold several files (a voice, a model and
// the words to convert with it) keep them in sections separated by NUL bytes;
// the last section keeps any further NULs, so NUL bytes still reach every
// reader that takes them. Loops over the parts of an input are capped so
// that one input stays quick whatever its size.
#include "fuzz/harnesses.h"

#include <stdlib.h>  // mkdtemp

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.h"
#include "base/scan.h"
#include "languages/dutch/text.h"
#include "languages/arabic/script.h"
#include "languages/arabic/text.h"
#include "languages/english/text.h"
#include "languages/french/text.h"
#include "languages/languages.h"
#include "languages/english/numbers.h"
#include "library/ipa.h"
#include "speak/phrasing.h"
#include "letter2phone/graphone.h"
#include "letter2phone/letter2phone.h"
#include "letter2phone/train/align.h"
#include "letter2phone/train/dictionary.h"
#include "letter2phone/train/grow.h"
#include "plot/plot.h"
#include "segments/carrier.h"
#include "segments/phone.h"
#include "segments/phonetic_file.h"
#include "segments/utterance.h"
#include "speakfront/speakfront.h"
#include "speakfront/voice.h"
#include "speak/lexicon.h"
#include "speak/phoneme_table.h"
#include "speak/speak.h"
#include "voice/options.h"
#include "voice/voice.h"
#include "speak/speaker.h"
#include "languages/latin1_input.h"
#include "tree/decision.h"
#include "voice_image/voice_image.h"
#include "wave/wave.h"

namespace {

constexpr int kMaxLookups = 64;   // lookups, conversions or lines per input
constexpr int kMaxFeatures = 64;  // widest feature vector a tree is evaluated with

// Aborts, so that the fuzzer and the replay test see a finding.
void check(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "harness check failed: %s\n", what);
  std::abort();
}

// Splits `input` at NUL bytes into `count` sections, missing ones empty.
std::vector<std::string> sections(std::string_view input, size_t count) {
  std::vector<std::string> parts;
  while (parts.size() + 1 < count) {
    size_t nul = input.find('\0');
    parts.emplace_back(input.substr(0, nul));
    input = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
  }
  parts.emplace_back(input);
  return parts;
}

// Up to kMaxLookups lines of `text`.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (lines.size() < kMaxLookups && std::getline(in, line)) lines.push_back(line);
  return lines;
}

// Up to kMaxLookups white-space separated words of `text`.
std::vector<std::string> wordsOf(std::istream& in) {
  std::vector<std::string> words;
  std::string word;
  while (words.size() < kMaxLookups && in >> word) words.push_back(word);
  return words;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream in(text);
  return wordsOf(in);
}

size_t phoneCount(const std::string& pronunciation) {
  PhoneList phones;
  appendPhones(phones, pronunciation);
  return phones.size();
}

bool isFinite(const Phone& phone) {
  bool finite = std::isfinite(phone.duration);
  for (const PitchPoint& point : phone.pitch) {
    finite = finite && std::isfinite(point.position) && std::isfinite(point.frequency);
  }
  return finite;
}

// Phonetic text, read segment by segment as a carrier file is. Every
// segment with finite numbers must read back from the line the writer
// makes of it, with the same name and the same number of pitch targets.
void fuzzPhoneticFile(std::string_view input) {
  std::istringstream in{std::string(input)};
  Phone phone;
  while (in >> phone) {
    check(!phone.name.empty(), "segments have names");
    if (phone.name == kMarkerName) {
      check(phone.pitch.size() == 1, "a marker holds one target");
    } else if (phone.name.front() != ';' && isFinite(phone)) {
      std::ostringstream written;
      written << phone;
      std::istringstream again(written.str());
      Phone back;
      check(static_cast<bool>(again >> back), "a written segment reads back");
      check(back.name == phone.name && back.pitch.size() == phone.pitch.size(),
            "a written segment reads back the same");
    }
    phone.clearPitch();
  }
}

// A tree, then words: the tree is read, sized and written as C; when every
// feature it tests is in 1..kMaxFeatures it is evaluated, once with the words
// after it as feature values and once with the values its own cases test.
void fuzzDecisionTree(std::string_view input) {
  std::istringstream in{std::string(input)};
  std::unique_ptr<SwitchDecision> tree = readDecisionTree(in);
  check(tree->size() >= 1, "a tree has a size");
  std::ostringstream source;
  source << *tree;
  if (!tree->cases.empty()) printCase(source, tree->cases.front(), 1);

  int width = 0;
  std::map<int, Symbol> lastCaseValue;
  forEachSwitch(*tree, [&](const SwitchDecision& node) {
    width = std::max(width, node.feature);
    if (node.feature < 1) width = kMaxFeatures + 1;
    if (!node.cases.empty()) lastCaseValue.insert_or_assign(node.feature, node.cases.back().first);
  });
  if (width > kMaxFeatures) return;  // the owner of such a tree rejects it
  std::vector<std::string> words = wordsOf(in);
  FeatureVector features(width, intern("-"));
  for (int k = 0; k < width && !words.empty(); ++k) features[k] = intern(words[k % words.size()]);
  check(!tree->evaluate(features).text().empty(), "labels are words");
  for (const auto& [feature, value] : lastCaseValue) features[feature - 1] = value;
  check(!tree->evaluate(features).text().empty(), "labels are words");
}

// A model file, NUL, then lines "tag word" (or just a word) to convert.
void fuzzLetter2Phone(std::string_view input) {
  std::vector<std::string> parts = sections(input, 2);
  std::istringstream model(parts[0]);
  std::unique_ptr<Letter2Phone> converter = readLetter2Phone(model);
  check(converter->featureCount == static_cast<int>(converter->features.size()),
        "one feature slot per feature");
  for (const std::string& line : linesOf(parts[1])) {
    size_t space = line.find(' ');
    std::string_view tag = space == std::string::npos ? "" : std::string_view(line).substr(0, space);
    std::string_view word = space == std::string::npos ? line : std::string_view(line).substr(space + 1);
    PhoneList phones{Phone("#")};
    converter->convert(phones, word, &tag);
    check(phones.front().name == "#", "converting only appends");
  }
}

// A graphone model without its "graphone" (the input starts with the
// order), NUL, then words to convert, one a line. A word gets at most one
// primary stress, and none only if it has no vowel.
void fuzzGraphone(std::string_view input) {
  std::vector<std::string> parts = sections(input, 2);
  std::istringstream model("graphone " + parts[0]);
  std::unique_ptr<Letter2Phone> converter = readLetter2Phone(model);
  auto* graphones = dynamic_cast<Letter2PhoneGraphone*>(converter.get());
  check(graphones != nullptr, "a graphone line makes a graphone model");
  for (const std::string& word : linesOf(parts[1])) {
    PhoneList phones{Phone("#")};
    converter->convert(phones, word, nullptr);
    check(phones.front().name == "#", "converting only appends");
    int stresses = 0;
    for (const Phone& phone : phones) {
      check(!phone.name.empty(), "phones have names");
      stresses += phone.marks == "1";
    }
    if (word.size() > Letter2PhoneGraphone::kMaxPiece) continue;
    check(stresses <= 1, "at most one primary stress");
    bool vowel = false;
    for (int g : graphones->decode(word)) vowel = vowel || graphones->model().firstVowel[g] != 0;
    check(stresses == 1 || !vowel, "a word with a vowel has a primary stress");
  }
}

// A phoneme table; then every word of the input is looked up in it.
void fuzzPhonemeTable(std::string_view input) {
  std::string text(input);
  std::istringstream in(text);
  PhonemeTable table(in);
  for (const std::string& name : wordsOf(text)) {
    bool known = true;
    try {
      table.timing(name);
    } catch (const FatalError&) {
      known = false;
    }
    try {
      table.hasFeature(name, 'V');
      check(known, "hasFeature and timing agree");
    } catch (const FatalError&) {
      check(!known, "hasFeature and timing agree");
    }
  }
}

// A lexicon; then the words of the input, and its lines up to their first
// space, are looked up both ways.
void fuzzLexicon(std::string_view input) {
  std::string text(input);
  std::istringstream in(text);
  Lexicon lexicon(in);
  std::vector<std::string> words = wordsOf(text);
  for (const std::string& line : linesOf(text)) words.push_back(line.substr(0, line.find(' ')));
  for (const std::string& word : words) {
    std::string pronunciation = "unchanged";
    PhoneList phones{Phone("#")};
    bool found = lexicon.find(word, pronunciation);
    check(found == lexicon.lookup(word, phones), "find and lookup agree");
    check(found || pronunciation == "unchanged", "a miss leaves the pronunciation");
    check(phones.size() == 1 + (found ? phoneCount(pronunciation) : 0), "one phone a token");
  }
}

// A folder of the process's own, removed at exit, for files that must exist
// on disk.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "speak_fuzz.XXXXXX").string();
    check(mkdtemp(pattern.data()) != nullptr, "a scratch folder");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string write(const std::string& name, const std::string& content) const {
    std::string file = path_ + "/" + name;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    return file;
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A voice description file, NUL, its phoneme table, NUL, lexicon, NUL,
// letter-to-phone model. The data files are written to a scratch folder
// under the names "phonemes", "lexicon" and "letter2phone", and lines 2 to 4
// of the description are taken relative to that folder; a description
// whose lines 2 to 4 hold a '/' could reach any file and is skipped.
void fuzzVoice(std::string_view input) {
  static const ScratchFolder folder;
  std::vector<std::string> parts = sections(input, 4);
  std::vector<std::string> lines;
  std::istringstream description(parts[0]);
  for (std::string line; std::getline(description, line);) lines.push_back(line);
  std::string rewritten;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i >= 1 && i <= 3) {
      if (lines[i].find('/') != std::string::npos) return;
      rewritten += folder.path() + "/";
    }
    rewritten += lines[i] + "\n";
  }
  folder.write("phonemes", parts[1]);
  folder.write("lexicon", parts[2]);
  folder.write("letter2phone", parts[3]);
  std::unique_ptr<Speak> voice = initSpeak(folder.write("voice", rewritten));
  check(voice->phonemeTable && voice->lexicon && voice->letterToPhone, "a voice is complete");
}

// Separator bytes of the base tokenizer, written out independently of it.
bool isBaseSeparator(unsigned char c) {
  return (c >= 0x20 && c <= 0x2F && c != '\'') || (c >= 0x3A && c <= 0x40) || c == '[' ||
         (c >= 0x5D && c <= 0x60) || (c >= 0x7B && c <= 0xBF);
}

// The base tokenizer on the input as one text.
void fuzzTokenize(std::string_view input) {
  static const std::unique_ptr<Speak> voice = [] {
    std::istringstream phonemes(""), lexicon(""), model("T\n[ 1 _ ]");
    return makeSpeak("American", phonemes, lexicon, model, "SPEAK_FUZZ");
  }();
  std::string lowered(input.substr(0, input.find('\0')));
  for (char& c : lowered) c = (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c;
  WordList words;
  voice->tokenize(words, input);
  for (const auto& [word, tag] : words) {
    check(!word.empty(), "words are not empty");
    check(lowered.find(word) != std::string::npos, "a word is lowered text");
    bool digits = isAsciiDigit(word[0]);
    for (char c : word) {
      check(c != '\0' && !isBaseSeparator(c), "no separator in a word");
      check(!(c >= 'A' && c <= 'Z'), "words are lower case");
      check(isAsciiDigit(c) == digits, "digits and letters are separate words");
    }
    for (char c : tag) check(c != '\0' && !isBaseSeparator(c), "no separator in a tag");
  }
}

// The "input utf-8" conversion: one byte a character at most, only
// lower-case Latin-1 letters beyond ASCII, ASCII kept as it is.
void fuzzUtf8Input(std::string_view input) {
  std::string out = utf8ToLatin1Letters(input);
  check(out.size() <= input.size(), "never longer than the line");
  for (char c : out) {
    auto byte = static_cast<unsigned char>(c);
    bool sign = std::string_view("\xA3\xA4\xA7\xB0\xB1\xB2\xB3").find(c) != std::string_view::npos;
    check(byte < 0x80 || sign || (byte >= 0xDF && byte != 0xF7),
          "only ASCII, lower-case letters and the signs a text reader reads");
  }
  bool ascii = std::all_of(input.begin(), input.end(),
                           [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  check(!ascii || out == input, "ASCII is kept as it is");
}

// Separator bytes of the Arabic tokenizer, written out independently of it.
bool isArabicSeparator(unsigned char c) {
  return (c >= 0x20 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || c == '[' ||
         (c >= 0x5D && c <= 0x60) || (c >= 0x7B && c <= 0x7D) || (c >= 0x7F && c <= 0xBF);
}

// The Arabic tokenizer on the input as one text: words as typed.
void fuzzTokenizeArabic(std::string_view input) {
  static const std::unique_ptr<Speak> voice = [] {
    std::istringstream phonemes(""), lexicon(""), model("T\n[ 1 _ ]");
    return makeSpeak("Arabic", phonemes, lexicon, model, "SPEAK_FUZZ");
  }();
  std::string_view text = input.substr(0, input.find('\0'));
  WordList words;
  voice->tokenize(words, input);
  for (const auto& [word, tag] : words) {
    check(!word.empty(), "words are not empty");
    check(text.find(word) != std::string::npos, "a word is text as typed");
    for (char c : word) check(c != '\0' && !isArabicSeparator(c), "no separator in a word");
    for (char c : tag) check(c != '\0' && !isArabicSeparator(c), "no separator in a tag");
  }
}

// The Arabic script decoder, then the Arabic text reader and the voice's
// rules (read from voices/arabic/letter2phone when the harness runs in the
// source tree) on what it gives: bytes the voice reads, spelled back to the
// same bytes, pieces that join into the reader's whole text, and every word
// converted without a crash, whatever the signs (shaddas alone, stray
// vowels) and bad UTF-8.
void fuzzArabicScript(std::string_view input) {
  static const std::unique_ptr<Letter2Phone> rules = []() -> std::unique_ptr<Letter2Phone> {
    std::ifstream in("voices/arabic/letter2phone");
    return in ? readLetter2Phone(in) : nullptr;
  }();
  std::string bytes = arabic::utf8ToArabicBytes(input);
  check(bytes.size() <= input.size(), "never longer than the line");
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    check(byte < 0x80 || arabic::isArabicLetter(c) || arabic::isArabicSign(c),
          "only ASCII, letters and signs");
  }
  check(arabic::utf8ToArabicBytes(arabic::arabicBytesToUtf8(bytes)) == bytes,
        "the bytes spelled in UTF-8 decode to themselves");
  const arabic::NumberReading digits = {
      [](std::string_view run) { return std::vector<std::string>{std::string(run)}; },
      [](std::string_view whole, std::string_view fraction) {
        return std::vector<std::string>{std::string(whole), std::string(fraction)};
      },
      "percent", "minus"};
  std::string whole = arabic::readArabicText(bytes, {}, digits);
  std::string joined;
  arabic::readArabicText(bytes, {}, digits, [&](std::string_view piece) { joined += piece; });
  check(joined == whole, "the pieces join into the whole text");
  check(whole.find("  ") == std::string::npos, "words are separated by single spaces");
  if (!rules) return;
  size_t at = 0;
  while (at < whole.size()) {
    size_t end = std::min(whole.find(' ', at), whole.size());
    PhoneList phones;
    rules->convert(phones, std::string_view(whole).substr(at, end - at), nullptr);
    at = end + 1;
  }
}

// The phrase splitter on the input as one line: the phrases are pieces of
// the text in order, only boundary punctuation lies between them, and only
// the last ends without a boundary.
void fuzzPhrases(std::string_view input) {
  std::string_view text = input.substr(0, input.find('\0'));
  std::vector<Phrase> phrases = splitPhrases(input);
  check(!phrases.empty(), "a text has a phrase");
  constexpr std::string_view kBoundaryBytes = "(),;:.!?-\"')]\xE2\x80\x93\x94";
  size_t at = 0;
  for (size_t k = 0; k < phrases.size(); ++k) {
    const Phrase& phrase = phrases[k];
    size_t start = phrase.text.data() - text.data();
    check(start >= at && start + phrase.text.size() <= text.size(), "phrases lie in order in the text");
    for (char c : text.substr(at, start - at)) {
      check(kBoundaryBytes.find(c) != std::string_view::npos, "only punctuation between phrases");
    }
    check((phrase.end == Boundary::none) == (k + 1 == phrases.size()), "only the last phrase ends unmarked");
    at = start + phrase.text.size();
  }
  check(at == text.size(), "the last phrase ends the text");
}

// Checks what a text reader made of `input`: words (of the bytes
// `wordByte` allows), word tags and the boundary tokens, one space apart,
// and (without tags, which may repeat before each word) at most sixteen
// times as long as the input's line.
void checkReadText(std::string_view input, const std::string& text, bool (*wordByte)(char)) {
  check(text.empty() || (text.front() != ' ' && text.back() != ' '), "no space at the ends");
  check(text.find("  ") == std::string::npos, "tokens one space apart");
  std::string_view line = input.substr(0, input.find('\0'));
  if (line.find('\\') == std::string_view::npos) {
    check(text.size() <= 16 * line.size(), "output grows at most sixteenfold");
  }
  std::istringstream tokens(text);
  for (std::string token; tokens >> token;) {
    bool word = std::all_of(token.begin(), token.end(), wordByte);
    bool boundary =
        token.size() == 1 && std::string_view(",;:().!?").find(token[0]) != std::string_view::npos;
    check(word || boundary || token[0] == '\\', "only words, tags and boundary tokens");
  }
}

// A lexicon that knows every word of an even number of letters.
bool knownIfEven(std::string_view word) { return word.size() % 2 == 0; }

// The English text normalizer on the input as one line: words of lower-case
// ASCII letters and apostrophes.
void fuzzEnglishText(std::string_view input) {
  checkReadText(input, normalizeEnglishText(input, knownIfEven),
                [](char c) { return (c >= 'a' && c <= 'z') || c == '\''; });
}

// Lower-case letters of Latin-1 (ASCII and accented) and the apostrophe.
bool isLatin1WordByte(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') || c == '\'' || (b >= 0xDF && b != 0xF7);
}

// The Dutch text reader on the input as one line, handing its text on in
// small pieces: words of lower-case Latin-1 letters and apostrophes.
void fuzzDutchText(std::string_view input) {
  std::string text;
  dutch::readText(input, knownIfEven, [&text](std::string_view piece) { text += piece; }, 16);
  check(text == dutch::readText(input, knownIfEven), "the pieces make the whole text");
  checkReadText(input, text, isLatin1WordByte);
}

// The French text reader on the input as one line of Latin-1 letters, the
// same whether it hands its text on whole or in small pieces.
void fuzzFrenchText(std::string_view input) {
  std::string text = readFrenchText(input, knownIfEven);
  checkReadText(input, text, isLatin1WordByte);
  std::string pieces;
  readFrenchText(input, knownIfEven, [&pieces](std::string_view piece) { pieces += piece; }, 16);
  check(pieces == text, "the pieces make the whole");
}

// A language name, NUL, phoneme table, NUL, lexicon, NUL, letter-to-phone
// model, NUL, text lines, each spoken and framed as speak_text does; then
// optionally NUL and a carrier whose gaps are filled with the text lines in
// turn and framed as speak_carrier does. Lines after the language name are
// option lines ("numbers english", "phrasing english", "input utf-8", ...), as the lines after
// the fifth of a voice description are; other lines are ignored, a bad value is fatal.
void fuzzPipeline(std::string_view input) {
  std::vector<std::string> parts = sections(input, 6);
  std::vector<std::string> head = linesOf(parts[0]);
  std::string language = head.empty() ? "" : head[0];
  VoiceOptions options;
  for (size_t i = 1; i < head.size(); ++i) {
    applyOptionLine(options, head[i], language, "fuzz voice", static_cast<int>(i) + 5);
  }
  std::istringstream phonemes(parts[1]), lexicon(parts[2]), model(parts[3]);
  std::unique_ptr<Speak> voice = makeSpeak(language, phonemes, lexicon, model, "SPEAK_FUZZ");
  voice->setOptions(options);
  for (const std::string& line : linesOf(parts[4])) {
    PhoneList phones;
    voice->speak(phones, line, kDefaultBasePitch, kDefaultPitchRange, kDefaultDurationFactor);
    std::string text = composeUtterance(line, phones, Framing::kSpeaker);
    check(text.size() >= line.size() + 20, "an utterance is framed");
  }
  if (parts[5].empty()) return;
  Carrier carrier;
  std::istringstream carrierText(parts[5]);
  for (Phone phone; carrierText >> phone; phone.clearPitch()) {
    carrier.phones.push_back(phone);
    if (phone.name == kMarkerName) ++carrier.markers;
  }
  std::vector<std::string> fields = linesOf(parts[4]);
  if (fields.empty()) fields.emplace_back();
  for (size_t i = 0; carrier.markers > 0 && i < kMaxLookups; ++i) {
    voice->insertWord(carrier, fields[i % fields.size()]);
  }
  composeUtterance(fields.back(), carrier.phones, Framing::kCarrier);
}

// Length of the UTF-8 sequence at `i` of an XML character, or 0.
size_t xmlCharLength(std::string_view text, size_t i) {
  unsigned char lead = text[i];
  if (lead < 0x80) return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r';
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  char32_t c = lead & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) {
    unsigned char next = text[i + k];
    if ((next & 0xC0) != 0x80) return 0;
    c = (c << 6) | (next & 0x3F);
  }
  bool shortest = c >= (length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u);
  bool valid = c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF) && c != 0xFFFE && c != 0xFFFF;
  return shortest && valid ? length : 0;
}

// Phonetic text drawn as an SVG picture, which must be an SVG document of
// well-formed UTF-8 XML characters whose '&' all start entities.
void fuzzPlot(std::string_view input) {
  std::istringstream in{std::string(input)};
  std::string svg = phoneticTextToSvg(in);
  check(svg.find("<svg") != std::string::npos, "a picture is an SVG document");
  check(svg.size() >= 7 && svg.compare(svg.rfind("</svg>"), 6, "</svg>") == 0,
        "a picture ends its document");
  for (size_t i = 0; i < svg.size();) {
    size_t length = xmlCharLength(svg, i);
    check(length > 0, "a picture holds only XML characters in UTF-8");
    if (svg[i] == '&') {
      size_t end = svg.find(';', i);
      check(end != std::string::npos && end - i <= 8, "'&' starts an entity");
    }
    i += length;
  }
}

// A Festival map, a line "%%", and phonetic text for it: every utterance
// rendered into Festival's script keeps each pitch target inside its segment
// and the script's parentheses and strings closed.
void fuzzFestivalScript(std::string_view input) {
  size_t split = input.find("\n%%\n");
  std::string_view mapText, phonetic = input;
  if (split != std::string_view::npos) {
    mapText = input.substr(0, split);
    phonetic = input.substr(split + 4);
  }
  std::istringstream mapIn{std::string(mapText)}, text{std::string(phonetic)};
  FestivalMap map = readFestivalMap(mapIn, "fuzz.map");
  std::vector<PlotUtterance> read = readPhoneticUtterances(text);
  std::vector<FestivalUtterance> utterances;
  std::vector<std::string> files;
  size_t voiced = 0;
  for (const PlotUtterance& utterance : read) {
    utterances.push_back(utteranceToFestival(utterance, utterances.size() + 1, map, "fuzz.map"));
    files.push_back("u.wav");
    voiced += !utterances.back().silent;
    check(std::isfinite(utterances.back().seconds), "an utterance lasts a finite time");
    for (const FestivalSegment& segment : utterances.back().segments) {
      for (const FestivalTarget& target : segment.targets)
        check(target.time >= 0 && target.time <= segment.duration * (1 + 1e-9) + 1e-12,
              "a pitch target lies inside its segment");
    }
  }
  std::string script = festivalScript(utterances, files);
  check(std::count(script.begin(), script.end(), '(') == std::count(script.begin(), script.end(), ')'),
        "the script's parentheses balance");
  check(std::count(script.begin(), script.end(), '"') == static_cast<long>(2 * voiced),
        "the only strings in the script are the file names");
}

// Bytes read as a WAV file must write and read back the same.
void fuzzWav(std::string_view input) {
  Sound sound = readWav(input);
  Sound back = readWav(wavBytes(sound));
  check(back.rate == sound.rate && back.samples == sound.samples, "a WAV reads back as written");
}


// The public library's entry points: the input is an IPA map, a NUL byte
// and lines of text. Each line goes through the C++ Voice (words, the IPA
// line with the input's map, the utterance) and the C layer, on the small
// American test voice with the English text reader and phrasing on.
void fuzzLibrary(std::string_view input) {
  static const ScratchFolder folder;
  static const speakfront::Voice voice = [] {
    std::string data = (std::filesystem::current_path() / "tests/fixtures/demo_american/").string();
    return speakfront::Voice(folder.write(
        "voice", "American\n" + data + "phonemes\n" + data + "lexicon\n" + data +
                     "letter2phone\nSPEAK_FUZZ\ntext english\nphrasing english\n"));
  }();
  static speakfront_voice* const cVoice = speakfront_open(voice.path().c_str(), nullptr);
  check(cVoice != nullptr, "the C layer opens the voice");
  std::vector<std::string> parts = sections(input, 2);
  std::istringstream mapText(parts[0]);
  IpaMap map = readIpaMap(mapText, "fuzz");
  speakfront::Format format;
  format.ipa = true;
  format.keepPunctuation = true;
  for (const std::string& line : linesOf(parts[1])) {
    std::vector<speakfront::Word> words = voice.phonemize(line, true);
    for (const speakfront::Word& word : words) {
      check(!word.boundary || word.phones.empty(), "a boundary has no phones");
      for (size_t at : stressMarkPositions(map, word.phones)) {
        check(at < word.phones.size(), "the stress mark stands before a phone");
      }
    }
    std::string out;
    try {
      appendWords(out, words, format, &map, "fuzz");
    } catch (const FatalError&) {
      // a phone the input's map lacks
    }
    voice.utterance(line);
    char* error = nullptr;
    char* names = speakfront_phonemize(cVoice, line.c_str(), nullptr, &error);
    check(names != nullptr && error == nullptr, "the C layer phonemizes any line");
    speakfront_free(names);
  }
}

}  // namespace

// A pronouncing dictionary, trained on as letter2phone_train does with a
// small window: the model written must read back without error, and every
// word it was trained on must convert.
void fuzzTrain(std::string_view input) {
  std::istringstream in{std::string(input)};
  std::vector<DictionaryEntry> entries;
  for (DictionaryEntry& entry : readDictionary(in).entries) {
    if (!fitsModelFormat(entry) || entry.word.size() > 40) continue;
    entries.push_back(std::move(entry));
    if (entries.size() == kMaxLookups) break;
  }
  Aligner aligner(entries, AlignOptions{2, 1});
  std::vector<AlignedWord> words;
  for (const DictionaryEntry& entry : entries)
    if (auto labels = aligner.align(entry)) words.push_back({entry.word, std::move(*labels)});
  if (words.empty()) return;
  TreeOptions options;
  options.left = options.right = options.feedback = 2;
  options.rightToLeft = !input.empty() && (input.back() & 1);
  TrainedTree tree = growTree(words, options);
  std::ostringstream model;
  writeModel(model, tree, options, {"fuzz"});
  std::istringstream text(model.str());
  std::unique_ptr<Letter2Phone> converter;
  try {
    converter = readLetter2Phone(text);
  } catch (const FatalError& error) {
    check(false, "a trained model reads back");
  }
  for (const AlignedWord& word : words) {
    PhoneList phones;
    converter->convert(phones, word.word, nullptr);
    for (const Phone& phone : phones) check(!phone.name.empty(), "labels name phones");
  }
}

// A compiled voice image: whatever passes the checks of a start must work
// as a voice: the words of the image's own lexicon text are looked up and
// converted, and their phones timed. A graphone model's n-grams are checked
// as decoding reaches them, so converting may stop with a fatal error, as
// the programs then do, but never crash or hang.
void fuzzVoiceImage(std::string_view input) {
  std::vector<uint64_t> aligned((input.size() + 7) / 8);
  char* bytes = reinterpret_cast<char*>(aligned.data());
  std::copy(input.begin(), input.end(), bytes);
  std::optional<VoiceData> data = decodeVoiceImage(std::string_view(bytes, input.size()), nullptr);
  if (!data) return;
  check(data->phonemeTable && data->lexicon && data->letterToPhone, "a voice is complete");
  std::istringstream text{std::string(data->lexicon->text())};
  try {
    for (const std::string& word : wordsOf(text)) {
      PhoneList phones;
      data->lexicon->lookup(word, phones);
      std::string_view tag;
      data->letterToPhone->convert(phones, word, &tag);
      for (const Phone& phone : phones) {
        if (data->phonemeTable->contains(phone.name)) data->phonemeTable->timing(phone.name);
      }
    }
  } catch (const FatalError&) {
  }
}

const Harness kHarnesses[] = {
    {"phonetic_file", fuzzPhoneticFile},
    {"decision_tree", fuzzDecisionTree},
    {"letter2phone", fuzzLetter2Phone},
    {"graphone", fuzzGraphone},
    {"phoneme_table", fuzzPhonemeTable},
    {"lexicon", fuzzLexicon},
    {"voice", fuzzVoice},
    {"tokenize", fuzzTokenize},
    {"tokenize_arabic", fuzzTokenizeArabic},
    {"utf8_input", fuzzUtf8Input},
    {"arabic_script", fuzzArabicScript},
    {"english_text", fuzzEnglishText},
    {"dutch_text", fuzzDutchText},
    {"french_text", fuzzFrenchText},
    {"pipeline", fuzzPipeline},
    {"phrases", fuzzPhrases},
    {"plot", fuzzPlot},
    {"train", fuzzTrain},
    {"festival_script", fuzzFestivalScript},
    {"wav", fuzzWav},
    {"voice_image", fuzzVoiceImage},
    {"library", fuzzLibrary},
};
const int kHarnessCount = std::size(kHarnesses);

const Harness* findHarness(std::string_view name) {
  for (const Harness& harness : kHarnesses) {
    if (name == harness.name) return &harness;
  }
  return nullptr;
}
