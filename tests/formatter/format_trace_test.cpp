// The record loop: header lines, the end of the dump, broken dumps and
// failed writes.
#include <gtest/gtest.h>

#include "format_trace.h"
#include "formatter_test_support.h"

namespace pellucor::test {
namespace {

// FormatTrace takes the date and time as ready text, so the header lines compared below do not
// depend on the clock.
const HeaderDate kDate{"03/09/24", "14:05:09"};

struct Formatted {
  FormatResult result;
  std::vector<std::string> lines;
};

// Runs one dump through its own input and output, so calls share nothing. Unlike Render, it calls
// no Flush before reading the text: FormatTrace has to have flushed by the time it returns.
Formatted Format(const std::vector<std::uint8_t>& dump, FormatProgress* progress = nullptr) {
  MemoryInput in(dump.data(), dump.size());
  StringOutput out;
  FormatResult result = FormatTrace(in, out, kDate, progress);
  return {result, SplitLines(out.Text())};
}

// The code stands at offset 16, so size must be at least 17; a smaller one would write past the
// vector.
std::vector<std::uint8_t> Vpl(std::uint8_t code, std::size_t size = 20) {
  std::vector<std::uint8_t> d(size, 0);
  d[16] = code;
  return d;
}

TEST(FormatTrace, EmptyDumpGivesTheTwoHeaderLines) {
  std::vector<std::uint8_t> dump = {0xFF};
  MemoryInput in(dump.data(), dump.size());
  StringOutput out;
  ASSERT_EQ(FormatTrace(in, out, kDate), FormatResult::kComplete);
  // The line feeds count as text within the 78 columns. The date line has 24 characters and two
  // line feeds, so 52 blanks follow before the CR LF.
  std::string banner = std::string("\n") + kBanner;
  std::string date = "\n Date: 03/09/24 14:05:09\n";
  banner.resize(78, ' ');
  date.resize(78, ' ');
  EXPECT_EQ(out.Text(), banner + "\r\n" + date + "\r\n");
  EXPECT_EQ(std::string(kBanner).substr(std::string(kBanner).size() - 7), "ver 1.0");
}

TEST(FormatTrace, EndsAtTheTrailerAnyOtherMarkerOrTheEndOfTheFile) {
  auto withTrailer = DumpBuilder().Record('S', 2, Vpl(0x0C)).Done();
  auto withoutTrailer = DumpBuilder().Record('S', 2, Vpl(0x0C)).Done(false);
  // The record behind the 'X' is well formed, so equal lines show that nothing after a foreign
  // marker is formatted.
  auto otherMarker = DumpBuilder().Record('S', 2, Vpl(0x0C)).Raw({'X'}).Record('R', 2, Vpl(1)).Done();
  auto expected = Format(withTrailer);
  EXPECT_EQ(expected.result, FormatResult::kComplete);
  // Two header lines and three for the VPL.
  EXPECT_EQ(expected.lines.size(), 5u);
  for (const auto& dump : {withoutTrailer, otherMarker}) {
    auto got = Format(dump);
    EXPECT_EQ(got.result, FormatResult::kComplete);
    EXPECT_EQ(got.lines, expected.lines);
  }
  // A loop that skipped unknown bytes would reach the 'R' here; only the header lines may appear.
  auto notAMarker = Format({0x00, 'R', 0, 0});
  EXPECT_EQ(notAMarker.lines.size(), 2u);
}

TEST(FormatTrace, DumpEndingInsideARecordKeepsTheRecordsBeforeIt) {
  // Each record takes 28 bytes, 8 of header and 20 of data. The cuts at 29, 33 and 55 therefore
  // leave 1, 5 and 27 bytes of the second record.
  auto whole = DumpBuilder().Record('S', 2, Vpl(0x0C)).Record('R', 2, Vpl(0x01)).Done(false);
  auto first = Format(DumpBuilder().Record('S', 2, Vpl(0x0C)).Done());
  // Cut inside the second record's header and inside its data.
  for (std::size_t cut : {std::size_t{28 + 1}, std::size_t{28 + 5}, whole.size() - 1}) {
    std::vector<std::uint8_t> dump(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    auto got = Format(dump);
    EXPECT_EQ(got.result, FormatResult::kTruncated) << cut;
    EXPECT_EQ(got.lines, first.lines) << cut;
  }
}

TEST(FormatTrace, RecordOfLengthZeroAndLengthsFromThirtyTwoKilobytes) {
  struct Seen : FormatProgress {
    std::vector<std::tuple<char, int, unsigned>> records;
    void OnRecord(char marker, std::uint8_t kind, std::uint16_t length) override {
      records.emplace_back(marker, kind, length);
    }
  } progress;
  // 40000 would be -25536 as a signed 16-bit number, so this record fails unless the length stays
  // unsigned all the way.
  auto big = Vpl(0x1B, 40000);
  auto got = Format(DumpBuilder().Record('R', 2, {}).Record('S', 2, big, 41).Record('R', 7, {1}).Done(), &progress);
  EXPECT_EQ(got.result, FormatResult::kComplete);
  EXPECT_EQ(progress.records, (std::vector<std::tuple<char, int, unsigned>>{
                                  {'R', 2, 0}, {'S', 2, 40000}, {'R', 7, 1}}));
  // 2 header lines; 3 for the empty VPL; 2 + 1250 for the big one; 1 for kind 7.
  ASSERT_EQ(got.lines.size(), 2u + 3u + 2u + 1250u + 1u);
  EXPECT_EQ(got.lines[3], "RET     TIME:00:00:00.00  VPL = SHORT RECORD");
  EXPECT_EQ(got.lines[6], "REQ     TIME:00:00:02.05  VPL = MC_SEND_DATA");
}

TEST(FormatTrace, EachRunStartsItsOwnTimeBase) {
  auto dump = DumpBuilder().Record('S', 2, Vpl(0x0C), 1000).Record('S', 2, Vpl(0x0C), 1041).Done();
  auto once = Format(dump);
  auto twice = Format(dump);
  EXPECT_EQ(once.lines, twice.lines);
  // Times count from the run's first record, so tick 1000 prints as zero.
  EXPECT_EQ(once.lines[3].substr(0, 24), "REQ     TIME:00:00:00.00");
}

// A stream that accepts a number of bytes and then fails.
class FailingOutput : public LineOutput {
 public:
  explicit FailingOutput(std::size_t accept) : LineOutput(4096), accept_(accept) {}
  std::size_t stored = 0;

 protected:
  // Takes a block whole or not at all: a refused block leaves stored unchanged.
  bool Store(const char*, std::size_t n) override {
    if (stored + n > accept_) return false;
    stored += n;
    return true;
  }

 private:
  std::size_t accept_;
};

TEST(FormatTrace, FailedWriteStopsTheLoop) {
  DumpBuilder builder;
  for (int i = 0; i < 1000; ++i) builder.Record('S', 2, Vpl(0x0C));
  auto dump = builder.Done();
  struct Count : FormatProgress {
    int records = 0;
    void OnRecord(char, std::uint8_t, std::uint16_t) override { ++records; }
  } progress;
  MemoryInput in(dump.data(), dump.size());
  FailingOutput out(0);
  EXPECT_EQ(FormatTrace(in, out, kDate, &progress), FormatResult::kWriteFailed);
  EXPECT_EQ(out.stored, 0u);
  // The loop stops at the first failed batch: a few blocks of lines, far
  // from all 1000 records.
  EXPECT_LT(progress.records, 120);

  // A failure noticed only by the last flush counts too.
  auto small = DumpBuilder().Record('S', 2, Vpl(0x0C)).Done();
  MemoryInput in2(small.data(), small.size());
  FailingOutput none(0);
  EXPECT_EQ(FormatTrace(in2, none, kDate), FormatResult::kWriteFailed);
}

TEST(FormatTrace, ReadErrorIsNotTheEndOfTheDump) {
  class Broken : public DumpInput {
   protected:
    std::size_t Fetch(std::uint8_t*, std::size_t) override {
      // A Fetch that only returned 0 would look like a dump without a trailer, which counts as
      // complete; Fail is what sets the two apart.
      Fail();
      return 0;
    }
  } in;
  StringOutput out;
  EXPECT_EQ(FormatTrace(in, out, kDate), FormatResult::kReadFailed);
}

}  // namespace
}  // namespace pellucor::test
