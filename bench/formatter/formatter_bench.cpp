// Formatter throughput in input bytes a second, in memory and to a file.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench_dump.h"
#include "format_trace.h"
#include "pcap_export.h"

namespace {

// Built once, on the first call, and shared by the benchmarks, so their rates rest on the same 8
// MB of records. Each one calls it ahead of its timing loop, which keeps the building out of the
// measurement.
const std::vector<std::uint8_t>& Dump() {
  static const std::vector<std::uint8_t> dump = pellucor::bench::MakeBenchDump(8 << 20);
  return dump;
}

// Counts what arrives and keeps nothing, so only formatting is timed.
class NullOutput : public pellucor::LineOutput {
 protected:
  // Marking the length as used keeps the compiler from dropping the work behind it, and true
  // reports the write as done.
  bool Store(const char*, std::size_t n) override {
    benchmark::DoNotOptimize(n);
    return true;
  }
};

void BM_FormatToMemory(benchmark::State& state) {
  const auto& dump = Dump();
  for (auto _ : state) {
    pellucor::MemoryInput in(dump.data(), dump.size());
    NullOutput out;
    benchmark::DoNotOptimize(pellucor::FormatTrace(in, out, {"01/01/24", "00:00:00"}));
  }
  // Counts input bytes, not the text produced, so the rate can be set beside that of the pcap
  // export.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dump.size()));
}
BENCHMARK(BM_FormatToMemory)->Unit(benchmark::kMillisecond);

void BM_FormatFileToFile(benchmark::State& state) {
  const auto& dump = Dump();
  std::FILE* raw = std::tmpfile();
  std::fwrite(dump.data(), 1, dump.size(), raw);
  for (auto _ : state) {
    // Goes back to the first record for each turn; the first time, it also makes the switch from
    // writing to reading that a C stream needs.
    std::rewind(raw);
    std::FILE* fmt = std::tmpfile();
    pellucor::FileInput in(raw);
    pellucor::FileOutput out(fmt);
    benchmark::DoNotOptimize(pellucor::FormatTrace(in, out, {"01/01/24", "00:00:00"}));
    // Still inside the timed loop, so creating the output and flushing it at the close count too.
    // The temporary file is deleted once closed.
    std::fclose(fmt);
  }
  std::fclose(raw);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dump.size()));
}
BENCHMARK(BM_FormatFileToFile)->Unit(benchmark::kMillisecond);

// The same dump exported as a capture file, beside the text formatter.
class NullPcapOutput : public pellucor::PcapWriter {
 protected:
  bool Store(const std::uint8_t*, std::size_t n) override {
    benchmark::DoNotOptimize(n);
    return true;
  }
};

void BM_ExportPcapToMemory(benchmark::State& state) {
  const auto& dump = Dump();
  for (auto _ : state) {
    pellucor::MemoryInput in(dump.data(), dump.size());
    NullPcapOutput out;
    // A record's ticks give only a time of day, so the export has to be told the date to start on.
    benchmark::DoNotOptimize(pellucor::ExportPcap(in, out, pellucor::RecordClock::StartingOn({2024, 1, 1})));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dump.size()));
}
BENCHMARK(BM_ExportPcapToMemory)->Unit(benchmark::kMillisecond);

// Takes the same steps as BM_FormatFileToFile, with the input written once ahead of the loop, so
// the two differ only in the conversion and its writer.
void BM_ExportPcapFileToFile(benchmark::State& state) {
  const auto& dump = Dump();
  std::FILE* raw = std::tmpfile();
  std::fwrite(dump.data(), 1, dump.size(), raw);
  for (auto _ : state) {
    std::rewind(raw);
    std::FILE* pcap = std::tmpfile();
    pellucor::FileInput in(raw);
    pellucor::PcapFileWriter out(pcap);
    benchmark::DoNotOptimize(pellucor::ExportPcap(in, out, pellucor::RecordClock::StartingOn({2024, 1, 1})));
    std::fclose(pcap);
  }
  std::fclose(raw);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dump.size()));
}
BENCHMARK(BM_ExportPcapFileToFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
