// Reading a compiled voice image.
//
// The header is read first on its own, so that an image made from other or
// older data files is turned down without mapping it. A matching image is
// mapped read-only, every section is bounds-checked, the phoneme table is
// read from its text and a tree model is checked node by node before any
// part is built on it. Anything that does not hold gives "no image", never
// an error: the caller then reads the data files.
//
// A start touches only the pages it uses, so it costs the same for a voice
// of megabytes: the checksum over the whole image is left to
// `voiceImageIsCurrent` (speak_compile --check), the lexicon's index is
// bounds-checked at every lookup, and a graphone model's n-grams as the
// decoder reaches them (a damaged one stops the program with a message).
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <istream>
#include <map>
#include <memory>
#include <mutex>
#include <streambuf>
#include <tuple>

#include "base/fatal.h"
#include "base/stream_bytes.h"
#include "letter2phone/graphone.h"
#include "letter2phone/rewrite.h"
#include "voice_image/image_format.h"

using namespace voice_image;

namespace {

// A read-only mapping of a whole file, unmapped with the last owner. The
// graphone converters of every voice loaded from it share one memo of the
// words they have decoded.
class Mapping {
 public:
  Mapping(void* address, size_t size) : address_(address), size_(size) {}
  ~Mapping() { munmap(address_, size_); }
  Mapping(const Mapping&) = delete;
  Mapping& operator=(const Mapping&) = delete;
  std::string_view bytes() const { return {static_cast<const char*>(address_), size_}; }
  const std::shared_ptr<GraphoneMemo>& graphoneMemo() const { return graphoneMemo_; }

 private:
  void* address_;
  size_t size_;
  std::shared_ptr<GraphoneMemo> graphoneMemo_ = std::make_shared<GraphoneMemo>();
};

// The mapping of the image file open as `fd`: one already held in this
// process when the file is the same one, unchanged, else a new one. Copies of
// a voice loaded side by side (the library's threads) then share the pages
// and their page-table entries instead of faulting every page in again.
std::shared_ptr<const Mapping> mapImage(int fd, const struct stat& status) {
  using Key = std::tuple<dev_t, ino_t, off_t, time_t, long>;
  static std::mutex mutex;
  static std::map<Key, std::weak_ptr<const Mapping>> held;
  const Key key{status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec,
                status.st_mtim.tv_nsec};
  std::lock_guard<std::mutex> lock(mutex);
  std::erase_if(held, [](const auto& entry) { return entry.second.expired(); });
  auto found = held.find(key);
  // Its last owner may have let it go since.
  if (found != held.end()) {
    if (std::shared_ptr<const Mapping> mapping = found->second.lock()) return mapping;
  }
  void* address = mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (address == MAP_FAILED) return nullptr;
  auto mapping = std::make_shared<const Mapping>(address, status.st_size);
  held[key] = mapping;
  return mapping;
}

// Reads a stream straight from bytes in memory.
class MemoryBuffer : public std::streambuf {
 public:
  explicit MemoryBuffer(std::string_view text) {
    char* start = const_cast<char*>(text.data());  // only ever read
    setg(start, start, start + text.size());
  }
};

std::string baseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool headerIsOurs(const Header& header, size_t fileSize) {
  return std::memcmp(header.magic, kMagic, sizeof kMagic) == 0 &&
         header.version == kFormatVersion && header.byteOrder == kByteOrder &&
         header.imageSize == fileSize;
}

// True when the header records the sizes and times of the data files at
// `paths` as they are now.
bool stampsMatch(const Header& header, const std::array<std::string, 3>& paths) {
  for (size_t i = 0; i < paths.size(); ++i) {
    std::optional<DataFileStamp> stamp = stampOf(paths[i]);
    if (!stamp || stamp->size != header.stamps[i].size ||
        stamp->modified != header.stamps[i].modified) {
      return false;
    }
  }
  return true;
}

// True when the image was made from files of the names of those at `paths`.
bool namesMatch(const Header& header, std::string_view image,
                const std::array<std::string, 3>& paths) {
  const SectionPlace& place = header.sections[kFileNames];
  if (place.offset > image.size() || place.size > image.size() - place.offset) return false;
  std::string_view names = image.substr(place.offset, place.size);
  for (const std::string& path : paths) {
    std::string name = baseName(path);
    if (names.substr(0, name.size()) != name || names.size() == name.size() ||
        names[name.size()] != '\0') {
      return false;
    }
    names.remove_prefix(name.size() + 1);
  }
  return true;
}

// The sections of a checked image, bounds and alignment checked.
class Sections {
 public:
  Sections(const Header& header, std::string_view image) : header_(header), image_(image) {}

  bool sound() const {
    for (const SectionPlace& place : header_.sections) {
      if (place.offset < sizeof(Header) || place.offset % 8 != 0 || place.offset > image_.size() ||
          place.size > image_.size() - place.offset) {
        return false;
      }
    }
    return true;
  }

  std::string_view text(Section section) const {
    return image_.substr(header_.sections[section].offset, header_.sections[section].size);
  }

  // The section as an array of `T`; empty when its size is not a multiple.
  template <typename T>
  std::span<const T> array(Section section) const {
    std::string_view bytes = text(section);
    if (bytes.size() % sizeof(T) != 0) return {};
    return {reinterpret_cast<const T*>(bytes.data()), bytes.size() / sizeof(T)};
  }

 private:
  const Header& header_;
  std::string_view image_;
};

std::optional<std::vector<Symbol>> readSymbols(const Sections& sections) {
  std::string_view text = sections.text(kSymbolText);
  std::vector<Symbol> symbols;
  for (const SymbolSpan& span : sections.array<SymbolSpan>(kSymbolSpans)) {
    if (span.offset > text.size() || span.size > text.size() - span.offset) return std::nullopt;
    symbols.push_back(intern(text.substr(span.offset, span.size)));
  }
  return symbols;
}

bool attributesAreSound(const Header& header) {
  for (int32_t count : {header.leftCount, header.rightCount, header.feedbackCount}) {
    if (count < 0 || count > kMaxAttributeCount) return false;
  }
  return (header.extraCount == 0 || header.extraCount == 1) && header.rightToLeft <= 1;
}

std::unique_ptr<Letter2Phone> readModel(const Header& header, const Sections& sections,
                                        const std::shared_ptr<const void>& storage) {
  std::optional<std::vector<Symbol>> symbols = readSymbols(sections);
  if (!symbols || !attributesAreSound(header)) return nullptr;
  int featureCount = header.extraCount + header.leftCount + header.rightCount +
                     header.feedbackCount + 1;
  std::unique_ptr<FlatTree> tree = FlatTree::view(
      sections.array<FlatTree::Switch>(kSwitches), sections.array<FlatTree::Case>(kCases),
      std::move(*symbols), storage, featureCount);
  if (!tree) return nullptr;
  if (header.rightToLeft) {
    return std::make_unique<Letter2PhoneRL>(std::move(tree), header.extraCount, header.leftCount,
                                            header.rightCount, header.feedbackCount);
  }
  return std::make_unique<Letter2PhoneLR>(std::move(tree), header.extraCount, header.leftCount,
                                          header.rightCount, header.feedbackCount);
}

std::unique_ptr<Letter2Phone> readGraphones(const Header& header, const Sections& sections,
                                            const std::shared_ptr<const void>& storage,
                                            const std::shared_ptr<GraphoneMemo>& memo) {
  GraphoneArrays arrays;
  arrays.order = header.graphoneOrder;
  arrays.letter = sections.array<unsigned char>(kGraphoneLetter);
  arrays.labelBegin = sections.array<uint32_t>(kGraphoneLabelBegin);
  arrays.labels = sections.text(kGraphoneLabels);
  arrays.stresses = sections.array<uint8_t>(kGraphoneStresses);
  arrays.firstVowel = sections.array<uint8_t>(kGraphoneFirstVowel);
  arrays.letterBegin = sections.array<uint32_t>(kGraphoneLetterBegin);
  arrays.token = sections.array<int32_t>(kGraphoneToken);
  arrays.logProb = sections.array<float>(kGraphoneLogProb);
  arrays.backoff = sections.array<float>(kGraphoneBackoff);
  arrays.suffix = sections.array<uint32_t>(kGraphoneSuffix);
  arrays.childBegin = sections.array<uint32_t>(kGraphoneChildBegin);
  arrays.firstTopNode = header.graphoneFirstTopNode;
  return Letter2PhoneGraphone::view(arrays, storage, memo);  // null unless sound
}

// The rules are read again from their text; text that does not read (a
// damaged image) gives null.
std::unique_ptr<Letter2Phone> readRewrite(const Sections& sections) {
  try {
    return std::make_unique<Letter2PhoneRewrite>(parseRewriteModel(sections.text(kRewriteText)));
  } catch (const FatalError&) {
    return nullptr;
  }
}

// The image's voice data; the graphone converter shares `memo` when one is
// given.
std::optional<VoiceData> decodeImage(std::string_view bytes, std::shared_ptr<const void> storage,
                                     const std::shared_ptr<GraphoneMemo>& memo) {
  Header header;
  if (bytes.size() < sizeof header || reinterpret_cast<uintptr_t>(bytes.data()) % 8 != 0) {
    return std::nullopt;
  }
  std::memcpy(&header, bytes.data(), sizeof header);
  if (!headerIsOurs(header, bytes.size())) return std::nullopt;
  Sections sections(header, bytes);
  if (!sections.sound()) return std::nullopt;
  VoiceData data;
  data.lexicon = Lexicon::view(sections.text(kLexiconText), sections.array<uint32_t>(kLexiconSlots),
                               header.lexiconEntries, storage);
  switch (header.modelKind) {
    case kTreeModel: data.letterToPhone = readModel(header, sections, storage); break;
    case kGraphoneModel:
      data.letterToPhone = readGraphones(header, sections, storage, memo);
      break;
    case kRewriteModel: data.letterToPhone = readRewrite(sections); break;
    default: return std::nullopt;
  }
  if (!data.lexicon || !data.letterToPhone) return std::nullopt;
  std::optional<std::vector<SuffixRule>> rules = parseSuffixRules(sections.text(kSuffixRules));
  if (!rules) return std::nullopt;
  data.letterToPhone->suffixRules = std::move(*rules);
  MemoryBuffer phonemes(sections.text(kPhonemeText));
  std::istream in(&phonemes);
  data.phonemeTable = std::make_unique<PhonemeTable>(in);
  return data;
}

}  // namespace

namespace voice_image {

std::optional<DataFileStamp> stampOf(const std::string& path) {
  struct stat status;
  if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  return DataFileStamp{status.st_size, status.st_mtim.tv_sec, baseName(path)};
}

}  // namespace voice_image

std::optional<VoiceData> decodeVoiceImage(std::string_view bytes,
                                          std::shared_ptr<const void> storage) {
  return decodeImage(bytes, std::move(storage), nullptr);
}

std::optional<VoiceData> readVoiceImage(const std::string& imagePath,
                                        const std::array<std::string, 3>& dataFiles) {
  int fd = open(imagePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat status;
  Header header;
  std::shared_ptr<const Mapping> mapping;
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<size_t>(status.st_size) >= sizeof header &&
      pread(fd, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header) &&
      headerIsOurs(header, status.st_size) && stampsMatch(header, dataFiles)) {
    mapping = mapImage(fd, status);
  }
  close(fd);
  if (!mapping) return std::nullopt;
  if (!namesMatch(header, mapping->bytes(), dataFiles)) return std::nullopt;
  return decodeImage(mapping->bytes(), mapping, mapping->graphoneMemo());
}

// The thorough check: besides what a start checks, the checksum over all
// of the image's bytes, which tells a damaged image that would still load.
bool voiceImageIsCurrent(const std::array<std::string, 3>& dataFiles, const std::string& imagePath) {
  if (!readVoiceImage(imagePath, dataFiles)) return false;
  std::optional<StreamBytes> bytes = readFileBytes(imagePath);
  Header header;
  if (!bytes || bytes->size < sizeof header) return false;
  std::memcpy(&header, bytes->data, sizeof header);
  return header.checksum == voiceImageChecksum(bytes->text().substr(kVoiceImageCheckedFrom));
}
