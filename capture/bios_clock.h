// The PC timer tick count, rebuilt from the wall clock: the timer chip runs at
// 1193180 Hz and the count advances every 65536 periods (about 18.2 times a
// second), starting from 0 at local midnight. The formatter turns these
// counts back into times of day, so only the rate and the origin matter.
#pragma once

#include <chrono>
#include <cstdint>

#include "tick_source.h"

namespace capture {

constexpr std::uint64_t kTimerHz = 1193180;
constexpr std::uint64_t kTickDivisor = 65536;

// Ticks after midnight for a time of day in microseconds.
constexpr std::uint32_t TicksForMicros(std::uint64_t micros) {
  return static_cast<std::uint32_t>(micros * kTimerHz / (kTickDivisor * 1000000));
}

class BiosClock : public TickSource {
 public:
  std::uint32_t Now() override;

 private:
  using Clock = std::chrono::system_clock;
  void Rebase(Clock::time_point now);

  // Local midnight as seen from the current local hour, and the span in which
  // that holds. A daylight-saving change or a new day can only happen at a
  // full local hour, so one time-zone look-up an hour is enough; the common
  // path is one clock read and a multiply.
  Clock::time_point midnight_{};
  Clock::time_point validFrom_{};
  Clock::time_point validUntil_{};
};

}  // namespace capture
