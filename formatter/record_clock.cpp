#include "record_clock.h"

#include <charconv>
#include <chrono>

#include "common/local_time.h"
#include "time_stamp.h"

namespace pellucor {
namespace {

using namespace std::chrono;

constexpr std::int64_t kMicrosPerDay = 86'400'000'000;
constexpr std::int64_t kMicrosPerHour = 3'600'000'000;

std::int64_t DayNumber(const CivilDate& d) {
  return sys_days{year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)}}
      .time_since_epoch()
      .count();
}

// A count that goes back from the last quarter of a day to the first was
// restarted at midnight (the records on either side may be hours apart); a
// smaller step back is the clock set back, or the hour that the end of
// daylight saving time gives back, and the day stays.
bool RestartedAtMidnight(std::uint32_t before, std::uint32_t after) {
  return before >= kTicksPerDay - kTicksPerDay / 4 && after < kTicksPerDay / 4;
}

}  // namespace

std::optional<CivilDate> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  auto number = [&](std::size_t at, std::size_t n, int& value) {
    const char* end = text.data() + at + n;
    auto [p, ec] = std::from_chars(text.data() + at, end, value);
    return ec == std::errc{} && p == end && text[at] != '-' && text[at] != '+';
  };
  CivilDate d;
  if (!number(0, 4, d.year) || !number(5, 2, d.month) || !number(8, 2, d.day)) return std::nullopt;
  year_month_day ymd{year{d.year}, month{static_cast<unsigned>(d.month)}, day{static_cast<unsigned>(d.day)}};
  // Times of a classic capture file are unsigned 32-bit seconds since 1970.
  if (!ymd.ok() || d.year < 1970 || d.year > 2105) return std::nullopt;
  return d;
}

std::uint64_t TicksToMicroseconds(std::uint32_t ticks) {
  // A day's microseconds over its ticks, both divided by 80 so that the
  // product stays within 64 bits for any 32-bit count.
  static_assert(kMicrosPerDay % 80 == 0 && kTicksPerDay % 80 == 0);
  return std::uint64_t{ticks} * (kMicrosPerDay / 80) / (kTicksPerDay / 80);
}

RecordClock RecordClock::StartingOn(CivilDate firstDay) {
  RecordClock clock;
  clock.dayNumber_ = DayNumber(firstDay);
  return clock;
}

RecordClock RecordClock::WrittenAt(std::time_t written) {
  RecordClock clock;
  clock.written_ = written;
  return clock;
}

std::int64_t RecordClock::Time(std::uint32_t ticks) {
  const auto micros = static_cast<std::int64_t>(TicksToMicroseconds(ticks));
  if (first_) {
    first_ = false;
    if (written_) {
      std::tm w = common::LocalTime(*written_);
      dayNumber_ = DayNumber({w.tm_year + 1900, w.tm_mon + 1, w.tm_mday});
      const std::int64_t writtenMicros = (w.tm_hour * 3600 + w.tm_min * 60 + w.tm_sec) * std::int64_t{1'000'000};
      if (micros % kMicrosPerDay > writtenMicros) --dayNumber_;
    }
  } else if (ticks < lastTicks_ && RestartedAtMidnight(lastTicks_, ticks)) {
    ++dayNumber_;
  }
  lastTicks_ = ticks;
  // Counts past a day (which the clock never gives) run on into the next.
  const std::int64_t hour = dayNumber_ * 24 + micros / kMicrosPerHour;
  return LocalToUtc(hour) * 1'000'000 + micros % kMicrosPerHour;
}

// Local hours map to UTC through the time zone; one conversion an hour of
// capture keeps daylight saving right at little cost.
std::int64_t RecordClock::LocalToUtc(std::int64_t hour) {
  if (hour != cachedHour_) {
    const year_month_day ymd{sys_days{days{hour / 24}}};
    std::tm local{};
    local.tm_year = static_cast<int>(ymd.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    local.tm_hour = static_cast<int>(hour % 24);
    local.tm_isdst = -1;
    cachedHour_ = hour;
    cachedHourStart_ = static_cast<std::int64_t>(std::mktime(&local));
  }
  return cachedHourStart_;
}

}  // namespace pellucor
