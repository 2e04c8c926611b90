// VINTREL's cost per record once the pool is full, so that every call also
// drops the oldest records to make room: the steady state of a long trace.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bios_clock.h"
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

}  // namespace
