// The blank separator line, the header prefixes and the line writer.
#include <gtest/gtest.h>

#include "formatter_test_support.h"
#include "render_record.h"

namespace pellucor::test {
namespace {

// A row pairs a record's kind, marker and byte 16 with the prefix expected for that combination.
struct PrefixCase {
  std::uint8_t kind;
  char marker;
  std::uint8_t byte16;  // the PIU flags byte
  const char* prefix;
};

// Byte 16 matters for kind 0 alone, where bit 0x20 replaces the direction prefix with "<=I=>  ".
// 0xDF has all bits but that one, so the 'S' row falls back to "<=S==  ". Kinds 1 and 2 keep their
// own prefix even with 0x20 set.
TEST(RenderRecord, PrefixByKindMarkerAndInterNodeFlag) {
  const PrefixCase cases[] = {
      {0, 'R', 0x00, "==R=>  "}, {0, 'S', 0x00, "<=S==  "}, {0, 'R', 0x20, "<=I=>  "},
      {0, 'S', 0xFF, "<=I=>  "}, {0, 'S', 0xDF, "<=S==  "}, {1, 'R', 0x20, "TO WS  "},
      {1, 'S', 0x00, "FM WS  "}, {2, 'R', 0x20, "RET    "}, {2, 'S', 0x00, "REQ    "},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> data(64, 0);
    data[16] = c.byte16;
    OwnedRecord r(c.marker, c.kind, data);
    EXPECT_EQ(RecordPrefix(r.rec), c.prefix) << int(c.kind) << c.marker << int(c.byte16);
  }
}

TEST(RenderRecord, RecordWithoutFlagsByteTakesTheDirectionPrefix) {
  OwnedRecord noData('R', 0, {});
  // Sixteen bytes end at index 15, so there is no byte 16 to test. The 0x20 fill would give the
  // inter-node prefix if a byte before it were taken for the flags.
  OwnedRecord sixteen('S', 0, std::vector<std::uint8_t>(16, 0x20));
  EXPECT_EQ(RecordPrefix(noData.rec), "==R=>  ");
  EXPECT_EQ(RecordPrefix(sixteen.rec), "<=S==  ");
}

TEST(RenderRecord, EveryRecordStartsWithABlankLine) {
  std::vector<std::uint8_t> vpl(20, 0);
  vpl[16] = 0x0C;
  OwnedRecord r('S', 2, vpl);
  auto lines = Render([&](RenderContext& ctx) { RenderRecord(ctx, r.rec); });
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "REQ     TIME:00:00:00.00  VPL = SEND_DATA");
}

TEST(RenderRecord, VplHeaderLineIsPaddedToSeventyEightAndEndsInCrLf) {
  std::vector<std::uint8_t> vpl(17, 0);
  vpl[16] = 0x0C;
  OwnedRecord r('S', 2, vpl);
  StringOutput out;
  RenderContext ctx(out);
  RenderRecord(ctx, r.rec);
  out.Flush();
  std::string text = "REQ     TIME:00:00:00.00  VPL = SEND_DATA";
  text.resize(78, ' ');
  // A written line takes 80 bytes, 78 columns plus CR LF. The blank line therefore fills bytes 0
  // to 79 and the header line starts at 80.
  EXPECT_EQ(out.Text().substr(80, 80), text + "\r\n");
}

TEST(RenderRecord, UnknownKindGivesOnlyTheBlankLineAndLeavesTheTimeBase) {
  OwnedRecord odd('R', 3, Counting(20), 500);
  std::vector<std::uint8_t> vpl(20, 0);
  OwnedRecord later('R', 2, vpl, 541);
  OwnedRecord first('R', 2, vpl, 500);
  auto lines = Render([&](RenderContext& ctx) {
    RenderRecord(ctx, odd.rec);
    RenderRecord(ctx, first.rec);
    RenderRecord(ctx, later.rec);
  });
  // One blank line comes from the unknown kind, then three lines from each of the two later
  // records, which puts their headers at 2 and 5. The second is 541 - 500 = 41 ticks of 50 ms
  // after the first, hence 2.05 seconds.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].substr(0, 24), "RET     TIME:00:00:00.00");
  EXPECT_EQ(lines[5].substr(0, 24), "RET     TIME:00:00:02.05");
}

TEST(WriteLine, PadsShortLinesAndCutsLongOnesToSeventyEight) {
  const std::string exact(78, 'x');
  const std::string longer = std::string(78, 'y') + "abc";
  StringOutput out;
  RenderContext r(out);
  r.Start(exact);
  r.WriteLine();
  r.Start(longer);
  r.WriteLine();
  r.Start("ab");
  r.WriteLine();
  // After a write the line is empty again.
  r.WriteLine();
  out.Flush();
  EXPECT_EQ(out.Text(), exact + "\r\n" + std::string(78, 'y') + "\r\n" + "ab" + std::string(76, ' ') +
                            "\r\n" + std::string(78, ' ') + "\r\n");
}

}  // namespace
}  // namespace pellucor::test
