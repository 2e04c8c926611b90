// Record data borrowed from the input's buffer: whole, in order, across
// refills, and never past the end of the input.
#include <gtest/gtest.h>

#include <vector>

#include "dump_input.h"

namespace pellucor::test {
namespace {

TEST(DumpInput, BorrowedBytesCrossRefillsAndStopAtTheEnd) {
  std::vector<std::uint8_t> bytes(200000);
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 31 + (i >> 8));
  MemoryInput in(bytes.data(), bytes.size());
  std::size_t at = 0;
  std::uint8_t three[3];
  // Largest records, small reads between them, so the records straddle the buffer's refills.
  for (std::size_t size : {std::size_t{65535}, std::size_t{3}, std::size_t{65535}, std::size_t{65535}}) {
    if (size == 3) {
      ASSERT_EQ(in.Read(three, 3), 3u);
      EXPECT_EQ(std::vector<std::uint8_t>(three, three + 3),
                std::vector<std::uint8_t>(bytes.begin() + at, bytes.begin() + at + 3));
    } else {
      const std::uint8_t* got = in.Borrow(size);
      ASSERT_NE(got, nullptr) << at;
      EXPECT_TRUE(std::equal(got, got + size, bytes.begin() + static_cast<std::ptrdiff_t>(at))) << at;
    }
    at += size;
  }
  const std::size_t left = bytes.size() - at;
  EXPECT_EQ(in.Borrow(left + 1), nullptr);
  EXPECT_EQ(in.Read(three, 1), 0u) << "a short borrow consumes the rest";
  EXPECT_FALSE(in.Failed());
}

}  // namespace
}  // namespace pellucor::test
