// The Edit menu through the real clipboard and the shortcut keys, and
// Execute! running the selection in the runner.
#include <gtest/gtest.h>

#include <cstring>

#include "editor_driver.h"
#include "x11_keys.h"
#include "recording_messages.h"
#include "resources/drovik/resource.h"

namespace editor_test {
namespace {

using Lines = std::vector<std::string>;

// Puts text on the clipboard from this process, as another program would.
bool PutOnClipboard(const std::string& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  // SetClipboardData needs a movable block, and CF_TEXT needs the closing null, hence the extra
  // byte.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
  std::memcpy(GlobalLock(block), text.c_str(), text.size() + 1);
  GlobalUnlock(block);
  // Once this succeeds the system owns the block, so it is not freed here.
  bool put = SetClipboardData(CF_TEXT, block) != nullptr;
  CloseClipboard();
  return put;
}

std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    // The handle still belongs to the clipboard, so the text is copied out before the clipboard is
    // closed and the handle is not freed.
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

class EditorEditMenu : public EditorSession {
 protected:
  void Load(const Lines& lines) { ASSERT_TRUE(ed.OpenFile(drovik_test::WriteScript("edit.hcs", lines))); }
  void TearDown() override {
    // A test may have closed the editor itself, or Open may have failed and left no window.
    // Answering No drops the test's changes.
    if (ed.Window() && IsWindow(ed.Window())) ed.Close(IDNO);
  }
};

TEST_F(EditorEditMenu, PasteOfAnotherProgramsTextGoesBeforeTheSelection) {
  Load({"wait", "end"});
  ASSERT_TRUE(PutOnClipboard("setctr 1\r\nsetctr 2\r\n"));
  ed.Select({2});
  // Menu items get their state when their popup is highlighted, so this comes before the check on
  // Paste.
  ed.HighlightPopup(1);
  EXPECT_FALSE(ed.Grayed(162));
  ed.Command(162);
  ASSERT_TRUE(ed.WaitEntries({"1   wait", "2   setctr 1", "3   setctr 2", "4   end"}));
  EXPECT_EQ(ed.SelectedLines(), std::vector<int>{4});
  EXPECT_TRUE(ed.Changed());
}

// Shortcut keys reach their commands whatever the menus showed last: the
// keys go through the message loop's accelerators, which drop the command
// of a greyed item, so the states must be current when Windows asks.
class EditorShortcuts : public EditorEditMenu {
 protected:
  // Keys typed into the editor window, as a user types them.
  bool Keys(const std::string& keys) { return drovik_test::X11KeysTo(ed.Window(), keys); }
  // Once a test's keys have done their work: Ctrl is up again before the
  // program goes, so that no later test reads its keys with Ctrl held.
  void TearDown() override {
    EXPECT_TRUE(gui::WaitUntil([] { return !(GetAsyncKeyState(VK_CONTROL) & 0x8000); }, 5000));
    EditorEditMenu::TearDown();
  }
  void EmptyTheClipboard() {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
  }
};

TEST_F(EditorShortcuts, DelAfterSelectAllAndPasteInAnEditorThatNeverShowedItsMenu) {
  EmptyTheClipboard();
  Load({"wait", "end"});
  ed.Command(166);  // Select All
  ed.PostKey(ed.Keywords(), VK_DELETE);
  ASSERT_TRUE(ed.WaitEntries({}));
  ASSERT_TRUE(PutOnClipboard("setctr 1\r\n"));
  ASSERT_TRUE(Keys("ctrl+v"));
  ASSERT_TRUE(ed.WaitEntries({"1   setctr 1"}));
}

TEST_F(EditorShortcuts, CopyThenPasteOfASelectedLine) {
  EmptyTheClipboard();
  Load({"wait", "end"});
  ed.Select({1});
  ASSERT_TRUE(gui::WaitUntil([&] { return !ed.Grayed(161); }));  // Paste stays greyed: no text yet
  ASSERT_TRUE(Keys("ctrl+c ctrl+v"));
  ASSERT_TRUE(ed.WaitEntries({"1   wait", "2   wait", "3   end"}));
  EXPECT_EQ(ClipboardText(), "wait\r\n");
}

TEST_F(EditorEditMenu, CutOfEveryLinePutsThemOnTheClipboardAndGreysSave) {
  Load({"wait", "end"});
  ed.Command(166);
  ASSERT_TRUE(gui::WaitUntil([&] { return !ed.Grayed(170); }));  // Select All enables Execute!
  ed.Command(160);
  ASSERT_TRUE(ed.WaitEntries({}));
  // Each line ends in CR LF, the last one included.
  EXPECT_EQ(ClipboardText(), "wait\r\nend\r\n");
  ASSERT_TRUE(gui::WaitUntil([&] { return ed.Grayed(170); }));  // and Cut follows the empty selection
  ed.HighlightPopup(0);
  EXPECT_TRUE(ed.Grayed(152));
  EXPECT_TRUE(ed.Grayed(153));
}

TEST_F(EditorEditMenu, DelTypedInTheRunnersCommandLineDeletesTheSelectedLines) {
  Load({"wait", "end", "wait"});
  ed.Select({1, 3});
  ed.PostKey(d.CommandLine(), VK_DELETE);
  ASSERT_TRUE(ed.WaitEntries({"1   end"}));
  EXPECT_EQ(gui::TextOf(d.CommandLine()), "");
}

TEST_F(EditorEditMenu, ReplaceEscapeCharacterRewritesTheLinesAndCancelChangesNothing) {
  Load({"sendkey \"@E\"", "setctr 1"});
  ed.Select({2});
  ed.Command(164);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Replace Escape Character");
  ASSERT_NE(dialog, nullptr);
  gui::PressButton(dialog, IDCANCEL);
  ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(dialog); }));
  EXPECT_EQ(ed.SelectedLines(), std::vector<int>{2});
  EXPECT_FALSE(ed.Changed());

  ed.Command(164);
  dialog = gui::WaitForDialog(d.Pid(), "Replace Escape Character");
  ASSERT_NE(dialog, nullptr);
  gui::TypeText(GetDlgItem(dialog, 95), "@@");  // the fields take one character
  gui::TypeText(GetDlgItem(dialog, 96), "&");
  // The second field is typed last, so once its text has arrived the first field has handled its
  // own characters too.
  ASSERT_TRUE(gui::WaitUntil([&] { return gui::TextOf(GetDlgItem(dialog, 96)) == "&"; }));
  EXPECT_EQ(gui::TextOf(GetDlgItem(dialog, 95)), "@");
  gui::PressButton(dialog, IDOK);
  ASSERT_TRUE(ed.WaitEntries({"1   sendkey \"&E\"", "2   setctr 1"}));
  EXPECT_TRUE(ed.SelectedLines().empty());
  // The replacement clears the selection, which leaves Execute! nothing to run.
  EXPECT_TRUE(ed.Grayed(170));
  EXPECT_TRUE(ed.Changed());
}

TEST_F(EditorEditMenu, ExecuteRunsExactlyTheSelectedLinesInTheRunner) {
  Load({"setctr 5", "++ctr", "setctr 100", "++ctr", "end"});
  // The lines run in script order, not in the order given here: setctr 5, then ++ctr, which makes
  // 6. If the unselected setctr 100 ran as well, ctr would end at 101.
  ed.Select({4, 1});
  ed.Command(170);
  ASSERT_TRUE(gui::WaitUntil([&] { return d.PanelText(1) == "  ctr = 6"; }));
  ASSERT_TRUE(d.WaitRunState(1));
  std::vector<drovik_test::Row> history = d.History();
  EXPECT_EQ(drovik_test::Trim(history[6].text), "setctr 5");
  EXPECT_EQ(drovik_test::Trim(history[7].text), "++ctr");
  // The blank row above the two commands shows that no other line ran before them.
  EXPECT_EQ(drovik_test::Trim(history[5].text), "");
  EXPECT_FALSE(ed.Changed());
}

TEST_F(EditorEditMenu, ExecuteIsRefusedWhileAScriptRuns) {
  Load({"top: ++ctr", "goto top"});
  ed.Command(166);
  ed.Command(170);
  // The script loops until it is cancelled, so once the run state is 0 the second Execute! is
  // certain to meet a running script.
  ASSERT_TRUE(d.WaitRunState(0));
  ed.Command(170);
  HWND box = gui::WaitForDialog(d.Pid(), kEditorTitle);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(gui::MessageBoxText(box), "Tessarin is already running a script!");
  gui::PressButton(box, IDOK);
  gui::PostCommand(d.Main(), IDM_RUN_CANCEL);
  EXPECT_TRUE(d.WaitRunState(1));
}

TEST_F(EditorEditMenu, ExecuteDuringARecordingRunsAndTheRecordingGoesOn) {
  Load({"setctr 7"});
  PostMessageA(d.Main(), runner::WM_REC_START, 0, 0);
  ASSERT_TRUE(d.WaitRunState(2));
  PostMessageA(d.Main(), runner::WM_REC_KEY, 'a', 0);
  ed.Select({1});
  ed.Command(170);
  ASSERT_TRUE(gui::WaitUntil([&] { return d.PanelText(1) == "  ctr = 7"; }));
  // The state has to return to 2 before the next key is posted, so that "b" reaches the resumed
  // recording and not the run.
  ASSERT_TRUE(d.WaitRunState(2));
  PostMessageA(d.Main(), runner::WM_REC_KEY, 'b', 0);
  std::string script = drovik_test::ScriptDir() + "during.hcs";
  // A file left from an earlier run could bring up an overwrite question or pass the final check
  // by itself.
  DeleteFileA(script.c_str());
  PostMessageA(d.Main(), runner::WM_REC_STOP, 0, 0);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Save As");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, script));
  ASSERT_TRUE(d.WaitRunState(1));
  // Both keys land in one sendkey line, so the run in between neither split the recording nor
  // added its own setctr line.
  EXPECT_EQ(gui::ReadWholeFile(script), "sendkey \"ab\"\r\n");
}

// Saving a recording names the current script; lines typed in the editor
// meet the editor's question first and are never dropped in silence.
TEST_F(EditorEditMenu, ARecordingSavedOverUnsavedEditorLinesAsksAboutThemFirst) {
  Load({"wait"});
  std::string mine = drovik_test::ScriptDir() + "edit.hcs";
  struct {
    int answer;
    const char* recording;
    const char* mine;  // the editor's file afterwards
    bool changed;      // the editor's lines still count as unsaved
  } cases[] = {
      {IDCANCEL, "kept.hcs", "wait\r\n", true},
      {IDYES, "saved.hcs", "wait\r\nend\r\nend\r\n", false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(ed.DoubleClickKeyword("end"));
    ASSERT_TRUE(gui::WaitUntil([&] { return ed.Changed(); }));
    PostMessageA(d.Main(), runner::WM_REC_START, 0, 0);
    ASSERT_TRUE(d.WaitRunState(2));
    PostMessageA(d.Main(), runner::WM_REC_KEY, 'a', 0);
    std::string script = drovik_test::ScriptDir() + c.recording;
    DeleteFileA(script.c_str());
    PostMessageA(d.Main(), runner::WM_REC_STOP, 0, 0);
    EXPECT_EQ(ed.AnswerBox(c.answer), "edit.hcs\nThis file has changed.\n\nSave current changes?");
    HWND dialog = gui::WaitForDialog(d.Pid(), "Save As");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(gui::AcceptFileDialog(dialog, script));
    ASSERT_TRUE(d.WaitRunState(1));
    EXPECT_EQ(gui::ReadWholeFile(script), "sendkey \"a\"\r\n") << c.recording;
    EXPECT_EQ(gui::ReadWholeFile(mine), c.mine) << c.recording;
    EXPECT_EQ(ed.Changed(), c.changed) << c.recording;
  }
}

// The run takes the run state over from the recording, but the runner
// stays an icon that its system menu can neither open nor close, and the
// recording is still on when the run ends.
TEST_F(EditorEditMenu, RestoreAndCloseStayIgnoredWhileARunInterruptsARecording) {
  Load({"top: ++ctr", "goto top"});
  PostMessageA(d.Main(), runner::WM_REC_START, 0, 0);
  ASSERT_TRUE(d.WaitRunState(2));
  ASSERT_TRUE(gui::WaitUntil([&] { return IsIconic(d.Main()) != 0; }));
  ed.Command(166);
  ed.Command(170);
  ASSERT_TRUE(d.WaitRunState(0));
  PostMessageA(d.Main(), WM_SYSCOMMAND, SC_RESTORE, 0);
  PostMessageA(d.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
  // Posted behind the two system commands, so they are handled while the endless script still
  // runs.
  gui::PostCommand(d.Main(), IDM_RUN_CANCEL);
  // Close would ask whether to cancel the running script; the box shows
  // only once the run has ended, so hidden ones count.
  auto asked = [&] { return !gui::TopWindows(d.Pid(), "#32770", drovik_test::kTitle, false).empty(); };
  // Either outcome ends the wait: state 2 means the recording is back, and a box means that Close
  // was not ignored.
  ASSERT_TRUE(gui::WaitUntil([&] { return d.RunState() == 2 || asked(); }));
  EXPECT_TRUE(IsIconic(d.Main()));
  if (asked()) {
    // With a question open the program would not end normally, so it is killed before the test
    // fails.
    d.Process().Kill();
    FAIL() << "Close asked whether to cancel the run";
  }
  PostMessageA(d.Main(), runner::WM_REC_STOP, 0, 0);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Save As");
  ASSERT_NE(dialog, nullptr);
  // Cancelling Save As still ends the recording, so the state goes back to 1.
  gui::PressButton(dialog, IDCANCEL);
  EXPECT_TRUE(d.WaitRunState(1));
  EXPECT_TRUE(d.Process().Running());
}

}  // namespace
}  // namespace editor_test
