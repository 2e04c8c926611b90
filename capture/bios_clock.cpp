/*
 * Ties the monotonic clock to the local time of day, so that a stamp seldom needs more than one
 * cheap read. When the base has run out, Now calls Rebase, which asks the readings for the time of
 * day and works out where local midnight lies on the monotonic clock.
 */
#include "bios_clock.h"

#include <chrono>
#include <ctime>

#if defined(__linux__)
#include <time.h>
#endif

#include "common/local_time.h"

namespace capture {

void BiosClock::Rebase(std::int64_t now) {
  std::int64_t intoDay = readings_.LocalMicrosOfDay();
  if (intoDay < 0) intoDay = 0;
  midnight_ = now - intoDay * 1000;
  basedAt_ = now;
  // At 10:59:30 the full hour is 30,000,000 microseconds off, sooner than the minute of
  // kRebaseEvery, so the next rebase is due in 30 seconds.
  const std::int64_t toHour = kMicrosPerHour - intoDay % kMicrosPerHour;
  rebaseAt_ = now + (toHour < kRebaseEvery ? toHour : kRebaseEvery) * 1000;
}

namespace {

std::int64_t MicrosOfDay(std::time_t seconds, std::int64_t micros) {
  // Uses the wall clock's fields, not the time elapsed since midnight: 03:00 counts as three hours
  // even on a day when daylight saving skipped one.
  const std::tm tm = common::LocalTime(seconds);
  return ((tm.tm_hour * 60LL + tm.tm_min) * 60 + tm.tm_sec) * 1'000'000 + micros;
}

#if defined(__linux__)
// The kernel's coarse clocks: a read of memory the timer interrupt updates,
// a few nanoseconds, in steps of a few milliseconds. Both move on together.
class CoarseReadings : public ClockReadings {
 public:
  std::int64_t MonotonicNanos() override {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
  }
  std::int64_t LocalMicrosOfDay() override {
    timespec ts;
    clock_gettime(CLOCK_REALTIME_COARSE, &ts);
    return MicrosOfDay(ts.tv_sec, ts.tv_nsec / 1000);
  }
};
#else
class CoarseReadings : public ClockReadings {
 public:
  std::int64_t MonotonicNanos() override {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
  }
  std::int64_t LocalMicrosOfDay() override {
    using namespace std::chrono;
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return MicrosOfDay(static_cast<std::time_t>(micros / 1'000'000), micros % 1'000'000);
  }
};
#endif

}  // namespace

ClockReadings& SystemReadings() {
  static CoarseReadings readings;
  return readings;
}

}  // namespace capture
