// Compiled voice images: a voice's three data files in one binary file that
// is used in place, mapped read-only, instead of being read and indexed at
// every start.
//
// An image holds the phoneme table's text, the lexicon's text with its hash
// index, and the letter-to-phone model as flat arrays: a tree model's
// attributes and tree (tree/flat_tree.h), or a graphone model's n-gram
// arrays (letter2phone/graphone.h), in the byte order and layout of the machine
// that wrote it, or a rewrite model's rules as text (letter2phone/rewrite.h). Its header records a format version, that byte order, its
// own size, a checksum of everything after the checksum, and for each data
// file the size, the modification time (whole seconds, which survive
// packaging) and the file name it was made from. A program uses an image
// only when all of that matches the data files the voice description names
// now; otherwise, and for any image that is truncated, damaged or made
// elsewhere, it reads the data files as if there were no image. Either way
// the voice speaks the same bytes. The voice description itself (language,
// command variable, option lines) is always read from its own file.
//
// The image of a voice description "PATH" is "PATH.image", beside it.
// `speak_compile` writes it (to a new file renamed into place, so a running
// program keeps the image it mapped).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "speak/speak.h"

// Where the image of the voice description at `descriptionPath` is kept.
std::string voiceImagePath(const std::string& descriptionPath);

// The voice data from the image at `imagePath`, made from the data files
// `dataFiles` as they are now; nullopt when there is no such image, when it
// was made from other or older files, or when it is damaged.
std::optional<VoiceData> readVoiceImage(const std::string& imagePath,
                                        const std::array<std::string, 3>& dataFiles);

// Compiles the voice data in `dataFiles` into an image at `imagePath`
// (voice/voice.h compiles a voice description). The files are opened, then
// `opened` is called, then the data are loaded from them as when speaking,
// so a voice that would not load is reported as it would be then (fatal).
void compileVoiceImage(const std::array<std::string, 3>& dataFiles, const std::string& imagePath,
                       const std::function<void()>& opened);

// True when the image at `imagePath` is one that a voice with `dataFiles`
// would use and all of its bytes agree with its checksum (a start does not
// read them all).
bool voiceImageIsCurrent(const std::array<std::string, 3>& dataFiles, const std::string& imagePath);

// The image's bytes for the voice data and data file stamps given: the
// writer's core, for tests and the fuzz harness.
struct DataFileStamp {
  int64_t size = 0;
  int64_t modified = 0;  // seconds since the epoch
  std::string name;      // the file's name without its folder
};
std::string encodeVoiceImage(std::string_view phonemeText, const Lexicon& lexicon,
                             const Letter2Phone& letterToPhone,
                             const std::array<DataFileStamp, 3>& stamps);

// The voice data of an image held in `bytes` (aligned to 8 bytes), whatever
// the data files are; nullopt when the bytes are not a sound image. The
// result points into `bytes`, which `storage` must keep alive.
std::optional<VoiceData> decodeVoiceImage(std::string_view bytes,
                                          std::shared_ptr<const void> storage);

// The checksum an image's header records of `bytes`, checked by
// `voiceImageIsCurrent`.
uint64_t voiceImageChecksum(std::string_view bytes);
// Where the recorded checksum sits, and where the checked bytes start.
inline constexpr size_t kVoiceImageChecksumOffset = 24;
inline constexpr size_t kVoiceImageCheckedFrom = 32;
