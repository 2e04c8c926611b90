#include "local_clock.h"

#include <windows.h>

namespace vintrel {

// A read of memory the system updates at every timer interrupt.
std::int64_t LocalReadings::MonotonicNanos() { return static_cast<std::int64_t>(GetTickCount64()) * 1'000'000; }

std::int64_t LocalReadings::LocalMicrosOfDay() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return (((t.wHour * 60LL + t.wMinute) * 60 + t.wSecond) * 1000 + t.wMilliseconds) * 1000;
}

}  // namespace vintrel
