/*
 * Builds both display tables at compile time from one short list of runs: the single-byte table
 * first, then the pair table out of it, so the two agree.
 */
#include "ebcdic_display.h"

#include <bit>

namespace pellucor {
namespace {

// Runs of consecutive EBCDIC codes and the characters they show.
struct EbcdicRun {
  std::uint8_t first;
  const char* shown;
};

// EBCDIC letters are not contiguous: i is 0x89 but j is 0x91, so each stretch needs a run of its
// own.
constexpr EbcdicRun kRuns[] = {
    {0x40, " "},         {0x4B, "."},         {0x5B, "$"},         {0x7B, "#@"},
    {0x81, "abcdefghi"}, {0x91, "jklmnopqr"}, {0xA2, "stuvwxyz"},
    {0xC1, "ABCDEFGHI"}, {0xD1, "JKLMNOPQR"}, {0xE2, "STUVWXYZ"},
    {0xF0, "0123456789"},
};

constexpr std::array<char, 256> MakeTable() {
  std::array<char, 256> table{};
  for (auto& c : table) c = '.';
  for (const auto& run : kRuns)
    for (int i = 0; run.shown[i]; ++i) table[run.first + i] = run.shown[i];
  return table;
}

constexpr std::array<std::uint16_t, 65536> MakePairs() {
  const std::array<char, 256> single = MakeTable();
  std::array<std::uint16_t, 65536> pairs{};
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) {
      // Bytes a then b, and their characters in the same two places.
      const unsigned char first = static_cast<unsigned char>(single[a]), second = static_cast<unsigned char>(single[b]);
      // On a little-endian machine the bytes C1 40 load as 0x40C1; the entry there, 0x2041, is
      // stored as 41 20, an 'A' and a blank.
      if constexpr (std::endian::native == std::endian::little)
        pairs[b << 8 | a] = static_cast<std::uint16_t>(second << 8 | first);
      else
        pairs[a << 8 | b] = static_cast<std::uint16_t>(first << 8 | second);
    }
  return pairs;
}

}  // namespace

constinit const std::array<char, 256> kEbcdicDisplay = MakeTable();
constinit const std::array<std::uint16_t, 65536> kEbcdicDisplayPairs = MakePairs();

}  // namespace pellucor
