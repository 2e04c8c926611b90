// A path information unit as it travelled on the link, taken from a kind-0
// record: the TH, the RH when the segment carries one, the sense data when
// the RH says so, then the RU, each multi-byte field high byte first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "trace_record.h"

namespace pellucor {

struct PiuFrame {
  static constexpr std::size_t kMaxHead = 6 + 3 + 4;
  // TH, RH and sense in wire order, as far as the record holds them.
  std::uint8_t head[kMaxHead];
  std::size_t headSize = 0;
  // The RU bytes the record holds, at most as many as its counts give.
  const std::uint8_t* ru = nullptr;
  std::size_t ruSize = 0;
  // The PIU's length by its counts; more than headSize + ruSize when the
  // record holds only part of it.
  std::size_t wireSize = 0;
};

// The same bytes and counts the formatter shows for the record.
PiuFrame MakePiuFrame(const TraceRecord& rec);

}  // namespace pellucor
