// The layout of a compiled voice image, shared by its writer and reader.
//
//   Header            fixed size, below
//   sections          each at an offset that is a multiple of 8, in the
//                     order of `Section`, padded with zero bytes; those of
//                     the model kind the image does not hold are empty
//
// All numbers are in the writing machine's byte order and sizes; `byteOrder`
// holds kByteOrder as written, so an image from a machine of the other
// order reads as foreign. `checksum` covers every byte from
// kVoiceImageCheckedFrom to the end, the rest of the header included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "voice_image/voice_image.h"

namespace voice_image {

inline constexpr char kMagic[8] = {'S', 'P', 'K', 'V', 'O', 'I', 'C', 'E'};
inline constexpr uint32_t kFormatVersion = 5;
inline constexpr uint32_t kByteOrder = 0x01020304;

enum Section : uint32_t {
  kPhonemeText,   // the phoneme table file as it is
  kFileNames,     // the three data file names, each followed by a NUL
  kLexiconText,   // the lexicon file as it is
  kLexiconSlots,  // uint32_t: the lexicon's hash index over its text
  kSymbolText,    // the tree's symbols, one after another
  kSymbolSpans,   // SymbolSpan: where each symbol lies in kSymbolText
  kSwitches,      // FlatTree::Switch
  kCases,         // FlatTree::Case
  // A graphone model's arrays (GraphoneArrays), each as its element type.
  kGraphoneLetter,
  kGraphoneLabelBegin,
  kGraphoneLabels,
  kGraphoneStresses,
  kGraphoneFirstVowel,
  kGraphoneLetterBegin,
  kGraphoneToken,
  kGraphoneLogProb,
  kGraphoneBackoff,
  kGraphoneSuffix,
  kGraphoneChildBegin,
  kSuffixRules,  // the model's suffix rules, one a line as a model file has them
  kRewriteText,  // a rewrite model's file from its kind line on, as it is
  kSectionCount
};

enum ModelKind : uint32_t {
  kTreeModel,      // kSymbolText to kCases, with the attribute counts
  kGraphoneModel,  // kGraphoneLetter to kGraphoneChildBegin
  kRewriteModel,   // kRewriteText, read again at each start: a few KB of rules
};

struct SectionPlace {
  uint64_t offset;  // from the start of the image
  uint64_t size;    // in bytes
};

// The most letters or fed-back labels a tree model's window takes on one
// side. Each letter a voice converts costs a step per window place, so a
// header asking for more would let a few damaged bytes stall the programs;
// real models use a handful.
inline constexpr int32_t kMaxAttributeCount = 64;

struct SymbolSpan {
  uint32_t offset;
  uint32_t size;
};

struct Stamp {
  int64_t size;
  int64_t modified;  // seconds since the epoch
};

struct Header {
  char magic[8];
  uint32_t version;
  uint32_t byteOrder;
  uint64_t imageSize;  // the whole file
  uint64_t checksum;   // at kVoiceImageChecksumOffset
  Stamp stamps[3];     // phoneme table, lexicon, letter-to-phone model
  SectionPlace sections[kSectionCount];
  uint64_t lexiconEntries;
  uint32_t modelKind;  // ModelKind: which sections hold the model
  // A tree model's attribute counts, as its attribute line gave them.
  int32_t extraCount;
  int32_t leftCount;
  int32_t rightCount;
  int32_t feedbackCount;
  uint32_t rightToLeft;  // 1: the model converts right to left (P feedback)
  // A graphone model's order and first node of its highest order.
  int32_t graphoneOrder;
  uint32_t graphoneFirstTopNode;
};

// The stamp of the regular file at `path`; nullopt when there is none.
std::optional<DataFileStamp> stampOf(const std::string& path);

static_assert(offsetof(Header, checksum) == kVoiceImageChecksumOffset);
static_assert(offsetof(Header, stamps) == kVoiceImageCheckedFrom);
static_assert(sizeof(Header) % 8 == 0);

}  // namespace voice_image
