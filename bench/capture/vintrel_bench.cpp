// VINTREL's cost per record once the pool is full, so that every call also
// drops the oldest records to make room: the steady state of a long trace.
// Beside it, its peers in the same run: the stamp alone, a precise clock
// read, and a plain ring of the pool's size behind a lock; and the two
// timed in turn with their ratio (--benchmark_filter=Beside for it alone).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "bios_clock.h"
#include "record_pool.h"
#include "trace_queue.h"

namespace {

void BM_VintrelWithPoolFull(benchmark::State& state) {
  const auto length = static_cast<std::uint16_t>(state.range(0));
  capture::BiosClock clock;  // the stamp the library really takes
  auto queue = std::make_unique<capture::TraceQueue>(clock);
  std::vector<std::uint8_t> data(length, 0x5A);
  for (int i = 0; i < 2000; ++i) queue->Vintrel(1, length, data.data());
  for (auto _ : state) {
    queue->Vintrel(2, length, data.data());
    benchmark::DoNotOptimize(queue->pTraceTail);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(state.iterations() * length);
  state.counters["queued"] = queue->nTraceCount;
}
BENCHMARK(BM_VintrelWithPoolFull)->Arg(64)->Arg(512);

void BM_TickStamp(benchmark::State& state) {
  capture::BiosClock clock;
  for (auto _ : state) benchmark::DoNotOptimize(clock.Now());
}
BENCHMARK(BM_TickStamp);

void BM_PreciseClockRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(std::chrono::system_clock::now());
}
BENCHMARK(BM_PreciseClockRead);

// The least a bounded trace can cost: a ring of the pool's size, the oldest
// bytes overwritten, behind a lock, with or without the stamp.
class Ring {
 public:
  void Put(std::uint32_t stamp, const std::uint8_t* data, std::size_t n) {
    std::lock_guard<std::mutex> hold(lock_);
    std::uint8_t header[8];
    std::memcpy(header, &stamp, 4);
    std::memcpy(header + 4, &n, 4);
    Copy(header, sizeof header);
    Copy(data, n);
  }

 private:
  void Copy(const std::uint8_t* from, std::size_t n) {
    const std::size_t first = n < sizeof bytes_ - at_ ? n : sizeof bytes_ - at_;
    std::memcpy(bytes_ + at_, from, first);
    std::memcpy(bytes_, from + first, n - first);
    at_ = (at_ + n) % sizeof bytes_;
  }
  std::mutex lock_;
  std::uint8_t bytes_[capture::RecordPool::kArenaSize];
  std::size_t at_ = 0;
};

void BM_RingWithLock(benchmark::State& state) {
  const bool stamp = state.range(0);
  capture::BiosClock clock;
  auto ring = std::make_unique<Ring>();
  std::vector<std::uint8_t> data(64, 0x5A);
  for (auto _ : state) {
    ring->Put(stamp ? clock.Now() : 0, data.data(), data.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RingWithLock)->ArgName("stamp")->Arg(0)->Arg(1);

// VINTREL and the locked ring with its stamp in turn, a thousand records of
// 64 bytes each at a time, timed by the thread's own processor clock (a busy
// machine's other work does not count): the counters give the cost of a
// record in each and VINTREL's as a multiple of the ring's.
void BM_VintrelBesideLockedRing(benchmark::State& state) {
  constexpr int kBurst = 1000;
  capture::BiosClock clock;
  auto queue = std::make_unique<capture::TraceQueue>(clock);
  auto ring = std::make_unique<Ring>();
  std::vector<std::uint8_t> data(64, 0x5A);
  for (int i = 0; i < 2000; ++i) queue->Vintrel(1, 64, data.data());
  auto cpuNow = [] {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
  };
  long long vintrel = 0, locked = 0;
  for (auto _ : state) {
    const long long t0 = cpuNow();
    for (int i = 0; i < kBurst; ++i) queue->Vintrel(2, 64, data.data());
    benchmark::DoNotOptimize(queue->pTraceTail);
    const long long t1 = cpuNow();
    for (int i = 0; i < kBurst; ++i) ring->Put(clock.Now(), data.data(), data.size());
    benchmark::ClobberMemory();
    locked += cpuNow() - t1;
    vintrel += t1 - t0;
  }
  const double records = static_cast<double>(state.iterations()) * kBurst;
  state.counters["vintrel_ns"] = static_cast<double>(vintrel) / records;
  state.counters["ring_ns"] = static_cast<double>(locked) / records;
  state.counters["ratio"] = static_cast<double>(vintrel) / static_cast<double>(locked);
}
double Least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double Greatest(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
BENCHMARK(BM_VintrelBesideLockedRing)
    ->Repetitions(5)
    ->ComputeStatistics("min", Least)
    ->ComputeStatistics("max", Greatest);

}  // namespace
