#include "local_clock.h"

#include <windows.h>

#include "bios_clock.h"

namespace vintrel {

std::uint32_t LocalClock::Now() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  std::uint64_t ms = ((t.wHour * 60ull + t.wMinute) * 60 + t.wSecond) * 1000 + t.wMilliseconds;
  return capture::TicksForMicros(ms * 1000);
}

}  // namespace vintrel
