#include "ebcdic_display.h"

namespace pellucor {
namespace {

// Runs of consecutive EBCDIC codes and the characters they show.
struct EbcdicRun {
  std::uint8_t first;
  const char* shown;
};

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

}  // namespace

constinit const std::array<char, 256> kEbcdicDisplay = MakeTable();

}  // namespace pellucor
