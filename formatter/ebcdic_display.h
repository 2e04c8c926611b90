// What the character column shows for an EBCDIC byte: blank, letters, digits
// and a few punctuation marks; every other byte shows '.'.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>

namespace pellucor {

extern const std::array<char, 256> kEbcdicDisplay;

inline char EbcdicDisplay(std::uint8_t byte) { return kEbcdicDisplay[byte]; }

// The characters of two bytes at once, indexed by the pair as it lies in
// memory (first byte in the low half on little-endian machines) and laid out
// in the same order, so a pair goes from the data to the column in one step.
extern const std::array<std::uint16_t, 65536> kEbcdicDisplayPairs;

// Puts the characters of count bytes at out; count is even.
inline void PutEbcdicPairs(char* out, const std::uint8_t* bytes, int count) {
  for (int i = 0; i < count; i += 2) {
    std::uint16_t pair;
    std::memcpy(&pair, bytes + i, 2);
    std::memcpy(out + i, &kEbcdicDisplayPairs[pair], 2);
  }
}

}  // namespace pellucor
