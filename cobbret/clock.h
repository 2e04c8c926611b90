// Time as the session library sees it. The demo host answers after a delay
// and wait functions sleep; tests replace the clock with one that moves only
// when asked, so timing behaviour is exact and instant.
#pragma once

#include <chrono>

namespace cobbret {

using Duration = std::chrono::milliseconds;
using TimePoint = std::chrono::steady_clock::time_point;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint Now() = 0;
  // Returns at or after t (at once when t has passed).
  virtual void SleepUntil(TimePoint t) = 0;
};

// The real monotonic clock.
class SteadyClock : public Clock {
 public:
  TimePoint Now() override;
  void SleepUntil(TimePoint t) override;
};

// A clock that stands still until it is advanced; sleeping advances it.
class ManualClock : public Clock {
 public:
  TimePoint Now() override { return now_; }
  void SleepUntil(TimePoint t) override {
    if (t > now_) now_ = t;
  }
  void Advance(Duration d) { now_ += d; }

 private:
  TimePoint now_{};
};

}  // namespace cobbret
