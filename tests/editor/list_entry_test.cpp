// List entries of script lines: the number column and the text taken back.
#include <gtest/gtest.h>

#include "list_entry.h"

namespace editor {
namespace {

TEST(ListEntry, NumberIsLeftJustifiedInAtLeastThreeColumns) {
  EXPECT_EQ(FormatEntry(1, "end"), "1   end");
  EXPECT_EQ(FormatEntry(42, "wait"), "42  wait");
  EXPECT_EQ(FormatEntry(999, "x"), "999 x");
  EXPECT_EQ(FormatEntry(1000, "x"), "1000 x");
  EXPECT_EQ(FormatEntry(7, ""), "7   ");
}

TEST(ListEntry, LineLongerThanTheLineLimitIsCutToIt) {
  std::string entry = FormatEntry(1, std::string(300, 'x'));
  EXPECT_EQ(entry, "1   " + std::string(253, 'x'));
  EXPECT_EQ(FormatEntry(1, std::string(253, 'y')), "1   " + std::string(253, 'y'));
}

struct TextCase {
  const char* entry;
  std::optional<std::string> text;
};

TEST(ListEntry, TextIsTakenBackAsTheScanDoes) {
  const TextCase cases[] = {
      {"1   end", "end"},
      {"12  sendkey \"a  b\"", "sendkey \"a  b\""},
      {"3      indented", "indented"},   // leading blanks of a line are lost
      {"3   \t tabbed", "tabbed"},       // a tab is white space to the scan
      {"4   a\nb", "a\nb"},              // a lone LF inside the text stays
      {"1000 x", "x"},
      {"5   ", std::nullopt},            // only the number: no text
      {"5", std::nullopt},
      {"", std::nullopt},
      {"abc", std::nullopt},             // no number
      {"-2 y", "y"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(LineText(c.entry), c.text) << '"' << c.entry << '"';
}

}  // namespace
}  // namespace editor
