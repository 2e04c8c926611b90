// A dump file of any bytes formats, and exports as a capture file, without
// a crash or a read past its data; any bytes as one PIU record's data make a
// frame within them.
#include <cstdint>

#include "format_trace.h"
#include "pcap_export.h"

namespace {
class DiscardOutput : public pellucor::LineOutput {
 protected:
  bool Store(const char*, std::size_t) override { return true; }
};
class DiscardPcap : public pellucor::PcapWriter {
 protected:
  bool Store(const std::uint8_t*, std::size_t) override { return true; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pellucor::MemoryInput in(data, size);
  DiscardOutput out;
  pellucor::FormatTrace(in, out, pellucor::HeaderDate{"12/22/26", "10:00:00"});

  pellucor::MemoryInput again(data, size);
  DiscardPcap pcap;
  pellucor::ExportPcap(again, pcap, pellucor::RecordClock::StartingOn({2026, 12, 22}));

  // The fuzzer's bytes lie in a block of exactly their size.
  if (size <= 0xFFFF) {
    pellucor::TraceRecord rec;
    rec.length = static_cast<std::uint16_t>(size);
    rec.data = size ? data : nullptr;
    const pellucor::PiuFrame f = pellucor::MakePiuFrame(rec);
    if (f.ruSize && (f.ru < data || f.ru + f.ruSize > data + size)) __builtin_trap();
  }
  return 0;
}
