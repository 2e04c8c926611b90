// tracefeed [--tick N] RECORDS.txt OUT.RAW: runs the records of a text file
// through the capture library's queue and pool and writes its dump to OUT.RAW,
// with no dialog. Records are stamped with the time of day, or, with --tick,
// the queued ones with N, N+1, ... so that the dump is the same on every run.
// Exit code: 0 written, 1 the dump could not be written, 2 bad arguments or records.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "bios_clock.h"
#include "dump_file.h"
#include "record_text.h"
#include "trace_queue.h"

namespace {

class CountingTicks : public capture::TickSource {
 public:
  explicit CountingTicks(std::uint32_t first) : next_(first) {}
  std::uint32_t Now() override { return next_++; }

 private:
  std::uint32_t next_;
};

int Usage() {
  std::fprintf(stderr, "usage: tracefeed [--tick N] RECORDS.txt OUT.RAW\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int arg = 1;
  bool fixedTicks = false;
  std::uint32_t firstTick = 0;
  if (arg < argc && std::strcmp(argv[arg], "--tick") == 0) {
    if (arg + 1 >= argc) return Usage();
    char* end = nullptr;
    errno = 0;
    unsigned long long v = std::strtoull(argv[arg + 1], &end, 0);
    if (errno || *end || end == argv[arg + 1] || v > 0xFFFFFFFFull) return Usage();
    fixedTicks = true;
    firstTick = static_cast<std::uint32_t>(v);
    arg += 2;
  }
  if (argc - arg != 2) return Usage();
  const char* recordsPath = argv[arg];
  const char* outPath = argv[arg + 1];

  tracefeed::RecordList list = tracefeed::ReadRecordsFile(recordsPath);
  if (!list.Ok()) {
    std::fprintf(stderr, "tracefeed: %s: line %d: %s\n", recordsPath, list.errorLine, list.error.c_str());
    return 2;
  }
  capture::BiosClock clock;
  CountingTicks counting(firstTick);
  capture::TickSource& ticks = fixedTicks ? static_cast<capture::TickSource&>(counting) : clock;
  // The queue carries the 40 KB pool: keep it off the stack.
  auto queue = std::make_unique<capture::TraceQueue>(ticks);
  for (const auto& r : list.records)
    queue->Vintrel(r.type, static_cast<std::uint16_t>(r.data.size()), r.data.data());
  if (queue->nTraceCount < list.records.size())
    std::fprintf(stderr, "tracefeed: the pool kept the newest %u of %zu records\n",
                 static_cast<unsigned>(queue->nTraceCount), list.records.size());
  if (!capture::DumpToFile(*queue, outPath)) {
    std::fprintf(stderr, "tracefeed: cannot write %s\n", outPath);
    return 1;
  }
  return 0;
}
