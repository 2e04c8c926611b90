// Elapsed times from the first record's tick count.
#include <gtest/gtest.h>

#include "formatter_test_support.h"
#include "time_stamp.h"

namespace pellucor::test {
namespace {

std::string StampText(const ElapsedTime& t) {
  char buf[24];
  return std::string(buf, FormatTimeStamp(t, buf));
}

// The stamp of a record at `later` ticks after a first one at `base`.
std::string After(std::uint32_t base, std::uint32_t later) {
  TimeBase tb;
  tb.Stamp(base & 0xFFFF, base >> 16);
  return StampText(tb.Stamp(later & 0xFFFF, later >> 16));
}

TEST(TimeStamp, FirstRecordIsZeroWhateverItsCount) {
  TimeBase tb;
  EXPECT_EQ(StampText(tb.Stamp(0x1234, 0x0011)), " TIME:00:00:00.00");
}

TEST(TimeStamp, TicksCountFiftyMilliseconds) {
  struct Case {
    std::uint32_t base, later;
    const char* text;
  } cases[] = {
      {1000, 1000, " TIME:00:00:00.00"},
      {1000, 1041, " TIME:00:00:02.05"},
      {0, 65535, " TIME:00:54:36.75"},
      {0x00050000, 0x00050001, " TIME:00:00:00.05"},
      // Past one low-word period the high word keeps the time growing.
      {0x0000FFF0, 0x00010010, " TIME:00:00:01.60"},
      {0, 72000, " TIME:01:00:00.00"},
      // A smaller count: the counter restarted at midnight.
      {0x1800A0, 0x10, " TIME:00:00:01.60"},
      {0x100000, 0x100000 - 1, " TIME:21:50:51.95"},
      // Counts a day or more apart (not from our capture) count modulo a day.
      {0, kTicksPerDay, " TIME:00:00:00.00"},
      {0, kTicksPerDay + 1041, " TIME:00:00:52.05"},
      {0, 0xFFFFFFFF, " TIME:07:53:24.75"},
      {0xFFFFFFFF, 0, " TIME:00:00:00.05"},
  };
  for (const auto& c : cases) EXPECT_EQ(After(c.base, c.later), c.text) << c.base << " " << c.later;
}

TEST(TimeStamp, EveryStampIsSeventeenCharactersWhateverTheTicks) {
  const std::uint32_t ticks[] = {0,          1,          0xFFFF,     0x10000,    kTicksPerDay - 1, kTicksPerDay,
                                 kTicksPerDay + 1,       0x7FFFFFFF, 0x80000000, 0xFFFFFFFE,       0xFFFFFFFF};
  for (std::uint32_t base : ticks)
    for (std::uint32_t later : ticks) EXPECT_EQ(After(base, later).size(), 17u) << base << " " << later;
}

TEST(TimeStamp, HoursPastNinetyNineKeepAllTheirDigits) {
  ElapsedTime t = TicksToElapsed(0xFFFFFFFFu);
  EXPECT_EQ(StampText(t), " TIME:59652:19:24.75");
}

TEST(TimeStamp, EachContextKeepsItsOwnBase) {
  OwnedRecord first('R', 2, std::vector<std::uint8_t>(17, 0), 100);
  OwnedRecord second('R', 2, std::vector<std::uint8_t>(17, 0), 141);
  for (int run = 0; run < 2; ++run) {
    auto lines = Render([&](RenderContext& r) {
      r.AppendTimeStamp(first.rec);
      r.AppendTimeStamp(second.rec);
      r.WriteLine();
    });
    EXPECT_EQ(lines[0], " TIME:00:00:00.00 TIME:00:00:02.05");
  }
}

}  // namespace
}  // namespace pellucor::test
