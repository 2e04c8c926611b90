#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dialog_filter.h"
#include "resources/pellucor/resource.h"
#include "resources/vintrel/resource.h"

namespace {

// The NUL-separated entries up to the double NUL.
std::vector<std::string> Entries(const char* p) {
  std::vector<std::string> out;
  for (; *p; p += std::strlen(p) + 1) out.push_back(p);
  return out;
}

// The descriptions are shown as stored; the patterns must match files on
// every platform, so no blank stays around them.
TEST(DialogFilter, TheLastCharacterSeparatesDescriptionsFromBarePatterns) {
  struct Case {
    const char* text;
    std::vector<std::string> entries;
  } cases[] = {
      {VINTREL_DUMP_FILTER, {" Dump Files (*.RAW) ", "*.RAW", " All Files (*.*) ", "*.*"}},
      {PELLUCOR_FILTER,
       {" Unformatted (*.RAW) ", "*.RAW", " Formatted   (*.FMT) ", "*.FMT", " All files   (*.*)   ", "*.*"}},
      {"Command Scripts (*.hcs)|*.hcs|", {"Command Scripts (*.hcs)", "*.hcs"}},
      {"Text;  *.txt *.log ;", {"Text", "*.txt *.log"}},
      {"Only|", {"Only"}},
  };
  for (const auto& c : cases) {
    char buf[256];
    std::strcpy(buf, c.text);
    ASSERT_TRUE(file_dialog::PrepareFilter(buf)) << c.text;
    EXPECT_EQ(Entries(buf), c.entries) << c.text;
  }
}

TEST(DialogFilter, AnEmptyTextIsRefused) {
  char buf[4] = "";
  EXPECT_FALSE(file_dialog::PrepareFilter(buf));
}

}  // namespace
