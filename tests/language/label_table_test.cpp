#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "label_table.h"

namespace {

// Makes a block with exactly one row per string; an empty list gives a block of no lines.
std::unique_ptr<runner::CommandBlock> Block(const std::vector<std::string>& lines) {
  auto block = runner::CommandBlock::Allocate(static_cast<int>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) block->SetLine(static_cast<int>(i), lines[i].c_str());
  return block;
}

struct BuildCase {
  const char* name;
  std::vector<std::string> lines;
  runner::LabelBuild result;
};

void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

class BuildLabelTableTest : public testing::TestWithParam<BuildCase> {};

TEST_P(BuildLabelTableTest, FindsDuplicates) {
  runner::LabelTable table;
  EXPECT_EQ(table.Build(*Block(GetParam().lines)), GetParam().result);
}

// Quotes do not hide a colon: both display lines yield the 10 characters display "x and so
// collide. An empty name counts as a name too, so two lone colons are duplicates.
INSTANTIATE_TEST_SUITE_P(
    Scripts, BuildLabelTableTest,
    testing::Values(
        BuildCase{"NoLabels", {"wait", "copyps"}, runner::LabelBuild::kComplete},
        BuildCase{"TwoNames", {"a:", "b: wait"}, runner::LabelBuild::kComplete},
        BuildCase{"SameName", {"a:", "wait", "a: copyps"}, runner::LabelBuild::kDuplicate},
        BuildCase{"ColonInQuotedText", {"display \"x: 1\"", "display \"x: 2\""}, runner::LabelBuild::kDuplicate},
        BuildCase{"CaseDiffers", {"Loop:", "loop:"}, runner::LabelBuild::kComplete},
        BuildCase{"TwoLoneColons", {":", ":"}, runner::LabelBuild::kDuplicate},
        BuildCase{"LongNamesAlikeInFirstTen", {"abcdefghij1:", "abcdefghij2:"}, runner::LabelBuild::kDuplicate},
        BuildCase{"EmptyBlock", {}, runner::LabelBuild::kComplete}),
    [](const testing::TestParamInfo<BuildCase>& i) { return i.param.name; });

TEST(LabelTable, EntriesInLineOrderThenTheEnd) {
  runner::LabelTable table;
  // The block is a temporary that is gone after this statement, so the entries read below must not
  // refer to its text.
  ASSERT_EQ(table.Build(*Block({"first:", "wait", "  in dented: x", ":"})), runner::LabelBuild::kComplete);
  // Three labels and the closing entry, whose line number is -1. The "wait" line has no colon and
  // adds nothing.
  ASSERT_EQ(table.Size(), 4u);
  EXPECT_EQ(table.Entry(0).nLine, 0);
  EXPECT_STREQ(table.Entry(0).szLabel, "first");
  EXPECT_STREQ(table.Entry(1).szLabel, "  in dente");  // verbatim, cut to 10
  EXPECT_EQ(table.Entry(2).nLine, 3);
  EXPECT_STREQ(table.Entry(2).szLabel, "");
  EXPECT_EQ(table.Entry(3).nLine, -1);
}

TEST(LabelTable, FindLabel) {
  runner::LabelTable table;
  ASSERT_EQ(table.Build(*Block({"top:", "wait", "Loop:", "loop: copyps", "  indented:", "averylonglabel:"})),
            runner::LabelBuild::kComplete);
  struct {
    const char* arguments;
    int expected;
  } cases[] = {
      {"top", -1},                     // label on the first line
      {"  TOP  trailing", -1},         // spaces skipped, case ignored, rest ignored
      {"loop", 1},                     // the first of two names differing in case
      {"LOOP", 1},                     //
      {"indented", runner::kLabelNotFound},  // leading spaces are part of that name
      {"missing", runner::kLabelNotFound},   //
      {"", runner::kLabelNotFound},          // an empty token finds no named label
      {"averylonglabel", 4},                 // the first 10 characters count
  };
  for (const auto& c : cases) EXPECT_EQ(table.FindLabel(c.arguments), c.expected) << c.arguments;
}

TEST(LabelTable, EveryLabelOfAFullBlockIsFoundAndCaseVariantsStayApart) {
  // As many label lines as a block holds, then two case variants of one name
  // and a repeat of the second: names that differ only in case are not
  // duplicates, an exact repeat is one even behind another variant.
  std::vector<std::string> lines;
  for (int i = 0; i < runner::kMaxBlockLines - 3; ++i) lines.push_back("L" + std::to_string(i) + ":");
  lines.insert(lines.end(), {"Twin:", "twin:"});
  runner::LabelTable table;
  ASSERT_EQ(table.Build(*Block(lines)), runner::LabelBuild::kComplete);
  for (int i = 0; i < runner::kMaxBlockLines - 3; ++i)
    ASSERT_EQ(table.FindLabel(("l" + std::to_string(i)).c_str()), i - 1) << i;
  EXPECT_EQ(table.FindLabel("TWIN"), runner::kMaxBlockLines - 4);
  EXPECT_EQ(table.FindLabel("L32764"), runner::kLabelNotFound);

  lines.push_back("twin: wait");
  EXPECT_EQ(table.Build(*Block(lines)), runner::LabelBuild::kDuplicate);
}

// Asked for them, the build names every duplicate with the line that
// defined the name first, leaves them out and still finishes the table.
TEST(LabelTable, ListedDuplicatesLeaveAFinishedTable) {
  std::vector<runner::DuplicateLabel> duplicates;
  runner::LabelTable table;
  EXPECT_EQ(table.Build(*Block({"A:", "B: wait", "A: end", "b:", "B:", "A:", "C:"}), &duplicates),
            runner::LabelBuild::kDuplicate);
  ASSERT_EQ(duplicates.size(), 3u);
  EXPECT_EQ((std::vector<int>{duplicates[0].line, duplicates[1].line, duplicates[2].line}), (std::vector<int>{2, 4, 5}));
  EXPECT_EQ((std::vector<int>{duplicates[0].first, duplicates[1].first, duplicates[2].first}),
            (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(table.FindLabel("a"), -1);
  EXPECT_EQ(table.FindLabel("C"), 5);
  EXPECT_EQ(table.Size(), 5u);  // A, B, b, C and the ending entry
}

// The token keeps one character more than a stored name, so a lookup can compare no more than the
// first 10. Empty input still leaves a terminated string.
TEST(LabelTable, TakeLabelTokenKeepsEleven) {
  char token[runner::kLabelTokenSize + 1];
  EXPECT_EQ(runner::TakeLabelToken("   abcdefghijklmn rest", token), 11u);
  EXPECT_STREQ(token, "abcdefghijk");
  EXPECT_EQ(runner::TakeLabelToken("", token), 0u);
  EXPECT_STREQ(token, "");
}

}  // namespace
