// Where a record's 32-bit time stamp comes from.
#pragma once

#include <cstdint>

namespace capture {

class TickSource {
 public:
  virtual ~TickSource() = default;
  virtual std::uint32_t Now() = 0;
};

}  // namespace capture
