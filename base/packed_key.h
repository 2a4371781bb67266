// Short texts packed into one 64-bit key, and the multiplier that hashes
// keys and words.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

// 2^64 divided by the golden ratio: multiplying by it spreads any key over
// the high bits, which the hash tables take as their slot.
inline constexpr uint64_t kHashMultiplier = 0x9E3779B97F4A7C15u;

// Bytes 0 to 6 hold the text's first seven bytes and byte 7 its length (at
// most 255), so texts of up to seven bytes have equal keys exactly when they
// are equal; longer texts need their bytes compared as well.
inline uint64_t packedKey(std::string_view text) {
  uint64_t key = static_cast<uint64_t>(std::min<size_t>(text.size(), 255)) << 56;
  for (size_t i = 0; i < std::min<size_t>(text.size(), 7); ++i) {
    key |= static_cast<uint64_t>(static_cast<unsigned char>(text[i])) << (8 * i);
  }
  return key;
}
