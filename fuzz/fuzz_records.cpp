// A records file of any text parses, queues and dumps without a crash;
// whatever the queue takes, the dump reads back as records and a trailer.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "dump_format.h"
#include "dump_writer.h"
#include "record_text.h"
#include "trace_queue.h"

namespace {
class CountingTicks : public capture::TickSource {
 public:
  std::uint32_t Now() override { return next_++; }

 private:
  std::uint32_t next_ = 0;
};

class MemoryDump : public capture::DumpOutput {
 public:
  bool Write(const std::uint8_t* bytes, std::size_t count) override {
    data.insert(data.end(), bytes, bytes + count);
    return true;
  }
  std::vector<std::uint8_t> data;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto list = tracefeed::ParseRecords(std::string_view(reinterpret_cast<const char*>(data), size));
  static CountingTicks ticks;
  static capture::TraceQueue queue(ticks);
  queue.Reset();
  for (const auto& r : list.records)
    queue.Vintrel(r.type, static_cast<std::uint16_t>(r.data.size()), r.data.data());
  MemoryDump out;
  if (!capture::WriteDump(queue, out)) std::abort();
  // Walk the dump as the formatter does: records, then the trailer last.
  std::size_t pos = 0;
  while (pos < out.data.size() && dump::IsMarker(out.data[pos])) {
    if (pos + dump::kRecordHeaderSize > out.data.size()) std::abort();
    pos += dump::kRecordHeaderSize + dump::GetU16(&out.data[pos + dump::kOffsetLength]);
  }
  if (pos + 1 != out.data.size() || out.data[pos] != dump::kTrailer) std::abort();
  return 0;
}
