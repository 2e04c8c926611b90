// The records of the golden dump: one of each kind and direction, the
// common PIU shapes, and time stamps across a wrap of the low tick word.
#pragma once

#include <cstdint>
#include <vector>

#include "format_trace.h"

namespace pellucor::test {

struct GoldenRecord {
  std::int16_t type;  // the type code the emulator traces with
  std::uint32_t ticks;
  std::vector<std::uint8_t> data;
};

const std::vector<GoldenRecord>& GoldenRecords();

inline const HeaderDate kGoldenDate{"03/09/24", "14:05:09"};

}  // namespace pellucor::test
