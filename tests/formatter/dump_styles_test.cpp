// The wide hex, character and packed hex dump styles and the EBCDIC column.
#include <gtest/gtest.h>

#include <random>

#include "ebcdic_display.h"
#include "hex_digits.h"
#include "formatter_test_support.h"

namespace pellucor::test {
namespace {

// Renders the same bytes in one bulk call or one at a time, so that the two paths can be compared.
// The character style needs FinishCharDump before WriteLine, as it completes the column of a
// partly filled last line.
std::vector<std::string> Dump(DumpStyle style, const std::vector<std::uint8_t>& bytes, bool bulk) {
  return Render([&](RenderContext& r) {
    r.BeginDump();
    r.Start(" RU: ");
    if (bulk)
      r.DumpBytes(style, bytes.data(), bytes.size());
    else
      for (auto b : bytes) r.DumpByte(style, b);
    if (style == DumpStyle::kChar) r.FinishCharDump();
    r.WriteLine();
  });
}

TEST(WideHexDump, ThirtyTwoBytesFillOneLineOfSeventySixCharacters) {
  StringOutput out;
  RenderContext r(out);
  r.Start("     ");
  r.BeginDump();
  auto bytes = Counting(32);
  r.DumpBytes(DumpStyle::kWideHex, bytes.data(), bytes.size());
  // The full line is still in the context: the change of line waits for a 33rd byte, so an exact
  // fit leaves no empty line behind.
  EXPECT_EQ(r.Line(),
            "     00010203 04050607 08090A0B 0C0D0E0F 10111213 14151617 18191A1B 1C1D1E1F");
  // 5 for the prefix, 64 digits and 7 blanks between the eight groups.
  EXPECT_EQ(r.Line().size(), 76u);
}

TEST(WideHexDump, LinesChangeAfterThirtyTwoBytes) {
  // Counting up from E0, the 33rd value passes FF and becomes 00, alone on the second line.
  auto lines33 = Dump(DumpStyle::kWideHex, Counting(33, 0xE0), true);
  ASSERT_EQ(lines33.size(), 2u);
  EXPECT_EQ(lines33[1], "     00");
  auto lines48 = Dump(DumpStyle::kWideHex, Counting(48), true);
  ASSERT_EQ(lines48.size(), 2u);
  EXPECT_EQ(lines48[0].substr(0, 14), " RU: 00010203 ");
  EXPECT_EQ(lines48[1], "     20212223 24252627 28292A2B 2C2D2E2F");
}

TEST(CharDump, SixteenBytesStayOnOneLineWithTheirColumn) {
  std::vector<std::uint8_t> bytes = {0xC1, 0x40, 0x00, 0x4A, 0x81, 0xF9, 0x7C, 0x5B,
                                     0x7B, 0x4B, 0xE9, 0xA9, 0xD1, 0x91, 0xFF, 0xF0};
  auto lines = Dump(DumpStyle::kChar, bytes, true);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], " RU: C140004A 81F97C5B 7B4BE9A9 D191FFF0     <A ..a9@$#.ZzJj.0>");
  EXPECT_EQ(lines[0].size(), 63u);
}

TEST(CharDump, SeventeenBytesGiveASecondLineWithOneCharacter) {
  auto bytes = Counting(17, 0xC1);  // C1..D1
  auto lines = Dump(DumpStyle::kChar, bytes, true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], " RU: C1C2C3C4 C5C6C7C8 C9CACBCC CDCECFD0     <ABCDEFGHI.......>");
  // The closing bracket stays in its column: one character is followed by 15 blanks.
  EXPECT_EQ(lines[1], "     D1" + std::string(33, ' ') + "     <J" + std::string(15, ' ') + ">");
}

TEST(PackedHexDump, DigitsOnlyAndNoLineChange) {
  auto lines = Render([](RenderContext& r) {
    r.BeginDump();
    for (int i = 0; i < 40; ++i) r.DumpByte(DumpStyle::kPackedHex, static_cast<std::uint8_t>(0xA0 + i % 16));
    r.WriteLine();
  });
  ASSERT_EQ(lines.size(), 1u);
  const std::string sixteen = "A0A1A2A3A4A5A6A7A8A9AAABACADAEAF";
  // 40 bytes give 80 digits, but a line holds 78, so the last byte, A7, is cut off and no second
  // line starts.
  EXPECT_EQ(lines[0], (sixteen + sixteen + sixteen).substr(0, 78));
}

// The line-at-a-time path must give the reference text for every length,
// including dumps that start in the middle of a line.
TEST(DumpBytes, MatchesByteByByteDumping) {
  // A fixed seed gives the same bytes in every run, so a failing length can be repeated.
  std::mt19937 rng(7);
  for (DumpStyle style : {DumpStyle::kWideHex, DumpStyle::kChar}) {
    // 70000 bytes fill more than one of the output's blocks.
    for (std::size_t n : {0, 1, 3, 4, 15, 16, 17, 31, 32, 33, 47, 48, 64, 65, 200, 1000, 70000}) {
      std::vector<std::uint8_t> bytes(n);
      for (auto& b : bytes) b = static_cast<std::uint8_t>(rng());
      EXPECT_EQ(Dump(style, bytes, true), Dump(style, bytes, false)) << int(style) << " " << n;
    }
  }
  // Split calls continue the same line.
  auto bytes = Counting(70);
  auto split = Render([&](RenderContext& r) {
    r.Start("     ");
    r.BeginDump();
    // 5 bytes end inside a group of four, the next 27 complete the line of 32, and the last 38
    // fill one more line and start a third with 6.
    r.DumpBytes(DumpStyle::kWideHex, bytes.data(), 5);
    r.DumpBytes(DumpStyle::kWideHex, bytes.data() + 5, 27);
    r.DumpBytes(DumpStyle::kWideHex, bytes.data() + 32, 38);
    r.WriteLine();
  });
  auto whole = Render([&](RenderContext& r) {
    r.Start("     ");
    r.BeginDump();
    r.DumpBytes(DumpStyle::kWideHex, bytes.data(), 70);
    r.WriteLine();
  });
  EXPECT_EQ(split, whole);
  // A first line started with other than five characters.
  for (DumpStyle style : {DumpStyle::kWideHex, DumpStyle::kChar}) {
    auto prefixed = [&](bool bulk) {
      return Render([&](RenderContext& r) {
        // Two characters put the first line's bytes in other columns than the five-blank prefix of
        // the following lines, so the bulk path must handle that line separately.
        r.Start("ab");
        r.BeginDump();
        if (bulk)
          r.DumpBytes(style, bytes.data(), bytes.size());
        else
          for (auto b : bytes) r.DumpByte(style, b);
        r.WriteLine();
      });
    };
    EXPECT_EQ(prefixed(true), prefixed(false)) << int(style);
  }
}

// The vector and the portable forms of the digits, and the pair table
// against the single characters, for every byte value in every place.
TEST(DumpBytes, FastFormsMatchThePlainOnes) {
  // 7 is odd, so i * 7 runs through all 256 values before repeating. The extra 16 bytes let the
  // window slide far enough for each of its places to see every value.
  std::vector<std::uint8_t> all(256 + 16);
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<std::uint8_t>(i * 7);
  for (std::size_t at = 0; at + 16 <= all.size(); ++at) {
    // 16 bytes make 32 digits and 3 blanks, with no terminating NUL.
    char portable[35], fast[35], plain[35];
    PutHexGroupsPortable(portable, &all[at]);
    PutHexGroups(fast, &all[at]);
    for (int i = 0, p = 0; i < 16; ++i) {
      plain[p++] = kUpperHex[all[at + i]].high;
      plain[p++] = kUpperHex[all[at + i]].low;
      // A blank follows bytes 4, 8 and 12, but not the last one.
      if (i % 4 == 3 && i < 15) plain[p++] = ' ';
    }
    EXPECT_EQ(std::string(portable, 35), std::string(plain, 35)) << at;
    EXPECT_EQ(std::string(fast, 35), std::string(plain, 35)) << at;
  }
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) {
      const std::uint8_t pair[2] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)};
      char shown[2];
      PutEbcdicPairs(shown, pair, 2);
      // ASSERT stops at the first wrong pair, where EXPECT could report up to 65536 of them.
      ASSERT_EQ(shown[0], EbcdicDisplay(pair[0])) << a << " " << b;
      ASSERT_EQ(shown[1], EbcdicDisplay(pair[1])) << a << " " << b;
    }
}

TEST(EbcdicDisplay, ShowsLettersDigitsAndFivePunctuationMarks) {
  std::string shown;
  int dots = 0;
  for (int b = 0; b < 256; ++b) {
    char c = EbcdicDisplay(static_cast<std::uint8_t>(b));
    // 0x4B is the real full stop; any other dot stands for a byte that has no character to show.
    if (c == '.' && b != 0x4B)
      ++dots;
    else
      shown += c;
  }
  // 52 letters, 10 digits, the blank and the four marks . $ # @ make 67 shown characters.
  EXPECT_EQ(dots, 256 - 67);
  // The order is that of the EBCDIC codes: lower case before upper case, digits last.
  EXPECT_EQ(shown, " .$#@abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
}

}  // namespace
}  // namespace pellucor::test
