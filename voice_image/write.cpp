// Writing a compiled voice image: the voice is loaded from its data files as
// a program would load it, then its parts are laid out as in image_format.h.
// The data files are stamped before they are read and checked again after,
// so an image never records a stamp that its contents do not belong to.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/fatal.h"
#include "base/packed_key.h"
#include "base/stream_bytes.h"
#include "letter2phone/graphone.h"
#include "letter2phone/rewrite.h"
#include "voice_image/image_format.h"

using namespace voice_image;

namespace {

// Appends sections, each at the next multiple of 8.
class ImageBuilder {
 public:
  ImageBuilder() : image_(sizeof(Header), '\0') {}

  void add(Section section, const void* bytes, size_t size) {
    image_.resize((image_.size() + 7) / 8 * 8, '\0');
    header.sections[section] = {image_.size(), size};
    image_.append(static_cast<const char*>(bytes), size);
  }
  void add(Section section, std::string_view text) { add(section, text.data(), text.size()); }

  // The image with its header and checksum in place.
  std::string finish() {
    image_.resize((image_.size() + 7) / 8 * 8, '\0');
    // A section not added (of the other model kind) is empty, at the end.
    for (SectionPlace& place : header.sections)
      if (place.offset == 0) place = {image_.size(), 0};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kFormatVersion;
    header.byteOrder = kByteOrder;
    header.imageSize = image_.size();
    std::memcpy(image_.data(), &header, sizeof header);
    uint64_t checksum = voiceImageChecksum(std::string_view(image_).substr(kVoiceImageCheckedFrom));
    std::memcpy(image_.data() + kVoiceImageChecksumOffset, &checksum, sizeof checksum);
    return std::move(image_);
  }

  Header header{};

 private:
  std::string image_;
};

void addTree(ImageBuilder& image, const FlatTree& tree) {
  std::string text;
  std::vector<SymbolSpan> spans;
  for (const Symbol& symbol : tree.symbols()) {
    spans.push_back({static_cast<uint32_t>(text.size()), static_cast<uint32_t>(symbol.text().size())});
    text += symbol.text();
  }
  if (text.size() >= UINT32_MAX) fatal(kExitFailure, "Voice image: the model's words are too long\n");
  image.add(kSymbolText, text);
  image.add(kSymbolSpans, spans.data(), spans.size() * sizeof(SymbolSpan));
  image.add(kSwitches, tree.switches().data(), tree.switches().size_bytes());
  image.add(kCases, tree.cases().data(), tree.cases().size_bytes());
}

template <typename T>
void addArray(ImageBuilder& image, Section section, std::span<const T> array) {
  image.add(section, array.data(), array.size_bytes());
}

void addGraphones(ImageBuilder& image, const GraphoneArrays& model) {
  image.header.graphoneOrder = model.order;
  image.header.graphoneFirstTopNode = model.firstTopNode;
  addArray(image, kGraphoneLetter, model.letter);
  addArray(image, kGraphoneLabelBegin, model.labelBegin);
  image.add(kGraphoneLabels, model.labels);
  addArray(image, kGraphoneStresses, model.stresses);
  addArray(image, kGraphoneFirstVowel, model.firstVowel);
  addArray(image, kGraphoneLetterBegin, model.letterBegin);
  addArray(image, kGraphoneToken, model.token);
  addArray(image, kGraphoneLogProb, model.logProb);
  addArray(image, kGraphoneBackoff, model.backoff);
  addArray(image, kGraphoneSuffix, model.suffix);
  addArray(image, kGraphoneChildBegin, model.childBegin);
}

// Writes `bytes` to a new file beside `path` and renames it to `path`.
void replaceFile(const std::string& path, const std::string& bytes) {
  std::string temporary = path + ".XXXXXX";
  int fd = mkstemp(temporary.data());
  if (fd < 0) fatal(kExitFailure, "Cannot write voice image %s\n", path.c_str());
  mode_t mask = umask(0);
  umask(mask);
  bool written = fchmod(fd, 0666 & ~mask) == 0;
  for (size_t done = 0; written && done < bytes.size();) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    written = n > 0;
    done += written ? static_cast<size_t>(n) : 0;
  }
  written = close(fd) == 0 && written;
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    fatal(kExitFailure, "Cannot write voice image %s\n", path.c_str());
  }
}

}  // namespace

// Two running sums in each of four lanes, eight bytes a step: the first
// adds the words, the second adds the first after every step, so a word
// counts by its place as well as its value (a change within any one word
// always changes the first sum; a change of size, the final mix). Additions
// of independent lanes run at the speed of reading the image, which is
// checked at every start.
uint64_t voiceImageChecksum(std::string_view bytes) {
  using Pair = uint64_t __attribute__((vector_size(16)));  // one vector register
  Pair sums[2] = {{1, 2}, {3, 4}};
  Pair placed[2] = {{0, 0}, {0, 0}};
  const char* at = bytes.data();
  const size_t size = bytes.size();
  size_t i = 0;
  for (; i + 32 <= size; i += 32) {
    Pair low, high;
    std::memcpy(&low, at + i, 16);
    std::memcpy(&high, at + i + 16, 16);
    sums[0] += low;
    sums[1] += high;
    placed[0] += sums[0];
    placed[1] += sums[1];
  }
  uint64_t sum = size * kHashMultiplier;
  for (int lane = 0; lane < 4; ++lane) {
    sum = ((sum ^ sums[lane / 2][lane % 2]) * kHashMultiplier) ^ (sum >> 29);
    sum = ((sum ^ placed[lane / 2][lane % 2]) * kHashMultiplier) ^ (sum >> 29);
  }
  for (; i < size; ++i) sum = ((sum ^ static_cast<unsigned char>(at[i])) * kHashMultiplier) ^ (sum >> 29);
  return sum;
}

std::string encodeVoiceImage(std::string_view phonemeText, const Lexicon& lexicon,
                             const Letter2Phone& letterToPhone,
                             const std::array<DataFileStamp, 3>& stamps) {
  const auto* tree = dynamic_cast<const FlatTree*>(letterToPhone.tree.get());
  const auto* graphones = dynamic_cast<const Letter2PhoneGraphone*>(&letterToPhone);
  const auto* rewrite = dynamic_cast<const Letter2PhoneRewrite*>(&letterToPhone);
  if (tree == nullptr && graphones == nullptr && rewrite == nullptr)
    fatal(kExitFailure, "Voice image: the letter-to-phone model was not read from a model file\n");
  ImageBuilder image;
  Header& header = image.header;
  std::string names;
  for (size_t i = 0; i < stamps.size(); ++i) {
    header.stamps[i] = {stamps[i].size, stamps[i].modified};
    names += stamps[i].name;
    names += '\0';
  }
  header.lexiconEntries = lexicon.size();
  for (int count : {letterToPhone.leftCount, letterToPhone.rightCount, letterToPhone.feedbackCount}) {
    if (count > kMaxAttributeCount)
      fatal(kExitFailure, "Voice image: the letter-to-phone model looks at more than %d letters or labels on a side\n",
            static_cast<int>(kMaxAttributeCount));
  }
  header.extraCount = letterToPhone.extraCount;
  header.leftCount = letterToPhone.leftCount;
  header.rightCount = letterToPhone.rightCount;
  header.feedbackCount = letterToPhone.feedbackCount;
  header.rightToLeft = dynamic_cast<const Letter2PhoneRL*>(&letterToPhone) != nullptr;
  image.add(kPhonemeText, phonemeText);
  image.add(kFileNames, names);
  image.add(kLexiconText, lexicon.text());
  image.add(kLexiconSlots, lexicon.slots().data(), lexicon.slots().size_bytes());
  if (graphones) {
    header.modelKind = kGraphoneModel;
    addGraphones(image, graphones->model());
  } else if (rewrite) {
    header.modelKind = kRewriteModel;
    image.add(kRewriteText, rewrite->model().text);
  } else {
    header.modelKind = kTreeModel;
    addTree(image, *tree);
  }
  image.add(kSuffixRules, formatSuffixRules(letterToPhone.suffixRules));
  return image.finish();
}

void compileVoiceImage(const std::array<std::string, 3>& files, const std::string& imagePath,
                       const std::function<void()>& opened) {
  std::array<DataFileStamp, 3> before;
  std::array<std::ifstream, 3> data;
  for (size_t i = 0; i < files.size(); ++i) {
    std::optional<DataFileStamp> stamp = stampOf(files[i]);
    if (stamp) data[i].open(files[i], std::ios::binary);
    if (!stamp || !data[i].is_open()) fatal(kExitFailure, "Speak initialization fails: %s\n", files[i].c_str());
    before[i] = *stamp;
  }
  // The phoneme table is stored as its text and read again from it.
  StreamBytes phonemes = readRest(data[0]);
  std::istringstream phonemeText(std::string(phonemes.text()));
  opened();
  VoiceData voice = readVoiceData(phonemeText, data[1], data[2]);
  for (size_t i = 0; i < files.size(); ++i) {
    std::optional<DataFileStamp> after = stampOf(files[i]);
    if (!after || after->size != before[i].size || after->modified != before[i].modified) {
      fatal(kExitFailure, "Voice data file changed while compiling: %s\n", files[i].c_str());
    }
  }
  replaceFile(imagePath, encodeVoiceImage(phonemes.text(), *voice.lexicon,
                                          *voice.letterToPhone, before));
}

std::string voiceImagePath(const std::string& descriptionPath) {
  return descriptionPath + ".image";
}
