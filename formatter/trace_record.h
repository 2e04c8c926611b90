// The current record of the dump, as the record loop hands it to the renderer.
#pragma once

#include <cstdint>

namespace pellucor {

struct TraceRecord {
  std::uint16_t length = 0;     // number of data bytes
  std::uint16_t tickHigh = 0;   // high word of the tick count at capture
  std::uint16_t tickLow = 0;    // low word of the tick count at capture
  const std::uint8_t* data = nullptr;  // length bytes, or null when length is 0
  char marker = 'R';            // 'R' received, 'S' sent
  std::uint8_t kind = 0;        // 0 PIU, 1 QEL, 2 VPL
};

}  // namespace pellucor
