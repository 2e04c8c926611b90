// The parameter dialogs of the real editor: each opened from the keyword
// list, filled through its controls and confirmed, then re-opened on its
// line, changed and cancelled, and changed and confirmed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "param_dialog_driver.h"
#include "param_dialog_ids.h"

namespace {

using param_test::Act;
using param_test::Dialog;

// Replaces the whole text of the field with one WM_SETTEXT, so whatever the dialog put there is
// gone.
constexpr Act Text(int id, const char* text) { return {Act::kText, id, text}; }
// Sends the text as keystrokes, so the field's own key handling takes part: in the connect case a
// typed "b" ends up as "B" in the line. Dialog::Do then waits for the field to grow by the length
// typed.
constexpr Act Type(int id, const char* text) { return {Act::kType, id, text}; }
constexpr Act Click(int id) { return {Act::kClick, id}; }
// The empty string only fills the text member, so that index reaches the fourth one. The index
// counts from 0, and CB_SETCURSEL sends the dialog no CBN_SELCHANGE.
constexpr Act Select(int id, int index) { return {Act::kSelect, id, "", index}; }

// Builds a line as the script list shows it: the number left-aligned in three columns, one blank,
// then the text. Entry(1, "goto END") gives "1   goto END", with three blanks after the 1.
std::string Entry(int number, const std::string& line) {
  char buf[300];
  std::snprintf(buf, sizeof buf, "%-3d %s", number, line.c_str());
  return buf;
}

// Gives each test its own runner and editor with an empty, unnamed script, so line numbers start
// at 1. It is a plain fixture; the parameterized suites add WithParamInterface themselves.
class ParamDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(drovik.Start());
    ASSERT_TRUE(editor.Open());
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when there may be no editor window. Most tests
    // leave unsaved lines, so the editor is closed first with No as the answer; otherwise its
    // question about saving could hold up the runner's exit.
    if (editor.Window() && IsWindow(editor.Window())) {
      EXPECT_TRUE(editor.Close(IDNO));
    }
    drovik.Close();
  }

  drovik_test::Drovik drovik;
  // Must stay below drovik: members are constructed in the order of their declaration, and the
  // editor is built from the runner.
  editor_test::Editor editor{drovik};
  // Call it only after SetUp, because the process id is read here. The Dialog keeps a reference to
  // the fixture's editor, and one Dialog can serve several dialogs in turn, since each opening
  // replaces its window handle.
  Dialog NewDialog() { return Dialog(editor, drovik.Pid()); }
};

struct DialogCase {
  const char* keyword;
  const char* caption;
  std::vector<Act> fill;
  // The expected script text without its number, which Entry adds.
  const char* line;
  // Applied to the dialog as the line filled it, so it names only what differs. The "if" case
  // clicks ret and sets -32768; the operator and the label come from the old line, and "if ctr < 5
  // goto LOOP" becomes "if ret < -32768 goto LOOP".
  std::vector<Act> change;  // on the re-opened line
  const char* changed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DialogCase. The suite has no name generator, so the keyword printed here tells which numbered
// case failed.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.keyword; }

class EveryDialogTest : public ParamDialogTest, public testing::WithParamInterface<DialogCase> {};

TEST_P(EveryDialogTest, InsertsThenReplacesItsLine) {
  const DialogCase& c = GetParam();
  Dialog d = NewDialog();
  ASSERT_TRUE(d.OpenFromKeyword(c.keyword, c.caption));
  d.Do(c.fill);
  ASSERT_TRUE(d.Ok());
  // The editor is another process, so the list is polled until it matches; the entries are printed
  // if it never does.
  ASSERT_TRUE(editor.WaitEntries({Entry(1, c.line)})) << testing::PrintToString(editor.Entries());

  // Cancel on the re-opened line changes nothing.
  ASSERT_TRUE(d.OpenFromLine(1, c.caption));
  d.Do(c.change);
  ASSERT_TRUE(d.Cancel());
  EXPECT_EQ(editor.Entries(), std::vector<std::string>{Entry(1, c.line)});

  // Opened afresh, so the same changes start from the original line again and not from the
  // cancelled edits.
  ASSERT_TRUE(d.OpenFromLine(1, c.caption));
  d.Do(c.change);
  ASSERT_TRUE(d.Ok());
  EXPECT_TRUE(editor.WaitEntries({Entry(1, c.changed)})) << testing::PrintToString(editor.Entries());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Dialogs, EveryDialogTest, testing::Values(
    DialogCase{"connect", "Enter Host Session Short Name (A - Z)",
               {Type(IDC_CONNECT_NAME, "b")}, "connect \"B\"",
               {Text(IDC_CONNECT_NAME, "C")}, "connect \"C\""},
    DialogCase{"sendkey", "Enter String to be Sent to Host Session",
               {Text(IDC_SENDKEY_TEXT, "logon@E")}, "sendkey \"logon@E\"",
               {Text(IDC_SENDKEY_TEXT, "@3")}, "sendkey \"@3\""},
    DialogCase{"search", "Select Format and Enter String to be Searched",
               {Click(IDC_SEARCH_OFFSET_FORM), Text(IDC_SEARCH_OFFSET_TEXT, "READY")}, "search \"READY\" at offset 0",
               {Click(IDC_SEARCH_CURSOR_FORM), Text(IDC_SEARCH_CURSOR_TEXT, "MENU"), Text(IDC_SEARCH_ROW, "2"),
                Text(IDC_SEARCH_COLUMN, "1")}, "search \"MENU\" at cursor position 2, 1"},
    DialogCase{"copystrg", "Select Format and Enter String to be Copied",
               {Text(IDC_COPY_OFFSET_COUNT, "10"), Text(IDC_COPY_OFFSET, "81")}, "copystrg 10 chars at offset 81",
               {Click(IDC_COPY_CURSOR_FORM), Text(IDC_COPY_CURSOR_COUNT, "5"), Text(IDC_COPY_ROW, "2"),
                Text(IDC_COPY_COLUMN, "1")}, "copystrg 5 chars at cursor position 2,1"},
    DialogCase{"setparms", "Choose Options to be Set",
               {Click(IDC_SETPARMS_NOATTRB), Click(IDC_SETPARMS_ATTRB)}, "setparms \"  ATTRB\"",
               {Click(IDC_SETPARMS_TWAIT)}, "setparms \" TWAIT\""},
    DialogCase{"goto", "Specify Label",
               {Text(IDC_GOTO_LABEL, "LOOP")}, "goto LOOP",
               {Text(IDC_GOTO_LABEL, "END")}, "goto END"},
    DialogCase{"if", "Set Parameters",
               {Click(IDC_IF_CTR), Select(IDC_IF_OPERATOR, 1), Text(IDC_IF_VALUE, "5"), Text(IDC_IF_LABEL, "LOOP")},
               "if ctr < 5 goto LOOP",
               {Click(IDC_IF_RET), Text(IDC_IF_VALUE, "-32768")}, "if ret < -32768 goto LOOP"},
    DialogCase{"setctr", "Set User Counter Value",
               {Text(IDC_SETCTR_VALUE, "-12")}, "setctr -12",
               {Text(IDC_SETCTR_VALUE, "7")}, "setctr 7"},
    DialogCase{"setcols", "Set Presentation Space Column Width",
               {Click(IDC_SETCOLS_132)}, "setcols 132",
               {Click(IDC_SETCOLS_80)}, "setcols 80"},
    DialogCase{"display", "Set Parameters",
               {Click(IDC_DISPLAY_TEXT_FORM), Text(IDC_DISPLAY_TEXT, "Done")}, "display \"Done\"",
               {Click(IDC_DISPLAY_PS)}, "display ps"},
    DialogCase{"comment", "Enter Comments",
               {Text(IDC_COMMENT_TEXT, "step one")}, "# step one",
               {Text(IDC_COMMENT_TEXT, "step two")}, "# step two"},
    DialogCase{"label", "Enter Label",
               {Text(IDC_LABEL_NAME, "LOOP")}, "LOOP:",
               {Text(IDC_LABEL_NAME, "TOP")}, "TOP:"}));
// clang-format on

TEST_F(ParamDialogTest, ReopenedLinesShowTheirArguments) {
  Dialog d = NewDialog();
  // A line typed elsewhere: the whole session name shows, in capitals, and
  // a label longer than the field keeps what the field keeps.
  ASSERT_TRUE(editor.OpenFile(drovik_test::WriteScript("reopen.hcs", {"connect \"abcdef\"", "LONGERLABEL12:"})));
  ASSERT_TRUE(d.OpenFromLine(1, "Enter Host Session Short Name (A - Z)"));
  EXPECT_EQ(d.Text(IDC_CONNECT_NAME), "ABCDEF");
  ASSERT_TRUE(d.Cancel());
  ASSERT_TRUE(d.OpenFromLine(2, "Enter Label"));
  // The first ten characters of LONGERLABEL12.
  EXPECT_EQ(d.Text(IDC_LABEL_NAME), "LONGERLABE");
  // Both dialogs are cancelled so that the script stays unchanged; after an OK, New would stop at
  // the question about saving.
  ASSERT_TRUE(d.Cancel());
  editor.Command(150);  // New: the script was not changed, so nothing asks
  ASSERT_TRUE(editor.WaitEntries({}));

  ASSERT_TRUE(d.OpenFromKeyword("search", "Select Format and Enter String to be Searched"));
  d.Do({Click(IDC_SEARCH_CURSOR_FORM), Text(IDC_SEARCH_CURSOR_TEXT, "MENU"), Text(IDC_SEARCH_ROW, "2"),
        Text(IDC_SEARCH_COLUMN, "1")});
  // Choosing one format disables the fields of the others.
  EXPECT_FALSE(d.Enabled(IDC_SEARCH_PLAIN_TEXT));
  EXPECT_TRUE(d.Enabled(IDC_SEARCH_ROW));
  ASSERT_TRUE(d.Ok());
  ASSERT_TRUE(d.OpenFromKeyword("display", "Set Parameters"));
  d.Do({Click(IDC_DISPLAY_TEXT_FORM), Text(IDC_DISPLAY_TEXT, "All Done")});
  ASSERT_TRUE(d.Ok());
  ASSERT_TRUE(editor.WaitEntries({Entry(1, "search \"MENU\" at cursor position 2, 1"), Entry(2, "display \"All Done\"")}));

  ASSERT_TRUE(d.OpenFromLine(1, "Select Format and Enter String to be Searched"));
  EXPECT_TRUE(d.Checked(IDC_SEARCH_CURSOR_FORM));
  EXPECT_EQ(d.Text(IDC_SEARCH_CURSOR_TEXT), "MENU");
  EXPECT_EQ(d.Text(IDC_SEARCH_ROW), "2");
  EXPECT_EQ(d.Text(IDC_SEARCH_COLUMN), "1");
  EXPECT_FALSE(d.Enabled(IDC_SEARCH_OFFSET));
  ASSERT_TRUE(d.Cancel());
  ASSERT_TRUE(d.OpenFromLine(2, "Set Parameters"));
  EXPECT_TRUE(d.Checked(IDC_DISPLAY_TEXT_FORM));
  // The script line holds "All Done", as checked above, but this dialog reads it back in lower
  // case; the search text above keeps its capitals.
  EXPECT_EQ(d.Text(IDC_DISPLAY_TEXT), "all done");
  ASSERT_TRUE(d.Cancel());
}

struct RefusedCase {
  const char* keyword;
  const char* caption;
  // May be empty, as for connect and setparms, where OK is pressed on the dialog as it opens. The
  // "if" case uses 32768, one more than a signed 16-bit number holds, and fills in the label so
  // that the value is what gets refused.
  std::vector<Act> fill;
  // The control that must have the focus after the refused OK.
  int field;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.keyword; }

class RefusedOkTest : public ParamDialogTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOkTest, KeepsTheDialogOpenWithTheFocusOnTheField) {
  const RefusedCase& c = GetParam();
  Dialog d = NewDialog();
  ASSERT_TRUE(d.OpenFromKeyword(c.keyword, c.caption));
  d.Do(c.fill);
  // OkRefusedAt puts the focus on OK before pressing it, so a field that had the focus from the
  // start cannot pass by accident.
  EXPECT_TRUE(d.OkRefusedAt(c.field));
  ASSERT_TRUE(d.Cancel());
  // A refused OK followed by Cancel must leave no trace: no line, and no changed mark that would
  // bring up the question about saving.
  EXPECT_TRUE(editor.Entries().empty());
  EXPECT_FALSE(editor.Changed());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Checks, RefusedOkTest, testing::Values(
    RefusedCase{"connect", "Enter Host Session Short Name (A - Z)", {}, IDC_CONNECT_NAME},
    RefusedCase{"search", "Select Format and Enter String to be Searched",
                {Text(IDC_SEARCH_PLAIN_TEXT, "say \"hi\"")}, IDC_SEARCH_PLAIN_TEXT},
    RefusedCase{"if", "Set Parameters", {Text(IDC_IF_VALUE, "32768"), Text(IDC_IF_LABEL, "L1")}, IDC_IF_VALUE},
    RefusedCase{"setparms", "Choose Options to be Set", {}, IDC_SETPARMS_TEXT},
    RefusedCase{"WAIT FOR", "Select Format and Enter String to Wait For",
                {Text(IDC_SEARCH_PLAIN_TEXT, "READY"), Text(IDC_WAITFOR_TARGET_LABEL, "")}, IDC_WAITFOR_TARGET_LABEL}));
// clang-format on

TEST_F(ParamDialogTest, WaitForInsertsThreeLinesWithAFreshLabel) {
  Dialog d = NewDialog();
  ASSERT_TRUE(d.OpenFromKeyword("comment", "Enter Comments"));
  d.Do({Text(IDC_COMMENT_TEXT, "first")});
  ASSERT_TRUE(d.Ok());
  ASSERT_TRUE(editor.WaitEntries({Entry(1, "# first")}));
  editor.Select({1});  // the three lines go before the selected line

  ASSERT_TRUE(d.OpenFromKeyword("WAIT FOR", "Select Format and Enter String to Wait For"));
  // The dialog makes this name up, so the test relies only on its first letter and builds the
  // expected lines from what it reads.
  std::string label = d.Text(IDC_WAITFOR_START_LABEL);
  ASSERT_EQ(label.substr(0, 1), "L");
  // Both labels start out equal, which makes the inserted lines a loop: the "if" goes back to the
  // label above the search.
  EXPECT_EQ(d.Text(IDC_WAITFOR_TARGET_LABEL), label);
  EXPECT_TRUE(d.Checked(IDC_SEARCH_PLAIN));
  d.Do({Text(IDC_SEARCH_PLAIN_TEXT, "READY")});
  ASSERT_TRUE(d.Ok());
  EXPECT_TRUE(editor.WaitEntries({Entry(1, label + ":"), Entry(2, "search \"READY\""),
                                  Entry(3, "if ret = 0 goto " + label), Entry(4, "# first")}));
  // The selection stays with its line, which the three new ones pushed from 1 to 4.
  EXPECT_EQ(editor.SelectedLines(), std::vector<int>{4});

  // The next proposal differs from every name the script holds now.
  ASSERT_TRUE(d.OpenFromKeyword("WAIT FOR", "Select Format and Enter String to Wait For"));
  EXPECT_NE(d.Text(IDC_WAITFOR_START_LABEL), label);
  ASSERT_TRUE(d.Cancel());
}

TEST_F(ParamDialogTest, SetparmsBoxesKeepTheTextInStep) {
  Dialog d = NewDialog();
  ASSERT_TRUE(d.OpenFromKeyword("setparms", "Choose Options to be Set"));
  // The EOT field can be used only while STREOT is checked; the click below enables it and moves
  // the focus there.
  EXPECT_FALSE(d.Enabled(IDC_SETPARMS_EOT));
  d.Do({Click(IDC_SETPARMS_STREOT)});
  EXPECT_TRUE(d.Enabled(IDC_SETPARMS_EOT));
  EXPECT_EQ(d.Focus(), IDC_SETPARMS_EOT);
  d.Do({Text(IDC_SETPARMS_EOT, "x"), Text(IDC_SETPARMS_ESC, "@")});
  // Each option is appended with one blank in front, hence the leading blank.
  EXPECT_EQ(d.Text(IDC_SETPARMS_TEXT), " STREOT EOT=x ESC=@");
  // LWAIT and NWAIT exclude each other: the second click clears the first box and takes its word
  // out of the text.
  d.Do({Click(IDC_SETPARMS_LWAIT), Click(IDC_SETPARMS_NWAIT)});
  EXPECT_FALSE(d.Checked(IDC_SETPARMS_LWAIT));
  // LWAIT at the end leaves its blank in front behind.
  EXPECT_EQ(d.Text(IDC_SETPARMS_TEXT), " STREOT EOT=x ESC=@  NWAIT");
  // Emptying the EOT field withdraws the whole pair: the STREOT box is cleared, and both " STREOT"
  // and " EOT=x" leave the text.
  d.Do({Text(IDC_SETPARMS_EOT, "")});
  EXPECT_FALSE(d.Checked(IDC_SETPARMS_STREOT));
  EXPECT_EQ(d.Text(IDC_SETPARMS_TEXT), " ESC=@  NWAIT");
  // Text typed by hand is kept, and a box clicked afterwards adds its word to the end.
  d.Do({Text(IDC_SETPARMS_TEXT, " MINE"), Click(IDC_SETPARMS_TRON)});
  EXPECT_EQ(d.Text(IDC_SETPARMS_TEXT), " MINE TRON");
  // Has the dialog paint before the picture is taken, so that it shows the latest clicks.
  d.PaintNow();
  EXPECT_TRUE(gui::SaveScreenshot(gui::OutputDir() + "setparms_dialog.bmp", d.Window()));
  ASSERT_TRUE(d.Ok());
  // The text goes between the quotes as it stands, leading blank included.
  EXPECT_TRUE(editor.WaitEntries({Entry(1, "setparms \" MINE TRON\"")}));

  ASSERT_TRUE(d.OpenFromKeyword("search", "Select Format and Enter String to be Searched"));
  d.Do({Click(IDC_SEARCH_OFFSET_FORM), Text(IDC_SEARCH_OFFSET_TEXT, "READY"), Text(IDC_SEARCH_OFFSET, "81")});
  d.PaintNow();
  EXPECT_TRUE(gui::SaveScreenshot(gui::OutputDir() + "search_dialog.bmp", d.Window()));
  // This dialog was opened only for its picture, so nothing is inserted.
  ASSERT_TRUE(d.Cancel());
}

}  // namespace
