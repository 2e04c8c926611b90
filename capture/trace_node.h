// One captured record as it waits in the queue.
#pragma once

#include <cstddef>
#include <cstdint>

namespace capture {

// A data block starts with this tag, then the caller's bytes. The dump writer
// only trusts blocks that carry it.
constexpr char kDataTag[3] = {'K', 'R', 'Y'};
constexpr std::size_t kDataTagSize = sizeof kDataTag;

struct TraceNode {
  TraceNode* next;         // the next younger node; null in the youngest
  std::int16_t type;       // the caller's record type; only 1 to 10 are dumped
  std::uint16_t length;    // data bytes the caller passed
  std::uint16_t tickHigh;  // tick count at capture, high word
  std::uint16_t tickLow;   // and low word
  std::uint8_t* data;      // tag + bytes; null when length is 0
};

// The caller's bytes in a node's data block.
inline const std::uint8_t* RecordBytes(const TraceNode& node) { return node.data + kDataTagSize; }

}  // namespace capture
