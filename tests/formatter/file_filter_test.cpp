#include <gtest/gtest.h>

#include "file_filter.h"
#include "pellucor_strings.h"

namespace pellucor::test {
namespace {

TEST(ConvertFilter, SplitsTheStoredFilterAtItsLastCharacter) {
  std::string converted = ConvertFilter(PELLUCOR_FILTER);
  const char expected[] =
      " Unformatted (*.RAW) \0 *.RAW \0 Formatted   (*.FMT) \0 *.FMT \0 All files   (*.*)   \0 *.*  \0";
  EXPECT_EQ(converted, std::string(expected, sizeof expected - 1));
  // The std::string's terminator makes the second NUL at the end.
  EXPECT_EQ(converted.c_str()[converted.size()], '\0');
  EXPECT_EQ(ConvertFilter("a;b;"), std::string("a\0b\0", 4));
}

}  // namespace
}  // namespace pellucor::test
