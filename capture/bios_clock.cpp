#include "bios_clock.h"

#include <ctime>

namespace capture {

namespace {

std::tm LocalTime(std::time_t t) {
  std::tm tm{};
#ifdef _WIN32
  localtime_s(&tm, &t);
#else
  localtime_r(&t, &tm);
#endif
  return tm;
}

}  // namespace

void BiosClock::Rebase(Clock::time_point now) {
  std::time_t t = Clock::to_time_t(now);
  std::tm tm = LocalTime(t);
  Clock::time_point second = Clock::from_time_t(t);
  long intoHour = tm.tm_min * 60L + tm.tm_sec;
  midnight_ = second - std::chrono::seconds(tm.tm_hour * 3600L + intoHour);
  validFrom_ = second;
  validUntil_ = second + std::chrono::seconds(3600 - intoHour);
}

std::uint32_t BiosClock::Now() {
  Clock::time_point now = Clock::now();
  if (now < validFrom_ || now >= validUntil_) Rebase(now);
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(now - midnight_).count();
  return TicksForMicros(micros > 0 ? static_cast<std::uint64_t>(micros) : 0);
}

}  // namespace capture
