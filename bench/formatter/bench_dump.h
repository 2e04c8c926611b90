// A large dump of mixed records for timing the formatter: PIUs of the
// common shapes (hex and character dumps), queue elements and verb lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pellucor::bench {

// About `bytes` bytes of records, then the trailer; the same for a given seed.
std::vector<std::uint8_t> MakeBenchDump(std::size_t bytes, unsigned seed = 1);

}  // namespace pellucor::bench
