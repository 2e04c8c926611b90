// Double-clicking a script line opens its command's dialog for that line:
// the keyword found as a prefix of the sorted keyword list.
#include <gtest/gtest.h>

#include "editor_driver.h"

namespace editor_test {
namespace {


struct ReopenCase {
  const char* name;
  const char* line;
  const char* caption;  // of the dialog that opens
  int control;          // a field that shows the line read back
  const char* text;     // its text, or null: a button that is checked
};

void PrintTo(const ReopenCase& c, std::ostream* os) { *os << c.name; }

class EditorReopen : public EditorSession, public testing::WithParamInterface<ReopenCase> {};

TEST_P(EditorReopen, OpensTheDialogOfTheLinesKeyword) {
  const ReopenCase& c = GetParam();
  ASSERT_TRUE(ed.OpenFile(drovik_test::WriteScript("reopen.hcs", {"wait", c.line})));
  ed.DoubleClickLine(2);
  HWND dialog = gui::WaitForDialog(d.Pid(), c.caption);
  ASSERT_NE(dialog, nullptr);
  HWND field = GetDlgItem(dialog, c.control);
  if (c.text) {
    EXPECT_EQ(gui::TextOf(field), c.text);
  } else {
    DWORD_PTR check = 0;
    SendMessageTimeoutA(field, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &check);
    EXPECT_EQ(check, static_cast<DWORD_PTR>(BST_CHECKED));
  }
  gui::PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(dialog); }));
  EXPECT_EQ(ed.Entries()[1], std::string("2   ") + c.line);
  EXPECT_FALSE(ed.Changed());
}

INSTANTIATE_TEST_SUITE_P(
    Lines, EditorReopen,
    testing::Values(ReopenCase{"LabelLine", "L5:", "Enter Label", 97, "L5"},
                    ReopenCase{"Comment", "# note", "Enter Comments", 63, "note"},
                    ReopenCase{"SetPrefixGivesSetcols", "set 80", "Set Presentation Space Column Width", 50, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

using EditorReopenLine = EditorSession;

TEST_F(EditorReopenLine, OkInTheDialogReplacesTheLine) {
  ASSERT_TRUE(ed.OpenFile(drovik_test::WriteScript("replace.hcs", {"wait", "# note", "end"})));
  ed.DoubleClickLine(2);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Enter Comments");
  ASSERT_NE(dialog, nullptr);
  SendMessageTimeoutA(GetDlgItem(dialog, 63), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("changed"), SMTO_ABORTIFHUNG,
                      5000, nullptr);
  gui::PressButton(dialog, IDOK);
  ASSERT_TRUE(ed.WaitEntries({"1   wait", "2   # changed", "3   end"}));
  EXPECT_EQ(ed.SelectedLines(), std::vector<int>{2});
  EXPECT_TRUE(ed.Changed());
  ed.Close();
}

}  // namespace
}  // namespace editor_test
