#include <gtest/gtest.h>

#include <ctime>

#include "bios_clock.h"

TEST(BiosClock, CountsAtTheTimerRate) {
  struct Case {
    std::uint64_t micros;
    std::uint32_t ticks;
  } cases[] = {
      {0, 0},
      {54'925, 0},          // just under one tick
      {54'926, 1},          // 65536 / 1193180 s
      {1'000'000, 18},      //
      {3'600'000'000, 65543},
      {86'400'000'000, 0x1800B0},  // the count a whole day reaches
  };
  for (auto c : cases) EXPECT_EQ(capture::TicksForMicros(c.micros), c.ticks) << c.micros;
}

// A monotonic clock the test moves, and a local time of day that follows it
// from a chosen start, wrapping at midnight, with a shift the test can set
// (a time zone changed, a clock set). Counts the local-time look-ups.
class SteppedReadings : public capture::ClockReadings {
 public:
  explicit SteppedReadings(std::int64_t startOfDay) : start_(startOfDay) {}
  std::int64_t MonotonicNanos() override { return mono_ * 1000; }
  std::int64_t LocalMicrosOfDay() override {
    ++lookUps;
    std::int64_t t = (start_ + (mono_ - kOrigin) + shift) % capture::kMicrosPerDay;
    return t < 0 ? t + capture::kMicrosPerDay : t;
  }
  void Advance(std::int64_t micros) { mono_ += micros; }
  std::int64_t shift = 0;
  int lookUps = 0;

 private:
  static constexpr std::int64_t kOrigin = 1'000'000'000;  // any will do
  std::int64_t start_;
  std::int64_t mono_ = kOrigin;
};

constexpr std::int64_t kHour = 3'600'000'000;

TEST(BiosClock, StampsChangeExactlyAtTheTickBoundaries) {
  SteppedReadings readings(0);
  capture::BiosClock clock(readings);
  struct Step {
    std::int64_t at;  // microseconds after midnight
    std::uint32_t ticks;
  } steps[] = {
      {0, 0}, {54'925, 0}, {54'926, 1}, {109'850, 1}, {109'851, 2}, {3'599'981'602, 65542}, {3'599'981'603, 65543},
  };
  std::int64_t at = 0;
  for (auto s : steps) {
    readings.Advance(s.at - at);
    at = s.at;
    EXPECT_EQ(clock.Now(), s.ticks) << s.at;
  }
}

TEST(BiosClock, RestartsAtMidnightAndLooksUpTheLocalTimeRarely) {
  const std::int64_t beforeMidnight = capture::kMicrosPerDay - 100'000;  // 23:59:59.90
  SteppedReadings readings(beforeMidnight);
  capture::BiosClock clock(readings);
  EXPECT_EQ(clock.Now(), capture::TicksForMicros(beforeMidnight));
  for (int i = 0; i < 1000; ++i) clock.Now();
  EXPECT_EQ(readings.lookUps, 1) << "stamps within a minute read only the monotonic clock";
  readings.Advance(99'999);  // 23:59:59.999999: still the day's last tick
  EXPECT_EQ(clock.Now(), 0x1800AFu);
  readings.Advance(1);  // midnight
  EXPECT_EQ(clock.Now(), 0u);
  readings.Advance(54'926);
  EXPECT_EQ(clock.Now(), 1u);
  // A clock running to midnight on a base taken before it never shows a count the day cannot reach.
  SteppedReadings late(beforeMidnight);
  capture::BiosClock stale(late);
  stale.Now();
  late.shift = -50'000;  // the local time set back after the base was taken
  late.Advance(99'999);
  EXPECT_EQ(stale.Now(), 0x1800AFu);
}

TEST(BiosClock, FollowsAChangedTimeZoneWithinAMinute) {
  SteppedReadings readings(10 * kHour + 15 * 60'000'000LL);  // 10:15
  capture::BiosClock clock(readings);
  clock.Now();
  readings.shift = kHour;  // the zone moves an hour on
  readings.Advance(capture::BiosClock::kRebaseEvery - 1);
  EXPECT_EQ(clock.Now(), capture::TicksForMicros(10 * kHour + 16 * 60'000'000LL - 1)) << "not looked up yet";
  readings.Advance(1);
  EXPECT_EQ(clock.Now(), capture::TicksForMicros(11 * kHour + 16 * 60'000'000LL));
}

// The count is the local time of day: compare with the C library's view of it.
TEST(BiosClock, CountsFromLocalMidnight) {
  capture::BiosClock clock;
  for (int attempt = 0; attempt < 3; ++attempt) {
    std::time_t before = std::time(nullptr);
    std::uint32_t ticks = clock.Now();
    std::time_t after = std::time(nullptr);
    if (before != after) continue;  // a second boundary between the reads
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &before);
#else
    localtime_r(&before, &tm);
#endif
    std::uint64_t second = tm.tm_hour * 3600ull + tm.tm_min * 60 + tm.tm_sec;
    EXPECT_GE(ticks, capture::TicksForMicros(second * 1'000'000));
    EXPECT_LE(ticks, capture::TicksForMicros((second + 1) * 1'000'000));
    EXPECT_LE(clock.Now() - ticks, 1u) << "successive stamps advance with time";
    return;
  }
  GTEST_SKIP() << "the seconds kept changing";
}
