// tracefeed [--tick N] RECORDS.txt OUT.RAW: runs the records of a text file
// through the capture library's queue and pool and writes its dump to OUT.RAW,
// with no dialog. Records are stamped with the time of day, or, with --tick,
// the queued ones with N, N+1, ... so that the dump is the same on every run.
// The records are read one at a time, so a file of any size needs no more
// memory than the pool; the dump appears only once it is complete.
// Exit code: 0 written, 1 the dump could not be written, 2 bad arguments or records.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "bios_clock.h"
#include "dump_file.h"
#include "common/output_file.h"
#include "record_text.h"
#include "tool_manual.h"
#include "common/standard_options.h"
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
  std::fputs(tool_manual::kUsage, stderr);
  return 2;
}

// A tick count: decimal, or hexadecimal after "0x"; nothing before or after
// the digits, no sign.
bool ParseTick(std::string_view text, std::uint32_t& tick) {
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  if (text.empty() || text[0] == '-' || text[0] == '+') return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), tick, base);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  if (auto answered = tools::AnswerStandardOption(argc, argv, "tracefeed", tool_manual::kHelp)) return *answered;
  int arg = 1;
  bool fixedTicks = false;
  std::uint32_t firstTick = 0;
  if (arg < argc && std::strcmp(argv[arg], "--tick") == 0) {
    if (arg + 1 >= argc) return Usage();
    if (!ParseTick(argv[arg + 1], firstTick)) {
      std::fprintf(stderr, "tracefeed: --tick takes a tick count from 0 to 4294967295, not \"%s\"\n", argv[arg + 1]);
      return 2;
    }
    fixedTicks = true;
    arg += 2;
  }
  if (argc - arg != 2) return Usage();
  const char* recordsPath = argv[arg];
  const char* outPath = argv[arg + 1];

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> records(std::fopen(recordsPath, "rb"), std::fclose);
  if (!records) {
    std::fprintf(stderr, "tracefeed: cannot open %s: %s\n", recordsPath, std::strerror(errno));
    return 2;
  }
  if (common::IsSameFile(records.get(), outPath)) {
    std::fprintf(stderr, "tracefeed: %s and %s are the same file; the records are left as they are\n", recordsPath,
                 outPath);
    return 2;
  }

  capture::BiosClock clock;
  CountingTicks counting(firstTick);
  capture::TickSource& ticks = fixedTicks ? static_cast<capture::TickSource&>(counting) : clock;
  // The queue carries the 40 KB pool: keep it off the stack.
  auto queue = std::make_unique<capture::TraceQueue>(ticks);
  tracefeed::RecordReader reader(records.get());
  std::size_t fed = 0;
  for (tracefeed::TextRecord r; reader.Next(r); ++fed)
    queue->Vintrel(r.type, static_cast<std::uint16_t>(r.data.size()), r.data.data());
  if (reader.errorLine() < 0) {
    std::fprintf(stderr, "tracefeed: cannot read %s: %s\n", recordsPath, reader.error().c_str());
    return 2;
  }
  if (!reader.Ok()) {
    std::fprintf(stderr, "tracefeed: %s: line %lld: %s\n", recordsPath, reader.errorLine(), reader.error().c_str());
    return 2;
  }
  records.reset();
  if (queue->nTraceCount < fed)
    std::fprintf(stderr, "tracefeed: the pool kept the newest %u of %zu records\n",
                 static_cast<unsigned>(queue->nTraceCount), fed);

  common::OutputFile out;
  if (!out.Open(outPath)) {
    std::fprintf(stderr, "tracefeed: cannot create %s: %s\n", outPath, std::strerror(errno));
    return 1;
  }
  if (!capture::DumpToStream(*queue, out.stream()) || !out.Commit()) {
    std::fprintf(stderr, "tracefeed: cannot write %s: %s\n", outPath, std::strerror(errno));
    return 1;
  }
  return 0;
}
