// Cut, copy, paste and delete of lines through the clipboard, and the
// selection commands.
#include "editor_fixture.h"

namespace editor {
namespace {

using Lines = std::vector<std::string>;
using Numbers = std::vector<int>;

using EditorClipboard = EditorFixture;

TEST_F(EditorClipboard, CopiedLinesPastedBeforeTheSelectionKeepItOnTheSameLines) {
  Letters(6, {2, 5});
  ASSERT_EQ(ed.EdCutCopy(EditorCommand::kCopy), 1);
  EXPECT_EQ(fe.clipboard, "b\r\ne\r\n");
  EXPECT_EQ(Texts().size(), 6u);  // Copy leaves the lines
  EXPECT_EQ(Rec().fChanged, 0);

  list.SelectAll(false);
  list.Select(0, true);
  ASSERT_EQ(ed.EdPaste(), 1);
  EXPECT_EQ(Texts(), (Lines{"b", "e", "a", "b", "c", "d", "e", "f"}));
  for (int i = 0; i < list.Count(); ++i) EXPECT_EQ(list.Entry(i), FormatEntry(i + 1, Texts()[i]));
  EXPECT_EQ(SelectedLines(), Numbers{3});
  EXPECT_EQ(Rec().fChanged, 1);
  EXPECT_EQ(fe.selectionChanges, 1);
}

// With two lines present the new ones are numbered 3, 4 and 5. The empty line takes a number too,
// and the pasted lines are not left selected.
TEST_F(EditorClipboard, PasteWithNothingSelectedAppendsNumberedFromTheCount) {
  Letters(2);
  fe.clipboard = "x\r\n\r\ny";  // an empty line, and no final CR LF
  ASSERT_EQ(ed.EdPaste(), 1);
  EXPECT_EQ(list.Entries(), (Lines{"1   a", "2   b", "3   x", "4   ", "5   y"}));
  EXPECT_TRUE(list.Selected().empty());
}

// An LF without a CR before it is an ordinary character to the splitter, so both stay inside the
// single line.
TEST_F(EditorClipboard, LfOnlyTextFromAnotherProgramIsOneLine) {
  fe.clipboard = "wait\nend\n";
  ed.EdPaste();
  EXPECT_EQ(Texts(), Lines{"wait\nend\n"});
}

// Of 400 characters the first 253 are kept; the rest is dropped and does not run on into a second
// line.
TEST_F(EditorClipboard, PastedLineLongerThanTheLimitIsCut) {
  fe.clipboard = std::string(400, 'q') + "\r\n";
  ed.EdPaste();
  EXPECT_EQ(Texts(), Lines{std::string(253, 'q')});
}

TEST_F(EditorClipboard, CutOfEveryLineEmptiesTheListAndGreysSave) {
  Letters(3, {1, 2, 3});
  ASSERT_EQ(ed.EdCutCopy(EditorCommand::kCut), 1);
  EXPECT_EQ(fe.clipboard, "a\r\nb\r\nc\r\n");
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(fe.selectionChanges, 1);
  ed.FileMenuState();
  EXPECT_FALSE(fe.enabled[EditorCommand::kSave]);
  EXPECT_FALSE(fe.enabled[EditorCommand::kSaveAs]);
}

TEST_F(EditorClipboard, DeleteRenumbersTheLinesAfterTheFirstDeleted) {
  Letters(5, {2, 4});
  ASSERT_EQ(ed.EdDeleteLines(), 1);
  EXPECT_EQ(list.Entries(), (Lines{"1   a", "2   c", "3   e"}));
  EXPECT_EQ(Rec().fChanged, 1);
}

TEST_F(EditorClipboard, NothingSelectedOrNoTextOrNoMemoryDoesNothing) {
  Letters(2);
  EXPECT_EQ(ed.EdCutCopy(EditorCommand::kCut), 0);
  EXPECT_EQ(ed.EdDeleteLines(), 0);
  EXPECT_EQ(ed.EdPaste(), 0);
  list.Select(0, true);
  fe.clipboardFails = true;
  EXPECT_EQ(ed.EdCutCopy(EditorCommand::kCut), 0);
  EXPECT_EQ(list.Count(), 2);  // a Cut that could not copy deletes nothing
  EXPECT_EQ(Rec().fChanged, 0);
  EXPECT_EQ(fe.selectionChanges, 0);
}

TEST_F(EditorClipboard, SelectAllEnablesExecuteAndDeselectGreysIt) {
  Letters(3);
  ed.EdSelectAll();
  EXPECT_EQ(SelectedLines(), (Numbers{1, 2, 3}));
  EXPECT_TRUE(fe.enabled[EditorCommand::kExecute]);
  ed.EdDeselect();
  EXPECT_TRUE(list.Selected().empty());
  EXPECT_FALSE(fe.enabled[EditorCommand::kExecute]);
}

}  // namespace
}  // namespace editor
