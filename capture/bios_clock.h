// The PC timer tick count, rebuilt from the system's clocks: the timer chip
// runs at 1193180 Hz and the count advances every 65536 periods (about 18.2
// times a second), starting from 0 at local midnight. The formatter turns
// these counts back into times of day, so only the rate and the origin matter.
#pragma once

#include <cstdint>

#include "tick_source.h"

namespace capture {

constexpr std::uint64_t kTimerHz = 1193180;
constexpr std::uint64_t kTickDivisor = 65536;
constexpr std::int64_t kMicrosPerDay = 86'400'000'000;

// Ticks after midnight for a time of day in microseconds.
constexpr std::uint32_t TicksForMicros(std::uint64_t micros) {
  return static_cast<std::uint32_t>(micros * kTimerHz / (kTickDivisor * 1000000));
}

// What the count is rebuilt from.
class ClockReadings {
 public:
  virtual ~ClockReadings() = default;
  // Nanoseconds from any fixed origin; never steps back and is cheap to read.
  // It may be coarse, as long as it moves on in steps far below a tick.
  virtual std::int64_t MonotonicNanos() = 0;
  // The local time of day now, in microseconds after local midnight, on the
  // same footing as MonotonicNanos (just as coarse, if that one is).
  virtual std::int64_t LocalMicrosOfDay() = 0;
};

// The system's own: a coarse monotonic clock and the C library's local time.
ClockReadings& SystemReadings();

// Every stamp is one cheap monotonic read. The local midnight in monotonic
// terms is taken from the local time once and again at every full local
// hour (a new day, or a daylight-saving change, begins only there) and at
// least once a minute (a changed time zone or a set clock shows within it).
class BiosClock : public TickSource {
 public:
  static constexpr std::int64_t kRebaseEvery = 60'000'000;  // microseconds
  static constexpr std::int64_t kMicrosPerHour = 3'600'000'000;

  BiosClock() : BiosClock(SystemReadings()) {}
  explicit BiosClock(ClockReadings& readings) : readings_(readings) {}

  std::uint32_t Now() override {
    const std::int64_t now = readings_.MonotonicNanos();
    // A coarse clock gives the same reading many times over: so does the count.
    if (now == lastRead_) return lastTicks_;
    if (now >= rebaseAt_ || now < basedAt_) Rebase(now);
    lastRead_ = now;
    lastTicks_ = TicksAfterMidnight(now - midnight_);
    return lastTicks_;
  }

 private:
  static constexpr std::uint32_t kTicksPerDay = TicksForMicros(kMicrosPerDay);

  void Rebase(std::int64_t now);
  static std::uint32_t TicksAfterMidnight(std::int64_t nanos) {
    if (nanos <= 0) return 0;
    // The BIOS count goes from its last value of the day straight to 0.
    const std::uint32_t ticks = TicksForMicros(static_cast<std::uint64_t>(nanos) / 1000);
    return ticks < kTicksPerDay ? ticks : kTicksPerDay - 1;
  }

  // All in nanoseconds on the monotonic clock.
  ClockReadings& readings_;
  std::int64_t midnight_ = 0;  // local midnight
  std::int64_t basedAt_ = 0;
  std::int64_t rebaseAt_ = 0;  // the first read that takes the local time again
  std::int64_t lastRead_ = -1;
  std::uint32_t lastTicks_ = 0;
};

}  // namespace capture
