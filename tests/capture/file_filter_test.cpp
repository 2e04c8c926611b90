/*
 * Checks that capture::PrepareFilter splits a dialog filter text in place into NUL-separated
 * entries, and that it refuses an empty text.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialog_filter.h"

namespace {

// The NUL-separated entries up to the double NUL.
std::vector<std::string> Entries(const char* p) {
  std::vector<std::string> out;
  // Stops at an empty entry, which is how the second NUL of the closing pair reads.
  for (; *p; p += std::strlen(p) + 1) out.push_back(p);
  return out;
}

}  // namespace

TEST(FileFilter, TheLastCharacterSeparatesTheEntries) {
  struct Case {
    const char* text;
    std::vector<std::string> entries;
  } cases[] = {
      {" Dump Files (*.RAW) | *.RAW | All Files (*.*) | *.* |",
       {" Dump Files (*.RAW) ", " *.RAW ", " All Files (*.*) ", " *.* "}},
      {"Text;*.txt;", {"Text", "*.txt"}},
      {"Only|", {"Only"}},
  };
  for (const auto& c : cases) {
    char buf[256];
    // PrepareFilter edits its argument, so the literal goes into a writable buffer first.
    std::strcpy(buf, c.text);
    ASSERT_TRUE(capture::PrepareFilter(buf)) << c.text;
    EXPECT_EQ(Entries(buf), c.entries) << c.text;
  }
}

TEST(FileFilter, AnEmptyTextIsRefused) {
  char buf[4] = "";
  EXPECT_FALSE(capture::PrepareFilter(buf));
}
