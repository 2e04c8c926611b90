#include <gtest/gtest.h>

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
  };
  for (auto c : cases) {
    auto list = ParseRecords(c.text);
    EXPECT_FALSE(list.Ok()) << c.text;
    EXPECT_EQ(list.errorLine, c.line) << c.text;
    EXPECT_FALSE(list.error.empty());
  }
}
