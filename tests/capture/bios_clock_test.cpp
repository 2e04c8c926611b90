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
