/*
 * Implements SteadyClock with the standard library's monotonic clock and thread sleep.
 */
#include "clock.h"

#include <thread>

namespace cobbret {

TimePoint SteadyClock::Now() { return std::chrono::steady_clock::now(); }

void SteadyClock::SleepUntil(TimePoint t) { std::this_thread::sleep_until(t); }

}  // namespace cobbret
