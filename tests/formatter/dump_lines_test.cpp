// Whole dump lines: the fast forms against the portable ones, for every
// byte value in every place of a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_lines.h"
#include "render_context.h"

namespace pellucor::test {
namespace {

TEST(DumpLines, FastLinesMatchThePortableOnes) {
  if (!HasFastLines()) GTEST_SKIP() << "no faster form on this processor";
  // Every value in each of the 32 places, over 256 + 32 lines of 32 bytes.
  std::vector<std::uint8_t> bytes(32 * (256 + 32));
  // Place p of line n holds n + 9p modulo 256, so 256 successive lines take each place through
  // every value; place 1 starts at 9.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i / 32 + i % 32 * 9);
  using Put = void (*)(char*, const std::uint8_t*, std::size_t);
  const struct {
    Put fast, portable;
    std::size_t perLine;
  } kStyles[] = {{PutCharLines, PutCharLinesPortable, 16}, {PutWideLines, PutWideLinesPortable, 32}};
  for (const auto& style : kStyles) {
    const std::size_t lines = bytes.size() / style.perLine;
    // Both buffers start as question marks, so a character that only one form leaves unwritten
    // shows up as a difference.
    std::string fast(lines * kLineBytes, '?'), portable(lines * kLineBytes, '?');
    style.fast(fast.data(), bytes.data(), lines);
    style.portable(portable.data(), bytes.data(), lines);
    for (std::size_t n = 0; n < lines; ++n)
      ASSERT_EQ(fast.substr(n * kLineBytes, kLineBytes), portable.substr(n * kLineBytes, kLineBytes))
          << style.perLine << " " << n;
  }
}

TEST(DumpLines, ALineIsTheDigitsAndCharactersInTheirFrame) {
  std::vector<std::uint8_t> bytes = {0xC1, 0x40, 0x00, 0x4A, 0x81, 0xF9, 0x7C, 0x5B,
                                     0x7B, 0x4B, 0xE9, 0xA9, 0xD1, 0x91, 0xFF, 0xF0};
  // The line has no terminating NUL, so strings are built from it with an explicit length.
  char line[kLineBytes];
  PutCharLines(line, bytes.data(), 1);
  // Five blanks, 35 characters of digits, five blanks and the 18 of the framed column make 63; 15
  // blanks fill up to 78 before the line end.
  EXPECT_EQ(std::string(line, kLineBytes), "     C140004A 81F97C5B 7B4BE9A9 D191FFF0     <A ..a9@$#.ZzJj.0>" +
                                               std::string(15, ' ') + "\r\n");
  std::vector<std::uint8_t> wide(32);
  for (std::size_t i = 0; i < wide.size(); ++i) wide[i] = static_cast<std::uint8_t>(i);
  // A wide line has 5 + 71 = 76 characters, so two blanks pad it to the same 78.
  PutWideLines(line, wide.data(), 1);
  EXPECT_EQ(std::string(line, kLineBytes),
            "     00010203 04050607 08090A0B 0C0D0E0F 10111213 14151617 18191A1B 1C1D1E1F  \r\n");
}

}  // namespace
}  // namespace pellucor::test
