// Elapsed time of a record since the first record stamped in the dump.
#pragma once

#include <cstdint>

namespace pellucor {

// The tick counter restarts at midnight after this many ticks.
constexpr std::uint32_t kTicksPerDay = 0x1800B0;
// A tick is counted as 50 ms, which keeps hundredths a multiple of 5.
constexpr std::uint32_t kMsPerTick = 50;

struct ElapsedTime {
  std::uint32_t hours = 0;
  std::uint8_t minutes = 0;
  std::uint8_t seconds = 0;
  std::uint8_t hundredths = 0;
};

// The tick count of a record from its two words.
constexpr std::uint32_t TickCount(std::uint16_t tickLow, std::uint16_t tickHigh) {
  return (std::uint32_t{tickHigh} << 16) | tickLow;
}

// Converts a tick difference to hours, minutes, seconds and hundredths.
ElapsedTime TicksToElapsed(std::uint32_t ticks);

class TimeBase {
 public:
  TimeBase() = default;
  // A base already known, as when a dump is formatted in pieces: every call
  // gives the time since it.
  explicit TimeBase(std::uint32_t base) : first_(false), base_(base) {}

  // The first call sets the base and gives 0; later calls the time since it,
  // always less than a day.
  ElapsedTime Stamp(std::uint16_t tickLow, std::uint16_t tickHigh);

 private:
  bool first_ = true;
  std::uint32_t base_ = 0;
};

// Writes " TIME:hh:mm:ss.cc" into out, which must hold 24 characters, and
// returns the length: 17 for any time below 100 hours, so for every stamp.
int FormatTimeStamp(const ElapsedTime& t, char* out);

}  // namespace pellucor
