// A dump file of any bytes formats without a crash or a read past its data.
#include <cstdint>

#include "format_trace.h"

namespace {
class DiscardOutput : public pellucor::LineOutput {
 protected:
  bool Store(const char*, std::size_t) override { return true; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pellucor::MemoryInput in(data, size);
  DiscardOutput out;
  pellucor::FormatTrace(in, out, pellucor::HeaderDate{"12/22/26", "10:00:00"});
  return 0;
}
