// Queue element and verb parameter list records.
#include <gtest/gtest.h>

#include "formatter_test_support.h"
#include "render_record.h"

namespace pellucor::test {
namespace {

// Renders single QEL (kind 1) and VPL (kind 2) records from made-up bytes and compares the
// resulting lines with literal text. A rendered record is a blank line, a header line and then a
// hex dump of up to 32 bytes a line. The header's name comes from one code byte, at offset 8 for
// QEL and 16 for VPL, which WithCode() plants in counting data. A record too short to hold that
// byte is headed SHORT RECORD and still dumped.
std::vector<std::string> RenderOne(const OwnedRecord& r) {
  return Render([&](RenderContext& ctx) { RenderRecord(ctx, r.rec); });
}

// The position must lie below size, as the index is unchecked. The planted code stands out in the
// dump: WithCode(100, 8, 22) shows 16 where 08 would be.
std::vector<std::uint8_t> WithCode(std::size_t size, std::size_t at, std::uint8_t code) {
  auto data = Counting(size);
  data[at] = code;
  return data;
}

TEST(DecodeQel, NamesTheElementByByteEight) {
  // Codes 19 and 36 sit just outside the named 20 and 35, so an off-by-one in the name lookup
  // shows. Marker R gives "TO WS" and S gives "FM WS".
  struct Case {
    char marker;
    std::uint8_t code;
    const char* header;
  } cases[] = {
      {'R', 22, "TO WS   TIME:00:00:00.00  QEL = CONNECT"},
      {'S', 20, "FM WS   TIME:00:00:00.00  QEL = ALLOW INPUT"},
      {'S', 35, "FM WS   TIME:00:00:00.00  QEL = STATUS LINE"},
      {'R', 19, "TO WS   TIME:00:00:00.00  QEL = UNKNOWN"},
      {'R', 36, "TO WS   TIME:00:00:00.00  QEL = UNKNOWN"},
  };
  for (const auto& c : cases) {
    auto lines = RenderOne(OwnedRecord(c.marker, 1, WithCode(48, 8, c.code)));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], c.header);
  }
}

TEST(DecodeQel, DumpsTheFirstFortyEightBytesOnTwoLines) {
  // Builds the context by hand because the raw text is needed: the split lines no longer carry the
  // trailing blanks checked below.
  StringOutput out;
  RenderContext ctx(out);
  OwnedRecord r('R', 1, WithCode(100, 8, 22));
  RenderRecord(ctx, r.rec);
  out.Flush();
  auto lines = SplitLines(out.Text());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "     00010203 04050607 16090A0B 0C0D0E0F 10111213 14151617 18191A1B 1C1D1E1F");
  // 5 blanks of indent, 8 groups of 8 digits and 7 blanks between them make 76.
  EXPECT_EQ(lines[2].size(), 76u);
  // Four groups each followed by a blank: 41 characters before the padding.
  EXPECT_EQ(out.Text().substr(240, 41), "     20212223 24252627 28292A2B 2C2D2E2F ");
  EXPECT_EQ(lines[3].size(), 40u);
}

TEST(DecodeQel, ShortRecordsShowWhatTheyHave) {
  auto named = RenderOne(OwnedRecord('R', 1, WithCode(12, 8, 29)));
  ASSERT_EQ(named.size(), 3u);
  EXPECT_EQ(named[1], "TO WS   TIME:00:00:00.00  QEL = PUT DATA");
  EXPECT_EQ(named[2], "     00010203 04050607 1D090A0B");

  // Eight bytes end at offset 7, one short of the code byte, so this is the longest record without
  // a name.
  auto noCode = RenderOne(OwnedRecord('S', 1, Counting(8)));
  ASSERT_EQ(noCode.size(), 3u);
  EXPECT_EQ(noCode[1], "FM WS   TIME:00:00:00.00  QEL = SHORT RECORD");
  EXPECT_EQ(noCode[2], "     00010203 04050607");

  // Even with no data a dump line is written, and it is empty, so the record still has three
  // lines.
  auto empty = RenderOne(OwnedRecord('S', 1, {}));
  EXPECT_EQ(empty, (std::vector<std::string>{"", "FM WS   TIME:00:00:00.00  QEL = SHORT RECORD", ""}));
}

TEST(DecodeVpl, NamesTheVerbByByteSixteen) {
  // Code 0x0F lies between named codes and 0x64 above them, so both a gap and the far side give
  // UNKNOWN. Here marker S gives "REQ" and R gives "RET".
  struct Case {
    char marker;
    std::uint8_t code;
    const char* header;
  } cases[] = {
      {'S', 0x0C, "REQ     TIME:00:00:00.00  VPL = SEND_DATA"},
      {'R', 0x17, "RET     TIME:00:00:00.00  VPL = MC_PREPARE_TO_RECEIVE"},
      {'R', 0x61, "RET     TIME:00:00:00.00  VPL = TRACE_MESSAGES"},
      {'S', 0x0F, "REQ     TIME:00:00:00.00  VPL = UNKNOWN"},
      {'S', 0x64, "REQ     TIME:00:00:00.00  VPL = UNKNOWN"},
  };
  for (const auto& c : cases) EXPECT_EQ(RenderOne(OwnedRecord(c.marker, 2, WithCode(32, 16, c.code)))[1], c.header);
}

TEST(DecodeVpl, DumpsEveryByteThirtyTwoALine) {
  auto forty = RenderOne(OwnedRecord('S', 2, WithCode(40, 16, 0x0C)));
  ASSERT_EQ(forty.size(), 4u);
  EXPECT_EQ(forty[2], "     00010203 04050607 08090A0B 0C0D0E0F 0C111213 14151617 18191A1B 1C1D1E1F");
  EXPECT_EQ(forty[3], "     20212223 24252627");
  // An exact multiple of 32 must not add an empty dump line: blank, header and one full line make
  // 3.
  auto thirtyTwo = RenderOne(OwnedRecord('S', 2, WithCode(32, 16, 0x0C)));
  EXPECT_EQ(thirtyTwo.size(), 3u);
}

TEST(DecodeVpl, ShortRecordsShowWhatTheyHave) {
  // Sixteen bytes end at offset 15, just before the verb code, so the header has no name while all
  // the bytes are dumped.
  auto shortOne = RenderOne(OwnedRecord('R', 2, Counting(16)));
  EXPECT_EQ(shortOne, (std::vector<std::string>{"", "RET     TIME:00:00:00.00  VPL = SHORT RECORD",
                                                "     00010203 04050607 08090A0B 0C0D0E0F"}));
  auto empty = RenderOne(OwnedRecord('R', 2, {}));
  EXPECT_EQ(empty, (std::vector<std::string>{"", "RET     TIME:00:00:00.00  VPL = SHORT RECORD", ""}));
}

}  // namespace
}  // namespace pellucor::test
