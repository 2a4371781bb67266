// RIFF WAV files of 16-bit mono PCM: reading Festival's, writing ours.
//
// A RIFF file is a 12-byte header ("RIFF", size, "WAVE") and chunks of a
// 4-byte tag, a 4-byte little-endian size and the data, padded to an even
// length. Reading takes the "fmt " and "data" chunks and skips any other.
#include <limits>

#include "base/fatal.h"
#include "wave/wave.h"

namespace {

constexpr int kPcm = 1;
constexpr int kBitsPerSample = 16;
constexpr size_t kHeaderSize = 44;

uint32_t readLittle(std::string_view bytes, size_t at, int size) {
  uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void appendLittle(std::string& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
}

[[noreturn]] void notOurWav() { fatal(kExitFailure, "Festival wrote a sound that is not a 16-bit mono WAV\n"); }

void readFormat(std::string_view chunk, Sound& sound) {
  if (chunk.size() < 16 || readLittle(chunk, 0, 2) != kPcm || readLittle(chunk, 2, 2) != 1 ||
      readLittle(chunk, 14, 2) != kBitsPerSample)
    notOurWav();
  uint32_t rate = readLittle(chunk, 4, 4);
  if (rate == 0 || rate > 1000000) notOurWav();
  sound.rate = static_cast<int>(rate);
}

}  // namespace

Sound readWav(std::string_view bytes) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") notOurWav();
  Sound sound;
  bool haveFormat = false, haveData = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    std::string_view tag = bytes.substr(at, 4);
    size_t size = readLittle(bytes, at + 4, 4);
    std::string_view chunk = bytes.substr(at + 8, size);  // a cut-off last chunk keeps what is there
    if (tag == "fmt ") {
      readFormat(chunk, sound);
      haveFormat = true;
    } else if (tag == "data" && haveFormat) {
      sound.samples.resize(chunk.size() / 2);
      for (size_t i = 0; i < sound.samples.size(); ++i)
        sound.samples[i] = static_cast<int16_t>(readLittle(chunk, 2 * i, 2));
      haveData = true;
    }
    at += 8 + chunk.size() + chunk.size() % 2;
  }
  if (!haveData) notOurWav();
  return sound;
}

std::string wavBytes(const Sound& sound) {
  size_t dataSize = sound.samples.size() * 2;
  if (dataSize > std::numeric_limits<uint32_t>::max() - kHeaderSize)
    fatal(kExitFailure, "The sound is too long for a WAV file\n");
  std::string out = "RIFF";
  out.reserve(kHeaderSize + dataSize);
  appendLittle(out, static_cast<uint32_t>(kHeaderSize - 8 + dataSize), 4);
  out += "WAVEfmt ";
  appendLittle(out, 16, 4);
  appendLittle(out, kPcm, 2);
  appendLittle(out, 1, 2);  // mono
  appendLittle(out, sound.rate, 4);
  appendLittle(out, sound.rate * 2, 4);  // bytes per second
  appendLittle(out, 2, 2);               // bytes per frame
  appendLittle(out, kBitsPerSample, 2);
  out += "data";
  appendLittle(out, static_cast<uint32_t>(dataSize), 4);
  for (int16_t sample : sound.samples) appendLittle(out, static_cast<uint16_t>(sample), 2);
  return out;
}
