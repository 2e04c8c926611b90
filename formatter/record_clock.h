// Wall-clock times of dump records. A record's tick count is the BIOS timer
// count since local midnight (0x1800B0 ticks a day); the day comes from
// outside the dump, and a restart of the count, from late in a day to
// early in one, is the next midnight.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string_view>

namespace pellucor {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
};

// "YYYY-MM-DD", a date that exists, from 1970 to 2105; nothing otherwise.
std::optional<CivilDate> ParseIsoDate(std::string_view text);

// Microseconds since local midnight for a tick count.
std::uint64_t TicksToMicroseconds(std::uint32_t ticks);

class RecordClock {
 public:
  // The first record was captured on firstDay.
  static RecordClock StartingOn(CivilDate firstDay);
  // The dump was written at the given moment, after its records: the first
  // record's day is that day, or the day before when its time of day is later
  // than the moment's (the capture ran over midnight).
  static RecordClock WrittenAt(std::time_t written);

  // Microseconds since the epoch (UTC) of the next record of the dump; every
  // record is to be passed, in order, so that each midnight is seen.
  std::int64_t Time(std::uint32_t ticks);

 private:
  RecordClock() = default;
  std::int64_t LocalToUtc(std::int64_t hour);

  bool first_ = true;
  std::optional<std::time_t> written_;
  std::int64_t dayNumber_ = 0;  // days since 1970-01-01 of the current record
  std::uint32_t lastTicks_ = 0;
  // The last local hour converted: days * 24 + hour, and its start in UTC seconds.
  std::int64_t cachedHour_ = -1;
  std::int64_t cachedHourStart_ = 0;
};

}  // namespace pellucor
