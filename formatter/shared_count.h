// A count that only grows and that another thread waits to reach. Reading
// and raising it take no lock; a raise takes the lock and wakes only when a
// thread is asleep on it, so handing on work costs next to nothing while
// both sides keep up. A thread that must wait sleeps at once: looking again
// and again would only take the processor from the threads doing the work.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace pellucor {

class SharedCount {
 public:
  std::size_t Value() const { return value_.load(std::memory_order_acquire); }

  void Raise(std::size_t to) {
    value_.store(to);
    Wake();
  }
  // No more raises: a wait for a count not reached ends.
  void Close() {
    closed_.store(true);
    Wake();
  }
  // Waits until the count reaches n (true) or is closed below it (false).
  // One thread at a time waits on a count.
  bool WaitFor(std::size_t n) {
    if (Value() >= n) return true;
    std::unique_lock lock(mutex_);
    // Counted before the count is looked at again, and the raise looks at
    // the sleepers after it stores: one of the two sees the other.
    sleepers_.fetch_add(1);
    changed_.wait(lock, [&] { return value_.load() >= n || closed_.load(); });
    sleepers_.fetch_sub(1);
    return value_.load() >= n;
  }

 private:
  void Wake() {
    if (sleepers_.load() == 0) return;
    // Taking the lock waits for a sleeper between its look and its sleep.
    { std::lock_guard lock(mutex_); }
    changed_.notify_all();
  }

  std::atomic<std::size_t> value_{0};
  std::atomic<bool> closed_{false};
  std::atomic<int> sleepers_{0};
  std::mutex mutex_;
  std::condition_variable changed_;
};

}  // namespace pellucor
