#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "param_dialog_ids.h"
#include "param_test_support.h"
#include "waitfor_param_dialog.h"

namespace {

using namespace editor;

TEST(WaitFor, ThreeLinesForCounter41) {
  std::uint16_t counter = 41;
  std::string label = MakeUniqueLabel(&counter, {}, 0);
  EXPECT_EQ(label, "L42");
  // The one label serves as both start and target, so an unchanged target loops back to the search
  // until the text appears.
  WaitForFields f = NewWaitFor(label);
  EXPECT_EQ(f.search.form, IDC_SEARCH_PLAIN);
  f.search.plainText = "READY";
  WaitForLines built = BuildWaitFor(f);
  ASSERT_TRUE(built.Built());
  EXPECT_EQ(built.lines[0], "L42:");
  EXPECT_EQ(built.lines[1], "search \"READY\"");
  EXPECT_EQ(built.lines[2], "if ret = 0 goto L42");

  f.targetLabel = "ELSEWHERE";
  f.search = SearchFor(IDC_SEARCH_CURSOR_FORM, "MENU", "2", "1");
  built = BuildWaitFor(f);
  EXPECT_EQ(built.lines[0], "L42:");
  EXPECT_EQ(built.lines[1], "search \"MENU\" at cursor position 2, 1");
  EXPECT_EQ(built.lines[2], "if ret = 0 goto ELSEWHERE");
}

TEST(WaitFor, ChecksInOrderStartLabelSearchTargetLabel) {
  struct Case {
    const char* start;
    const char* text;
    const char* target;
    int failedField;
  };
  // Rows leave later fields bad as well, so the reported control shows which check came first:
  // with all three empty it is the start label.
  const Case cases[] = {
      {"", "", "", IDC_WAITFOR_START_LABEL},
      {"L1", "", "", IDC_SEARCH_PLAIN_TEXT},
      {"L1", "a\"b", "L1", IDC_SEARCH_PLAIN_TEXT},
      {"L1", "READY", "", IDC_WAITFOR_TARGET_LABEL},
  };
  for (const Case& c : cases) {
    WaitForFields f{c.start, SearchFor(IDC_SEARCH_PLAIN, c.text), c.target};
    WaitForLines built = BuildWaitFor(f);
    EXPECT_EQ(built.failedField, c.failedField) << c.start << "/" << c.text << "/" << c.target;
    EXPECT_EQ(built.lines[0], "");
  }
  // Both labels have twelve letters and are cut to ten, not refused.
  WaitForFields f{"ABCDEFGHIJKL", SearchFor(IDC_SEARCH_PLAIN, "X"), "MNOPQRSTUVWX"};
  WaitForLines built = BuildWaitFor(f);
  EXPECT_EQ(built.lines[0], "ABCDEFGHIJ:");
  EXPECT_EQ(built.lines[2], "if ret = 0 goto MNOPQRSTUV");
}

TEST(UniqueLabel, NoLineHoldsTheNameInAnyCaseNorInsideALongerWord) {
  struct Case {
    std::uint16_t counter;
    std::vector<std::string> lines;
    std::uint32_t tick;
    const char* label;
  };
  // A taken name moves the search to the upper half of the tick, plus one: 0x0031 is 49, giving
  // L50.
  const Case cases[] = {
      {11, {"goto L123"}, 0x00310000, "L50"},         // L12 is inside L123; restarts at 49 + 1
      {41, {"# wait for l42 here"}, 0x00290000, "L43"},  // restarts at 41: L42 again, so steps on
      {41, {"search \"L420\""}, 0x00000000, "L1"},
      {41, {"L41:", "L43:"}, 0, "L42"},
      {65535, {}, 0, "L0"},                            // the counter wraps
      {9, {"L010"}, 0, "L10"},                         // no name has a leading zero
  };
  for (const Case& c : cases) {
    std::uint16_t counter = c.counter;
    EXPECT_EQ(MakeUniqueLabel(&counter, c.lines, c.tick), c.label) << c.counter;
    EXPECT_EQ("L" + std::to_string(counter), c.label) << "the counter stays on the name";
  }
}

TEST(UniqueLabel, EndsWhenEveryNameIsTaken) {
  std::vector<std::string> lines;
  std::string line;
  for (unsigned n = 0; n <= 65535; ++n) {
    line += "L" + std::to_string(n) + " ";
    // A moved-from string has unspecified contents, so clear() is needed before the next names are
    // appended.
    if (line.size() > 240) lines.push_back(std::move(line)), line.clear();
  }
  lines.push_back(line);
  std::uint16_t counter = 0;
  EXPECT_EQ(MakeUniqueLabel(&counter, lines, 0x12340000), "");
  // That line held L65528 to L65535.
  lines.back() = "all but the last";  // frees the names of the last line
  counter = 0;
  std::string label = MakeUniqueLabel(&counter, lines, 0);
  EXPECT_FALSE(label.empty());
  for (const std::string& l : lines) EXPECT_EQ(l.find(label + " "), std::string::npos);
}

}  // namespace
