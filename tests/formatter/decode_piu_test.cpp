// Path information unit records: TH, segment, request-code and RU lines.
#include <gtest/gtest.h>

#include "formatter_test_support.h"
#include "piu_builder.h"
#include "render_record.h"

namespace pellucor::test {
namespace {

// Each rendered record opens with an empty line. It is checked and dropped here, so index 0 in the
// tests is the header line with direction and time.
std::vector<std::string> RenderPiu(const Piu& p, char marker = 'R') {
  OwnedRecord r(marker, 0, p.Bytes());
  auto lines = Render([&](RenderContext& ctx) { RenderRecord(ctx, r.rec); });
  EXPECT_EQ(lines.at(0), "");
  lines.erase(lines.begin());
  return lines;
}

TEST(DecodePiu, OnlySegmentBindRequest) {
  Piu p;
  p.ru = Counting(29, 0x31);
  // 0x20 is 32 bytes including the three of the RH, which leaves 29 for the RU: the header shows
  // 001d and the dump has 29 bytes.
  p.piuCount = 0x0020;
  auto lines = RenderPiu(p);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "==R=>   TIME:00:00:00.00    #:001d  TH:2C0002010005  RH:6B8000");
  EXPECT_EQ(lines[1], " SEG=ONLY   DAF:02  OAF:01  SEQ:0005");
  EXPECT_EQ(lines[2], " RU=REQ,DR  RC=SC,BIND  CHAIN=ONLY");
  EXPECT_EQ(lines[3],
            " RU: 31323334 35363738 393A3B3C 3D3E3F40 41424344 45464748 494A4B4C 4D");
}

TEST(DecodePiu, SequenceNumberIsShownHighByteFirst) {
  Piu p;
  p.snf = 0x1234;  // stored 34 12
  p.th1 = 0x7F;
  p.piuCount = 3;  // the RH alone
  auto lines = RenderPiu(p);
  // The first 24 characters hold the direction and the time, so the comparison starts at the
  // count.
  EXPECT_EQ(lines[0].substr(24), "    #:0000  TH:2C7F02011234  RH:6B8000");
  EXPECT_EQ(lines[1], " SEG=ONLY   DAF:02  OAF:01  SEQ:1234");
}

TEST(DecodePiu, RequestCodeLines) {
  struct Case {
    // In rh0, 0x80 marks a response, 0x60 selects the category (0x60 SC, 0x40 DFC, 0x20 NC, 0 for
    // NSH or FMD), and 0x02 and 0x01 begin and end a chain. So 0x4A is DFC with CHAIN=1ST, and
    // 0x29 is NC with CHAIN=LAST.
    std::uint8_t rh0, rh1, rh2;
    // SC and DFC take their name from the first byte. In the NSH and FMD rows the later bytes
    // matter too: 81 06 85 is BINDF, 81 06 27 is RQCPID.
    std::vector<std::uint8_t> ru;
    const char* line;
  } cases[] = {
      {0xEB, 0x80, 0x00, {0x31}, " RU=RSP+ RC=SC,BIND  CHAIN=ONLY"},
      {0xEB, 0x90, 0x00, {0x31}, " RU=RSP- RC=SC,BIND  CHAIN=ONLY"},
      {0x6B, 0x00, 0x00, {0x7E}, " RU=REQ,NR  RC=SC,XXXXX CHAIN=ONLY"},
      {0x6B, 0x20, 0x00, {0xA0}, " RU=REQ,DR  RC=SC,SDT  CHAIN=ONLY"},
      {0x4B, 0x10, 0x80, {0xC8}, " RU=REQ,EX  RC=DFC,BID  CHAIN=ONLY  BRACKET=BB"},
      {0x4A, 0x00, 0x40, {0x01}, " RU=REQ,NR  RC=DFC,XXXXX  CHAIN=1ST  BRACKET=EB"},
      {0x29, 0x00, 0x01, {0x01}, " RU=REQ,NR  RC=NC,XXXXX  CHAIN=LAST  BRACKET=CEB"},
      {0x08, 0x00, 0xC0, {0x01, 0x02, 0x01}, " RU=REQ,NR  RC=NSH,CONTACT  CHAIN=MID  BRACKET=BB/EB"},
      {0x0B, 0x00, 0x81, {0x81, 0x06, 0x85}, " RU=REQ,NR  RC=NSH,BINDF  CHAIN=ONLY  BRACKET=BB,CEB"},
      {0x0B, 0x03, 0x20, {0x41, 0x03, 0x8D}, " RU=REQ,NR  RC=NSH,NMVT  CHAIN=ONLY  CDI=ON  QRI=ON  PI=ON"},
      {0x0B, 0x00, 0x00, {0x81, 0x86, 0x00}, " RU=REQ,NR  RC=NSH,XXXXX  CHAIN=ONLY"},
      {0x0B, 0x00, 0x00, {0x81, 0x06, 0x27}, " RU=REQ,NR  RC=FMD,RQCPID  CHAIN=ONLY"},
      {0x0B, 0x00, 0x00, {0x41, 0x07, 0x00}, " RU=REQ,NR  RC=FMD,FMH  CHAIN=ONLY"},
  };
  for (const auto& c : cases) {
    Piu p;
    p.rh0 = c.rh0;
    p.rh1 = c.rh1;
    p.rh2 = c.rh2;
    p.ru = c.ru;
    auto lines = RenderPiu(p.CountRu());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], c.line);
  }
}

TEST(DecodePiu, FmDataFirstSegmentIsDumpedWithItsCharacters) {
  Piu p;
  p.th0 = 0x28;  // FID2, begin of BIU only
  p.rh0 = 0x02;
  p.rh1 = 0x00;
  p.ru = {0xC8, 0x85, 0x93, 0x93, 0x96, 0x40, 0xE6, 0x96, 0x99, 0x93, 0x84, 0x4B, 0xF1, 0xF2, 0xF3, 0xF4, 0x00};
  auto lines = RenderPiu(p.CountRu());
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], " SEG=1ST   DAF:02  OAF:01  SEQ:0005");
  EXPECT_EQ(lines[2], " RU=REQ,NR  RC=FMD,DATA  CHAIN=1ST");
  EXPECT_EQ(lines[3], " RU: C8859393 9640E696 9993844B F1F2F3F4     <Hello World.1234>");
  // A full line of 16 bytes takes 35 characters, 32 digits and 3 blanks. One byte uses two, so 33
  // blanks keep the character column in place.
  EXPECT_EQ(lines[4], "     00" + std::string(33, ' ') + "     <." + std::string(15, ' ') + ">");
}

TEST(DecodePiu, MiddleSegmentHasNoRhAndACharacterDump) {
  Piu p;
  p.th0 = 0x21;  // FID2, neither begin nor end, EFI
  p.rh0 = 0x00;  // RU bytes here are not an RH
  p.ru = {0xC1, 0xC2, 0xC3};
  // With no RH in the segment nothing is subtracted, so the count of 3 is shown as it is and the
  // request line is missing.
  p.piuCount = 3;
  auto lines = RenderPiu(p);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].substr(24), "    #:0003  TH:210002010005");
  EXPECT_EQ(lines[1], " SEG=MID   EFI=ON  DAF:02  OAF:01  SEQ:0005");
  EXPECT_EQ(lines[2], " RU: C1C2C3" + std::string(29, ' ') + "     <ABC" + std::string(13, ' ') + ">");

  // 0x04 alone of the two segment bits means the last segment; the 0x01 bit is now clear, so
  // EFI=ON goes too.
  p.th0 = 0x24;
  EXPECT_EQ(RenderPiu(p)[1], " SEG=LAST   DAF:02  OAF:01  SEQ:0005");
}

TEST(DecodePiu, SenseDataShowsAndTakesFourBytesOffTheDump) {
  Piu p;
  p.rh0 = 0xEF;  // response with SDI
  p.ru = {0x08, 0x10, 0x00, 0x01, 0x31, 0x55};
  auto lines = RenderPiu(p.CountRu());
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(24), "    #:0006  TH:2C0002010005  RH:EF8000  SNC:08100001");
  // The header keeps the RU count of 6, while the dump length drops to 6 - 4 = 2, still counted
  // from the first RU byte.
  EXPECT_EQ(lines[3], " RU: 0810");
}

TEST(DecodePiu, SegmentWithoutRhHasNoSenseData) {
  Piu p;
  p.th0 = 0x24;
  p.rh0 = 0x04;  // an RU byte, not an SDI
  p.ru = Counting(6);
  p.piuCount = 6;
  auto lines = RenderPiu(p);
  EXPECT_EQ(lines[0].substr(24), "    #:0006  TH:240002010005");
  // The 17 characters reach into the sixth byte, which shows that no four bytes were taken off.
  EXPECT_EQ(lines[2].substr(0, 17), " RU: 00010203 040");
}

TEST(DecodePiu, NonFid2RecordDumpsTheDataCountFromTheRuOffset) {
  Piu p;
  p.th0 = 0x1C;
  p.ruOffset = 2;
  // Outside FID2 this count sets the dump length, so DD is left out, and neither the count nor the
  // TH appears in the header.
  p.dataCount = 3;
  p.ru = {0xAA, 0xBB, 0xCC, 0xDD};
  auto lines = RenderPiu(p, 'S');
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "<=S==   TIME:00:00:00.00");
  EXPECT_EQ(lines[1], " RU: AABBCC");
}

TEST(DecodePiu, NoRuLineWhenTheCountIsZero) {
  Piu p;
  p.ru = Counting(5);
  // 3 - 3 leaves no RU bytes, though the record holds five.
  p.piuCount = 3;
  EXPECT_EQ(RenderPiu(p).size(), 3u);
}

TEST(DecodePiu, CountsBelowZeroWrapAndTheDumpIsCutToTheData) {
  Piu p;
  p.ru = Counting(5);
  // 1 - 3 wraps in 16 bits to fffe, and the dump then stops at the five bytes present.
  p.piuCount = 1;  // below the RH's three bytes
  auto lines = RenderPiu(p);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(24, 10), "    #:fffe");
  EXPECT_EQ(lines[3], " RU: 00010203 04");

  p.rh0 = 0xEF;  // sense data on a count of 2
  p.piuCount = 5;
  lines = RenderPiu(p);
  ASSERT_EQ(lines.size(), 4u);
  // The count shown is 5 - 3 = 2; taking off four more for the sense data wraps again, so all five
  // bytes are dumped. SNC differs from the RU's 00 to 04, so it is not read from those bytes.
  EXPECT_EQ(lines[0].substr(24), "    #:0002  TH:2C0002010005  RH:EF8000  SNC:08100001");
  EXPECT_EQ(lines[3], " RU: 00010203 04");
}

TEST(DecodePiu, LongestRequestLineIsCutToEndInPi) {
  Piu p;
  p.flags = 0x20;
  p.rh0 = 0x0B;
  p.rh1 = 0x13;  // ERI, QRI, PI
  p.rh2 = 0xA1;  // BBI, CDI, CEBI
  p.ru = {0x01, 0x02, 0x02};
  auto lines = RenderPiu(p.CountRu(), 'S');
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].substr(0, 7), "<=I=>  ");
  EXPECT_EQ(lines[2],
            " RU=REQ,EX  RC=NSH,DISCONTACT  CHAIN=ONLY  BRACKET=BB,CEB  CDI=ON  QRI=ON  PI=");
  // The full text would end in PI=ON and take 80 characters, two more than a line holds.
  EXPECT_EQ(lines[2].size(), 78u);
}

TEST(DecodePiu, CountsAndOffsetsAreCutToTheData) {
  Piu p;
  p.ru = {0x31, 0x01, 0x02};
  p.piuCount = 0x0400;  // far more than the record holds
  auto lines = RenderPiu(p);
  // 0x0400 - 3 is 03fd: the header shows the claimed count, and only the dump is limited to what
  // is there.
  EXPECT_EQ(lines[0].substr(24, 10), "    #:03fd");
  EXPECT_EQ(lines[3], " RU: 310102");

  p.ruOffset = 200;  // the RU would start past the data
  p.ru.clear();
  lines = RenderPiu(p);
  EXPECT_EQ(lines.size(), 3u);
  // With no RU byte to look up, the request code falls to the table's unknown text.
  EXPECT_EQ(lines[2], " RU=REQ,DR  RC=SC,XXXXX CHAIN=ONLY");
}

TEST(DecodePiu, RecordTooShortForTheHeadersIsDumpedWhole) {
  auto lines = RenderPiu(Piu{});  // the builder gives 46 bytes: decodable
  EXPECT_EQ(lines.size(), 3u);
  // 40 bytes are too few to decode, so they are dumped from the first byte on: 32 on one line and
  // 8 on the next.
  OwnedRecord shortOne('R', 0, Counting(40));
  lines = Render([&](RenderContext& ctx) { RenderRecord(ctx, shortOne.rec); });
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "", "==R=>   TIME:00:00:00.00  PIU = SHORT RECORD",
                       "     00010203 04050607 08090A0B 0C0D0E0F 10111213 14151617 18191A1B 1C1D1E1F",
                       "     20212223 24252627"}));
}

}  // namespace
}  // namespace pellucor::test
