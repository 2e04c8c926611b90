// Two-digit hexadecimal forms of a byte, looked up rather than computed,
// since every dumped byte goes through them.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Stores the 32 digits of 16 bytes at p in four groups of eight, a blank
// between groups: 35 characters. The portable form, a group at a time.
inline void PutHexGroupsPortable(char* p, const std::uint8_t* bytes) {
  for (int g = 0; g < 4; ++g) {
    PutHexQuad(p + 9 * g, bytes + 4 * g);
    if (g < 3) p[9 * g + 8] = ' ';
  }
}

#if defined(__SSE2__)
// The same 35 characters with all 32 digits made at once: each nibble turned
// into its digit in one vector, then high and low nibbles interleaved.
inline void PutHexGroupsSse2(char* p, const std::uint8_t* bytes) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  const __m128i mask = _mm_set1_epi8(0x0F);
  const __m128i low = _mm_and_si128(v, mask);
  const __m128i high = _mm_and_si128(_mm_srli_epi16(v, 4), mask);
  auto digits = [](__m128i n) {
    const __m128i letter = _mm_and_si128(_mm_cmpgt_epi8(n, _mm_set1_epi8(9)), _mm_set1_epi8('A' - '0' - 10));
    return _mm_add_epi8(_mm_add_epi8(n, _mm_set1_epi8('0')), letter);
  };
  const __m128i dh = digits(high), dl = digits(low);
  const __m128i first = _mm_unpacklo_epi8(dh, dl);   // bytes 0 to 7
  const __m128i second = _mm_unpackhi_epi8(dh, dl);  // bytes 8 to 15
  _mm_storel_epi64(reinterpret_cast<__m128i*>(p), first);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 9), _mm_unpackhi_epi64(first, first));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 18), second);
  _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 27), _mm_unpackhi_epi64(second, second));
  p[8] = p[17] = p[26] = ' ';
}
#endif

inline void PutHexGroups(char* p, const std::uint8_t* bytes) {
#if defined(__SSE2__)
  PutHexGroupsSse2(p, bytes);
#else
  PutHexGroupsPortable(p, bytes);
#endif
}

}  // namespace pellucor
