// Large dumps for timing the formatter: the bench dump of PIUs of the
// common shapes (hex and character dumps), queue elements and verb lists;
// and a mixed dump of many small records of every kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pellucor::bench {

// About `bytes` bytes of records, then the trailer; the same for a given seed.
std::vector<std::uint8_t> MakeBenchDump(std::size_t bytes, unsigned seed = 1);

// As a trace of a busy session looks to a checking tool: records of every
// kind (PIU, queue element, verb list and kinds the formatter does not
// decode), with both markers, most of them a few bytes to a few hundred
// long, some none, a few up to the largest a record holds, PIUs of every
// request category, with and without their RH, and ticks that jump and wrap.
std::vector<std::uint8_t> MakeMixedDump(std::size_t bytes, unsigned seed = 1);

}  // namespace pellucor::bench
