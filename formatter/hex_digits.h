// Two-digit hexadecimal forms of a byte, looked up rather than computed,
// since every dumped byte goes through them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace pellucor {

struct HexPair {
  char high;
  char low;
};

constexpr std::array<HexPair, 256> MakeHexPairs(const char* digits) {
  std::array<HexPair, 256> pairs{};
  for (int b = 0; b < 256; ++b) pairs[b] = HexPair{digits[b >> 4], digits[b & 0x0F]};
  return pairs;
}

inline constexpr std::array<HexPair, 256> kUpperHex = MakeHexPairs("0123456789ABCDEF");

// Stores the two digits of byte at p with one two-byte copy.
inline void PutHexPair(char* p, std::uint8_t byte) { std::memcpy(p, &kUpperHex[byte], 2); }

// Stores the eight digits of four bytes at p, computed in one 64-bit word:
// each nibble spread into a byte of its own, then turned into its digit.
inline void PutHexQuad(char* p, const std::uint8_t* bytes) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint32_t x;
    std::memcpy(&x, bytes, 4);
    std::uint64_t v = x;
    v = (v | (v << 16)) & 0x0000FFFF0000FFFFull;
    v = (v | (v << 8)) & 0x00FF00FF00FF00FFull;
    const std::uint64_t nibbles = ((v >> 4) & 0x000F000F000F000Full) | ((v & 0x000F000F000F000Full) << 8);
    const std::uint64_t letters = ((nibbles + 0x0606060606060606ull) >> 4) & 0x0101010101010101ull;
    const std::uint64_t digits = nibbles + 0x3030303030303030ull + letters * 7;
    std::memcpy(p, &digits, 8);
  } else {
    for (int i = 0; i < 4; ++i) PutHexPair(p + 2 * i, bytes[i]);
  }
}

}  // namespace pellucor
