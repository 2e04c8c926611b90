#include "time_stamp.h"

#include <array>
#include <cstring>

namespace pellucor {

ElapsedTime TicksToElapsed(std::uint32_t ticks) {
  std::uint64_t ms = std::uint64_t{ticks} * kMsPerTick;
  std::uint64_t s = ms / 1000;
  ElapsedTime t;
  t.hundredths = static_cast<std::uint8_t>((ms % 1000) / 10);
  t.seconds = static_cast<std::uint8_t>(s % 60);
  t.minutes = static_cast<std::uint8_t>((s / 60) % 60);
  t.hours = static_cast<std::uint32_t>(s / 3600);
  return t;
}

ElapsedTime TimeBase::Stamp(std::uint16_t tickLow, std::uint16_t tickHigh) {
  const std::uint32_t now = TickCount(tickLow, tickHigh);
  if (first_) {
    first_ = false;
    base_ = now;
    return ElapsedTime{};
  }
  // Both words together, so the time keeps growing when the low word wraps;
  // a smaller count means the counter restarted at midnight. Counts a day
  // or more apart (not from one day of the BIOS clock) are taken modulo a
  // day as well, so the hours keep their two digits.
  std::uint32_t ticks = now - base_;
  if (now < base_ && base_ - now <= kTicksPerDay) ticks = now + kTicksPerDay - base_;
  ticks %= kTicksPerDay;
  return TicksToElapsed(ticks);
}

namespace {

struct TwoDigits {
  char text[2];
};
constexpr std::array<TwoDigits, 100> MakeTwoDigits() {
  std::array<TwoDigits, 100> table{};
  for (int i = 0; i < 100; ++i) table[i] = {{static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)}};
  return table;
}
constexpr std::array<TwoDigits, 100> kTwoDigits = MakeTwoDigits();

// At least two digits, as many as the value needs; two for every field of
// a stamp below 100 hours, so they come from the table.
char* PutNumber(std::uint32_t value, char* out) {
  if (value < 100) {
    std::memcpy(out, kTwoDigits[value].text, 2);
    return out + 2;
  }
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value);
  if (n < 2) digits[n++] = '0';
  while (n) *out++ = digits[--n];
  return out;
}
}  // namespace

int FormatTimeStamp(const ElapsedTime& t, char* out) {
  char* p = out;
  std::memcpy(p, " TIME:", 6);
  p = PutNumber(t.hours, p + 6);
  *p++ = ':';
  p = PutNumber(t.minutes, p);
  *p++ = ':';
  p = PutNumber(t.seconds, p);
  *p++ = '.';
  p = PutNumber(t.hundredths, p);
  return static_cast<int>(p - out);
}

}  // namespace pellucor
