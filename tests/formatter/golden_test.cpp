// A dump written by the capture library from a set of records formats to
// the checked-in .FMT byte for byte. Set PELLUCOR_UPDATE_GOLDEN=1 to rewrite
// both files after a deliberate change.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "dump_writer.h"
#include "format_trace.h"
#include "formatter_test_support.h"
#include "golden_records.h"
#include "trace_queue.h"

namespace pellucor::test {
namespace {

const std::string kDir = std::string(TESSARIN_SOURCE_DIR) + "/tests/data/formatter/";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class ScriptedTicks : public capture::TickSource {
 public:
  std::uint32_t Now() override { return GoldenRecords()[next_++].ticks; }

 private:
  std::size_t next_ = 0;
};

class MemoryDump : public capture::DumpOutput {
 public:
  std::string bytes;
  bool Write(const std::uint8_t* b, std::size_t n) override {
    bytes.append(reinterpret_cast<const char*>(b), n);
    return true;
  }
};

TEST(Golden, CaptureWriterDumpFormatsToTheCheckedInFile) {
  ScriptedTicks ticks;
  capture::TraceQueue queue(ticks);
  for (const auto& r : GoldenRecords())
    queue.Vintrel(r.type, static_cast<std::uint16_t>(r.data.size()), r.data.data());
  MemoryDump dump;
  ASSERT_TRUE(capture::WriteDump(queue, dump));

  const bool update = std::getenv("PELLUCOR_UPDATE_GOLDEN") != nullptr;
  if (update) WriteFile(kDir + "golden.RAW", dump.bytes);
  ASSERT_EQ(dump.bytes, ReadFile(kDir + "golden.RAW"));

  // Formatted from the file, as the programs read it.
  std::FILE* raw = std::fopen((kDir + "golden.RAW").c_str(), "rb");
  ASSERT_NE(raw, nullptr);
  FileInput in(raw);
  StringOutput out;
  EXPECT_EQ(FormatTrace(in, out, kGoldenDate), FormatResult::kComplete);
  std::fclose(raw);
  if (update) WriteFile(kDir + "golden.FMT", out.Text());
  EXPECT_EQ(out.Text(), ReadFile(kDir + "golden.FMT"));
}

}  // namespace
}  // namespace pellucor::test
