// Inserting, replacing and renumbering lines, and the menu states.
#include "editor_fixture.h"

namespace editor {
namespace {

using Lines = std::vector<std::string>;
using Numbers = std::vector<int>;

struct InsertCase {
  const char* name;
  int lines;          // "a", "b", ... before the insertion
  Numbers selected;   // 1-based
  // When nothing is selected the new line goes to the end and the result is 0, not the place of
  // the new line: three lines and no selection still expect 0.
  int index;          // EdInsertLine's result
  Lines texts;        // afterwards
  // A selection stays with its text, so its numbers rise by one when the new line goes in above
  // it: {3, 5} becomes {4, 6}.
  Numbers selectedAfter;
};

// GoogleTest finds this overload through the namespace of InsertCase and prints the case name in
// failure messages instead of the raw bytes of the struct.
void PrintTo(const InsertCase& c, std::ostream* os) { *os << c.name; }

class EditorInsert : public EditorFixture, public testing::WithParamInterface<InsertCase> {};

TEST_P(EditorInsert, PutsTheLineBeforeTheFirstSelectedOrAtTheEnd) {
  const InsertCase& c = GetParam();
  Letters(c.lines, c.selected);
  EXPECT_EQ(ed.EdInsertLine("new"), c.index);
  EXPECT_EQ(Texts(), c.texts);
  EXPECT_EQ(SelectedLines(), c.selectedAfter);
  // Every entry carries its own number.
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Entry(i), FormatEntry(i + 1, c.texts[i]));
  EXPECT_EQ(Rec().fChanged, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorInsert,
    testing::Values(
        InsertCase{"Lines3And5Of6", 6, {3, 5}, 2, {"a", "b", "new", "c", "d", "e", "f"}, {4, 6}},
        InsertCase{"NoSelection", 3, {}, 0, {"a", "b", "c", "new"}, {}},
        InsertCase{"EmptyList", 0, {}, 0, {"new"}, {}},
        InsertCase{"FirstLineSelected", 3, {1}, 0, {"new", "a", "b", "c"}, {2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorInsert, AppendedLineGetsTheCaret) {
  Letters(4);
  ed.EdInsertLine("end");
  // The four letters hold indexes 0 to 3, so the appended line sits at index 4 and the caret must
  // follow it there.
  EXPECT_EQ(list.Caret(), 4);
}

TEST_F(EditorInsert, RenumberingPastLine999WidensTheNumberColumn) {
  Lines lines(1000, "wait");
  SetLines(lines, {1});
  ed.EdInsertLine("end");
  ASSERT_EQ(list.Count(), 1001);
  EXPECT_EQ(list.Entry(0), "1   end");
  EXPECT_EQ(list.Entry(1), "2   wait");
  // Index 998 holds number 999, the last one that fits three digits and a blank. From index 999 on
  // the number has four digits, and the text starts one column further right.
  EXPECT_EQ(list.Entry(998), "999 wait");
  EXPECT_EQ(list.Entry(999), "1000 wait");
  EXPECT_EQ(list.Entry(1000), "1001 wait");
  EXPECT_EQ(SelectedLines(), Numbers{2});
}

TEST_F(EditorInsert, ReplaceRewritesTheFirstSelectedLineAndSelectsIt) {
  Letters(5, {2, 4});
  ed.fReplaceLine = true;
  // In replace mode the result is the index of the rewritten line: the first selected line is 2,
  // so 1 comes back and the count of lines stays at five.
  EXPECT_EQ(ed.EdInsertLine("setctr 5"), 1);
  EXPECT_EQ(Texts(), (Lines{"a", "setctr 5", "c", "d", "e"}));
  EXPECT_EQ(list.Entry(1), "2   setctr 5");
  EXPECT_EQ(SelectedLines(), (Numbers{2, 4}));
  EXPECT_EQ(Rec().fChanged, 1);
}

TEST_F(EditorInsert, ReplaceWithNothingSelectedAppendsInsteadOfLosingTheLine) {
  Letters(2);
  ed.fReplaceLine = true;
  // Replace mode has no line to overwrite here, so the text must be appended as in insert mode.
  ed.EdInsertLine("end");
  EXPECT_EQ(Texts(), (Lines{"a", "b", "end"}));
}

TEST_F(EditorInsert, RenumberLeavesLinesBeforeItsStartAlone) {
  SetLines({"a", "b", "c"}, {1, 3});
  list.Delete(1);  // numbers 1 and 3 left
  // The start is a 0-based index. Entry 0 is left as it is and keeps its selection; entry 1, still
  // numbered 3, is rewritten with number 2.
  ed.EdRenumber(1);
  EXPECT_EQ(list.Entries(), (Lines{"1   a", "2   c"}));
  EXPECT_EQ(SelectedLines(), Numbers{1});  // the rewritten entry lost its selection
}

// One state of list, selection and clipboard with the menu commands expected from it. The map is
// compared as a whole, so a command whose state is set but not listed here fails the case.
struct MenuCase {
  const char* name;
  int lines;
  Numbers selected;
  bool clipboard;
  std::map<EditorCommand, bool> enabled;
};

void PrintTo(const MenuCase& c, std::ostream* os) { *os << c.name; }

using enum EditorCommand;

class EditorMenus : public EditorFixture, public testing::WithParamInterface<MenuCase> {};

TEST_P(EditorMenus, FollowTheSelectionTheLinesAndTheClipboard) {
  const MenuCase& c = GetParam();
  Letters(c.lines, c.selected);
  if (c.clipboard) fe.clipboard = "x\r\n";
  // The expected map covers what these two calls set between them, so it is compared after both
  // have run.
  ed.OnSelectionChange();
  ed.FileMenuState();
  EXPECT_EQ(fe.enabled, c.enabled);
  // Requires that the menu bar was redrawn, without fixing how many times.
  EXPECT_GT(fe.menuBarDrawn, 0);
}

// The three cases separate the conditions. Replacing the escape character needs lines but no
// selection, cutting and executing need a selection, and pasting follows the clipboard alone: it
// is on with nothing selected and off in the case that has a selection.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorMenus,
    testing::Values(MenuCase{"Empty", 0, {}, false,
                             {{kSave, false}, {kSaveAs, false}, {kCut, false}, {kCopy, false}, {kPaste, false},
                              {kDeleteLines, false}, {kReplaceEscape, false}, {kDeselect, false},
                              {kSelectAll, false}, {kExecute, false}}},
                    MenuCase{"LinesNoSelection", 2, {}, true,
                             {{kSave, true}, {kSaveAs, true}, {kCut, false}, {kCopy, false}, {kPaste, true},
                              {kDeleteLines, false}, {kReplaceEscape, true}, {kDeselect, false}, {kSelectAll, true},
                              {kExecute, false}}},
                    MenuCase{"Selected", 2, {2}, false,
                             {{kSave, true}, {kSaveAs, true}, {kCut, true}, {kCopy, true}, {kPaste, false},
                              {kDeleteLines, true}, {kReplaceEscape, true}, {kDeselect, true}, {kSelectAll, true},
                              {kExecute, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor
