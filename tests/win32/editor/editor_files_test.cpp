// The editor's File menu on real files, and closing with unsaved changes.
#include <gtest/gtest.h>

#include "editor_driver.h"
#include "resources/drovik/resource.h"

namespace editor_test {
namespace {

using drovik_test::ScriptDir;
using drovik_test::WriteScript;

// Starts with a line break because the script's name comes before it, as in "close.hcs" followed
// by the text on the next line.
constexpr const char* kQuerySave = "\nThis file has changed.\n\nSave current changes?";

class EditorFileMenu : public EditorSession {
 protected:
  // A changed script: one line inserted.
  void AddLine(const std::string& keyword = "end") {
    // The double-click is only posted, so the count is taken beforehand and the wait ends when the
    // list has grown by one.
    std::size_t before = ed.Entries().size();
    ASSERT_TRUE(ed.DoubleClickKeyword(keyword));
    ASSERT_TRUE(gui::WaitUntil([&] { return ed.Entries().size() == before + 1; }));
  }
};

TEST_F(EditorFileMenu, SaveOverATenLineFileLeavesExactlyThreeLines) {
  std::string path = WriteScript("ten.hcs", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
  ASSERT_TRUE(ed.OpenFile(path));
  ASSERT_EQ(ed.Entries().size(), 10u);
  ed.Select({4, 5, 6, 7, 8, 9, 10});
  ed.Command(163);
  ASSERT_TRUE(ed.WaitEntries({"1   1", "2   2", "3   3"}));
  ASSERT_TRUE(ed.Changed());
  ed.Command(152);
  ASSERT_TRUE(gui::WaitUntil([&] { return !ed.Changed(); }));
  // The new content is shorter than the old, so comparing the whole file shows that nothing of the
  // former ten lines is left behind the third.
  EXPECT_EQ(gui::ReadWholeFile(path), "1\r\n2\r\n3\r\n");
  EXPECT_EQ(ed.Title(), TitleFor("ten.hcs"));
}

TEST_F(EditorFileMenu, SaveAsOfANameWithoutExtensionWritesThatName) {
  std::string path = ScriptDir() + "test";
  DeleteFileA(path.c_str());
  // Both names are removed first, so a leftover file can neither satisfy the check on the content
  // nor spoil the one that no .hcs file appears.
  DeleteFileA((path + ".hcs").c_str());
  AddLine("wait");
  ed.Command(153);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Save As");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, path));
  ASSERT_TRUE(gui::WaitUntil([&] { return ed.Title() == TitleFor("test"); }));
  EXPECT_EQ(gui::ReadWholeFile(path), "wait\r\n");
  EXPECT_FALSE(gui::FileExists(path + ".hcs"));
  EXPECT_FALSE(ed.Changed());
}

TEST_F(EditorFileMenu, DeleteOfTheOpenFileEmptiesTheEditorOnYesAndKeepsAllOnNo) {
  std::string path = WriteScript("gone.hcs", {"wait", "end"});
  ASSERT_TRUE(ed.OpenFile(path));

  ed.Command(154);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Delete");
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, path));
  // The question comes only after the file dialog has been accepted. No must leave the file and
  // the loaded lines as they were.
  EXPECT_EQ(ed.AnswerBox(IDNO),
            "gone.hcs\nThis file is currently open.\n\nDo you still want to delete it?");
  EXPECT_TRUE(gui::FileExists(path));
  EXPECT_EQ(ed.Entries().size(), 2u);

  ed.Command(154);
  dialog = gui::WaitForDialog(d.Pid(), "Delete");
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, path));
  ed.AnswerBox(IDYES);
  ASSERT_TRUE(gui::WaitUntil([&] { return !gui::FileExists(path); }));
  EXPECT_TRUE(ed.Entries().empty());
  EXPECT_EQ(ed.Title(), TitleFor(""));
}

// A name longer than the script record holds: the file's short form is its
// one name, in the title after Save As and after Open, and in Delete's
// question about the open file.
TEST_F(EditorFileMenu, ALongNameHasOneFormInTheTitleAndInDelete) {
  std::string path = ScriptDir() + "averylongscriptname.hcs";
  DeleteFileA(path.c_str());
  AddLine("wait");
  ed.Command(153);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Save As");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, path));
  ASSERT_TRUE(gui::WaitUntil([&] { return !ed.Changed(); }));
  EXPECT_EQ(gui::ReadWholeFile(path), "wait\r\n");
  char shortPath[MAX_PATH] = "";
  ASSERT_NE(GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath), 0u);
  std::string alias = std::string(shortPath).substr(std::string(shortPath).find_last_of('\\') + 1);
  ASSERT_LE(alias.size(), 12u);
  EXPECT_EQ(ed.Title(), TitleFor(alias));

  ed.Command(154);
  dialog = gui::WaitForDialog(d.Pid(), "Delete");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, path));
  EXPECT_EQ(ed.AnswerBox(IDNO), alias + "\nThis file is currently open.\n\nDo you still want to delete it?");
  EXPECT_TRUE(gui::FileExists(path));

  ed.Command(150);  // New: nothing unsaved, so nothing asks
  ASSERT_TRUE(gui::WaitUntil([&] { return ed.Title() == TitleFor(""); }));
  ed.Command(151);
  dialog = gui::WaitForDialog(d.Pid(), "Open");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, path));
  EXPECT_TRUE(gui::WaitUntil([&] { return ed.Title() == TitleFor(alias); }));
}

TEST_F(EditorFileMenu, OpenAnsweredNoThenCancelledLeavesTheLinesWithoutAName) {
  std::string path = WriteScript("named.hcs", {"wait"});
  ASSERT_TRUE(ed.OpenFile(path));
  AddLine();
  ed.Command(151);
  // No discards nothing yet: the Open dialog still follows, and cancelling it leaves both lines in
  // the list, the unsaved "end" included, while the file keeps its single line. What is lost is
  // the script's name.
  EXPECT_EQ(ed.AnswerBox(IDNO), std::string("named.hcs") + kQuerySave);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Open");
  ASSERT_NE(dialog, nullptr);
  gui::PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(dialog); }));
  EXPECT_EQ(ed.Entries(), (std::vector<std::string>{"1   wait", "2   end"}));
  EXPECT_EQ(gui::ReadWholeFile(path), "wait\r\n");

  ed.Command(152);  // no name any more: Save asks for one
  dialog = gui::WaitForDialog(d.Pid(), "Save As");
  ASSERT_NE(dialog, nullptr);
  gui::PressButton(dialog, IDCANCEL);
}

TEST_F(EditorFileMenu, ClosingWithChangesAsksAndCancelKeepsTheEditor) {
  std::string path = WriteScript("close.hcs", {"wait"});
  ASSERT_TRUE(ed.OpenFile(path));
  AddLine();

  PostMessageA(ed.Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(ed.AnswerBox(IDCANCEL), std::string("close.hcs") + kQuerySave);
  d.PaintNow();
  EXPECT_TRUE(IsWindow(ed.Window()));

  // Yes saves, then closes.
  PostMessageA(ed.Window(), WM_CLOSE, 0, 0);
  ed.AnswerBox(IDYES);
  // The file is read only after the window has gone, because the save comes before the close.
  ASSERT_TRUE(ed.WaitClosed());
  EXPECT_EQ(gui::ReadWholeFile(path), "wait\r\nend\r\n");

  // No closes without saving; the next editor starts without a script.
  ASSERT_TRUE(ed.Open());
  EXPECT_EQ(ed.Title(), TitleFor(""));
  AddLine("wait");
  // The added line makes the editor ask, and No lets it close. The file must still hold what the
  // earlier Yes saved.
  EXPECT_TRUE(ed.Close(IDNO));
  EXPECT_EQ(gui::ReadWholeFile(path), "wait\r\nend\r\n");
}

TEST_F(EditorFileMenu, TheRunnersExitIsRefusedWhenTheEditorsQuestionIsCancelled) {
  // No file was opened, so the question names the script "(Untitled)".
  AddLine();
  gui::PostCommand(d.Main(), IDM_EXIT);
  // Cancel in the editor's question stops the exit of the whole program, so both the process and
  // the editor window must still be there.
  EXPECT_EQ(ed.AnswerBox(IDCANCEL), std::string("(Untitled)") + kQuerySave);
  d.PaintNow();
  EXPECT_TRUE(d.Process().Running());
  EXPECT_TRUE(IsWindow(ed.Window()));

  gui::PostCommand(d.Main(), IDM_EXIT);
  // No gives up the changes and lets the exit go through, with exit code 0.
  ed.AnswerBox(IDNO);
  DWORD code = 1;
  EXPECT_TRUE(d.Process().WaitExit(gui::kDefaultTimeoutMs, &code));
  EXPECT_EQ(code, 0u);
}

// The runner's Exit while the editor's own question is open: the editor
// cannot close in the middle of its question, so the Exit is refused and
// the question goes on.
TEST_F(EditorFileMenu, TheRunnersExitWhileTheEditorAsksIsRefused) {
  AddLine();
  PostMessageA(ed.Window(), WM_CLOSE, 0, 0);
  HWND box = gui::WaitForDialog(d.Pid(), kEditorTitle);
  ASSERT_NE(box, nullptr);
  // Run > Exit, then a command whose effect shows once the Exit's close
  // has been handled: it empties the command line.
  SendMessageTimeoutA(d.CommandLine(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("marker"), SMTO_ABORTIFHUNG, 5000,
                      nullptr);
  gui::PostCommand(d.Main(), IDM_EXIT);
  gui::PostCommand(d.Main(), IDM_CLEAR_COMMAND_LINE);
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::TextOf(d.CommandLine()).empty(); }));
  EXPECT_EQ(gui::TopWindows(d.Pid(), "#32770", kEditorTitle).size(), 1u);
  EXPECT_TRUE(IsWindow(ed.Window()));
  gui::PressButton(box, IDCANCEL);
  ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(box); }));
  EXPECT_TRUE(d.Process().Running());
  EXPECT_TRUE(ed.Changed());
  EXPECT_TRUE(ed.Close(IDNO));
}

}  // namespace
}  // namespace editor_test
