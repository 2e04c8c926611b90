/*
 * Checks that PrepareFilter splits a file dialog filter in place, taking the text's last character
 * as the separator and putting a NUL wherever it occurs.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialog_filter.h"
#include "pellucor_strings.h"

namespace pellucor::test {
namespace {

TEST(ConvertFilter, SplitsTheStoredFilterAtItsLastCharacter) {
  char converted[sizeof PELLUCOR_FILTER + 1] = PELLUCOR_FILTER;
  ASSERT_TRUE(capture::PrepareFilter(converted));
  const char expected[] =
      " Unformatted (*.RAW) \0 *.RAW \0 Formatted   (*.FMT) \0 *.FMT \0 All files   (*.*)   \0 *.*  \0";
  EXPECT_EQ(std::string(converted, sizeof expected - 1), std::string(expected, sizeof expected - 1));
  // The text's own terminator makes the second NUL at the end.
  EXPECT_EQ(converted[sizeof expected - 1], '\0');
  // The closing semicolon names the separator and is itself replaced, giving a, NUL, b, NUL.
  char small[] = "a;b;";
  capture::PrepareFilter(small);
  EXPECT_EQ(std::string(small, 4), std::string("a\0b\0", 4));
}

}  // namespace
}  // namespace pellucor::test
