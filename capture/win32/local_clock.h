// The readings of the tick stamp under Windows: the system's tick count,
// and Windows' own local time, which follows the system's time zone whatever
// the C runtime's TZ variable says.
#pragma once

#include "bios_clock.h"

namespace vintrel {

class LocalReadings : public capture::ClockReadings {
 public:
  std::int64_t MonotonicNanos() override;
  std::int64_t LocalMicrosOfDay() override;
};

}  // namespace vintrel
