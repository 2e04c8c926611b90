/*
 * Checks the text form of trace records, read from a string by ParseRecords or from a stdio stream
 * by RecordReader. A record line is a signed decimal 16-bit type, optionally followed by blanks
 * and hexadecimal byte pairs; comments and blank lines are skipped. The first bad line ends the
 * reading with its number and a reason, while the records before it are kept.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "record_text.h"

using tracefeed::ParseRecords;

TEST(RecordText, ReadsTypesAndBytes) {
  auto list = ParseRecords(
      "# comment line\n"
      "1 2D0000 01\r\n"
      "\n"
      "  \t\n"
      "-7 ff\n"
      "11\n"
      "32767 \n"
      "10 aB cD\n");
  ASSERT_TRUE(list.Ok()) << list.errorLine << ": " << list.error;
  ASSERT_EQ(list.records.size(), 5u);
  EXPECT_EQ(list.records[0].type, 1);
  EXPECT_EQ(list.records[0].data, (std::vector<std::uint8_t>{0x2D, 0x00, 0x00, 0x01}));
  EXPECT_EQ(list.records[1].type, -7);
  EXPECT_EQ(list.records[1].data, (std::vector<std::uint8_t>{0xFF}));
  EXPECT_EQ(list.records[2].type, 11);
  EXPECT_TRUE(list.records[2].data.empty());
  EXPECT_EQ(list.records[3].type, 32767);
  EXPECT_TRUE(list.records[3].data.empty());
  EXPECT_EQ(list.records[4].data, (std::vector<std::uint8_t>{0xAB, 0xCD}));
}

TEST(RecordText, NamesTheFirstBadLine) {
  struct Case {
    const char* text;
    int line;
  } cases[] = {
      {"1 00\nx 00\n", 2},      // no type
      {"12D\n", 1},             // no blank after the type
      {"1 0\n", 1},             // half a byte
      {"1 0 0\n", 1},           // a blank inside a byte
      {"1 0G\n", 1},            // not hexadecimal
      {"32768 00\n", 1},        // beyond 16 bits
      {"-32769\n", 1},          //
      {"# ok\n\n3 00\n-\n", 4}, // a sign alone
      {"1 00\r01\n", 1},        // a CR inside a line
      {"1 00\n 2 00\n", 2},     // a record indented
  };
  for (auto c : cases) {
    auto list = ParseRecords(c.text);
    EXPECT_FALSE(list.Ok()) << c.text;
    EXPECT_EQ(list.errorLine, c.line) << c.text;
    EXPECT_FALSE(list.error.empty());
  }
}

TEST(RecordText, ARecordHoldsAtMost65535Bytes) {
  const std::string bytes(2 * 0xFFFF, 'A');
  auto list = ParseRecords("1 " + bytes + "\r\n2 " + bytes + "00\n");
  EXPECT_EQ(list.records.size(), 1u);
  EXPECT_EQ(list.records[0].data.size(), 0xFFFFu);
  EXPECT_EQ(list.errorLine, 2);
  EXPECT_EQ(list.error, "more than 65535 data bytes");
  // Beyond the limit a bad digit is still the error found.
  EXPECT_EQ(ParseRecords("1 " + bytes + "00 G0\n").error, "not a hexadecimal digit");
}

#ifdef __GLIBC__
// A stream that never ends: the same record over and over.
ssize_t EndlessRecords(void*, char* to, std::size_t size) {
  static const char kLine[] = "7 C1C2C3\n";
  static std::size_t at = 0;
  // The position is static so that a read ending inside the 9-character line is continued by the
  // next one; the literal's NUL is left out.
  for (std::size_t i = 0; i < size; ++i, at = (at + 1) % (sizeof kLine - 1)) to[i] = kLine[at];
  return static_cast<ssize_t>(size);
}

TEST(RecordText, AStreamIsReadOneRecordAtATime) {
  std::FILE* endless = fopencookie(nullptr, "rb", cookie_io_functions_t{EndlessRecords, nullptr, nullptr, nullptr});
  ASSERT_NE(endless, nullptr);
  tracefeed::RecordReader reader(endless);
  tracefeed::TextRecord record;
  // A reader that collected the whole input before returning a record would never get past the
  // first call.
  for (int i = 0; i < 100000; ++i) {
    ASSERT_TRUE(reader.Next(record));
    ASSERT_EQ(record.type, 7);
    ASSERT_EQ(record.data, (std::vector<std::uint8_t>{0xC1, 0xC2, 0xC3}));
  }
  std::fclose(endless);
}
#endif

TEST(RecordText, AStreamThatCannotBeReadIsAnError) {
  // On Linux a folder opens for reading and only the read fails, with EISDIR; where the open
  // itself fails there is nothing to test.
  std::FILE* folder = std::fopen(::testing::TempDir().c_str(), "rb");
  if (!folder) GTEST_SKIP() << "folders do not open as files here";
  tracefeed::RecordReader reader(folder);
  tracefeed::TextRecord record;
  EXPECT_FALSE(reader.Next(record));
  // A read error belongs to no line, so -1 stands in place of a line number.
  EXPECT_EQ(reader.errorLine(), -1);
  EXPECT_EQ(reader.error(), std::strerror(EISDIR));
  std::fclose(folder);
}
