// Recording with the session window that plays the emulator: keys typed
// there (its scripted mode) reach the real drovik.exe, and the script saved
// in the real Save As dialog replays to the same screen.
#include <gtest/gtest.h>

#include "drovik_driver.h"
#include "session_window_driver.h"

namespace drovik_test {
namespace {

// The screen's rows, and the screen as one string of 1920 characters.
std::vector<std::string> ScreenRows(const std::string& screen, std::string* flat) {
  std::vector<std::string> rows;
  for (std::size_t start = 0; start <= screen.size();) {
    std::size_t end = screen.find("\r\n", start);
    if (end == std::string::npos) end = screen.size();
    rows.push_back(screen.substr(start, end - start));
    *flat += rows.back();
    start = end + 2;
  }
  return rows;
}

void SaveAs(const Drovik& d, const std::string& name) {
  DeleteFileA((ScriptDir() + name).c_str());
  HWND dialog = gui::WaitForDialog(d.Pid(), "Save As");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, ScriptDir() + name));
  ASSERT_TRUE(d.WaitRunState(1));
}

TEST(DrovikSessionRecording, TypedKeysBecomeAScriptThatReplaysToTheSameScreen) {
  Drovik d;
  ASSERT_TRUE(d.Start());
  SessionWindow session;
  ASSERT_TRUE(session.Start({"start"}));
  // Typed as a user types them: two characters, then Enter and F3.
  gui::TypeText(session.Window(), "ab");
  PostMessageA(session.Window(), WM_KEYDOWN, VK_RETURN, 1);
  PostMessageA(session.Window(), WM_KEYDOWN, VK_F3, 1);
  ASSERT_TRUE(session.WaitScreen("KEY PF3 IS NOT ASSIGNED"));
  ASSERT_TRUE(d.WaitRunState(2));
  ASSERT_TRUE(gui::WaitUntil([&] { return IsIconic(d.Main()) != 0; }));
  EXPECT_EQ(gui::TextOf(d.Main()), "Recording...");

  // The runner stays an icon and stays open meanwhile (checked once the
  // stop, posted after these, has been handled).
  PostMessageA(d.Main(), WM_SYSCOMMAND, SC_RESTORE, 0);
  PostMessageA(d.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
  RedrawWindow(session.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  d.PaintNow();
  EXPECT_TRUE(gui::SaveScreenshot(gui::OutputDir() + "session-recording.bmp"));

  std::string shown = session.Screen();
  gui::PostCommand(session.Window(), kCmdStopRecording);
  SaveAs(d, "replay.hcs");
  EXPECT_EQ(gui::ReadWholeFile(ScriptDir() + "replay.hcs"), "sendkey \"ab@E\"\r\nwait\r\nsendkey \"@3\"\r\nwait\r\n");
  EXPECT_EQ(gui::TextOf(d.Main()), kTitle);
  EXPECT_TRUE(IsIconic(d.Main()));
  ASSERT_TRUE(d.Close());

  // The user clears the screen; the emulator's way to replay is to connect
  // to the session, then run the script: it runs on the window's session,
  // which ends on the screen the recording ended on.
  PostMessageA(session.Window(), WM_KEYDOWN, VK_PAUSE, 1);
  ASSERT_TRUE(gui::WaitUntil([&] { return session.Screen().find("NOT ASSIGNED") == std::string::npos; }));
  Drovik replay;
  ASSERT_TRUE(replay.Start("/sA /freplay.hcs"));
  ASSERT_TRUE(replay.WaitRunState(1));
  EXPECT_TRUE(gui::WaitUntil([&] { return session.Screen() == shown; }));
  // Every row's text is found where the session window showed it first
  // (search leaves the position in ret).
  std::string flat;
  int compared = 0;
  for (const std::string& row : ScreenRows(shown, &flat)) {
    std::string text = Trim(row);
    if (text.empty()) continue;
    replay.Enter("search \"" + text + "\"");
    ASSERT_TRUE(replay.WaitLastRow("search \"" + text + "\""));
    EXPECT_EQ(replay.PanelText(2), "  ret = " + std::to_string(flat.find(text) + 1)) << text;
    ++compared;
  }
  ASSERT_EQ(flat.size(), 1920u);
  EXPECT_GT(compared, 3);
}

TEST(DrovikSessionRecording, ClosingTheSessionWindowAsksAndNoDiscardsWhileYesSaves) {
  Drovik d;
  ASSERT_TRUE(d.Start());
  for (int answer : {IDNO, IDYES}) {
    SessionWindow session;
    ASSERT_TRUE(session.Start({"start", "keys xy", "close"}, false));
    HWND box = gui::WaitForDialog(d.Pid(), kTitle);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(gui::MessageBoxText(box), "Session window closed while recording.\nSave recorded keystrokes?");
    EXPECT_TRUE(session.Process().WaitExit());
    gui::PressButton(box, answer);
    if (answer == IDYES) {
      SaveAs(d, "closed.hcs");
      EXPECT_EQ(gui::ReadWholeFile(ScriptDir() + "closed.hcs"), "sendkey \"xy\"\r\n");
    } else {
      ASSERT_TRUE(d.WaitRunState(1));
      EXPECT_EQ(gui::TextOf(d.Main()), kTitle);
    }
  }
}

// Presses and releases the keys as the keyboard does, holding Shift
// throughout; they go to the window that has the focus.
bool PressWithShift(const std::vector<WORD>& keys) {
  std::vector<INPUT> input;
  auto add = [&](WORD key, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = key;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    input.push_back(in);
  };
  add(VK_SHIFT, false);
  for (WORD key : keys) {
    add(key, false);
    add(key, true);
  }
  add(VK_SHIFT, true);
  return SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT)) == input.size();
}

// Shift+F1 to F12 from the keyboard, then every entry of the Keys menu:
// Clear, PA1-3, SysReq, Attn, Cursor Select; Erase EOF, Erase Input, Reset,
// Newline, Dup, Field Mark, Alt Cursor, Dev Cancel, Ident, Print, Test
// (no attention: they gather into one line); PF13-24.
TEST(DrovikSessionRecording, ShiftedFunctionKeysAndTheKeysMenuRecordTheirKeysAndALostRunnerIsReported) {
  Drovik d;
  ASSERT_TRUE(d.Start());
  SessionWindow session;
  ASSERT_TRUE(session.Start({"start"}));
  ASSERT_TRUE(d.WaitRunState(2));
  // The runner hands the keyboard to the session window.
  ASSERT_TRUE(gui::WaitUntil([&] { return GetForegroundWindow() == session.Window(); }));
  ASSERT_TRUE(PressWithShift({VK_F1, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12}));
  // Keyboard input comes after posted messages: the menu waits for the last key.
  ASSERT_TRUE(session.WaitScreen("KEY PF24 IS NOT ASSIGNED"));
  for (int entry = 0; entry < kMenuKeys; ++entry) gui::PostCommand(session.Window(), kCmdFirstKey + entry);
  gui::PostCommand(session.Window(), kCmdStopRecording);
  SaveAs(d, "menu.hcs");
  std::string expected;
  auto line = [&](const std::string& keys) { expected += "sendkey \"" + keys + "\"\r\nwait\r\n"; };
  for (char pf : std::string("defghijklmno")) line(std::string("@") + pf);
  for (const char* attention : {"@C", "@x", "@y", "@z", "@)", "@%", "@&"}) line(attention);
  line("@F@-@R@N@(@*@=@>@:@P@;@d");
  for (char pf : std::string("efghijklmno")) line(std::string("@") + pf);
  EXPECT_EQ(gui::ReadWholeFile(ScriptDir() + "menu.hcs"), expected);

  // The runner goes away during a recording: the next key says so.
  gui::PostCommand(session.Window(), kCmdStartRecording);
  ASSERT_TRUE(d.WaitRunState(2));
  ASSERT_TRUE(d.Close());
  gui::TypeText(session.Window(), "q");
  EXPECT_EQ(gui::AnswerMessageBox(session.Process().Id(), IDOK),
            "The runner's window has gone; the recording ended with it.");
  EXPECT_TRUE(gui::WaitUntil([&] { return gui::TextOf(session.Window()) == "Host Session A"; }));
}

TEST(DrovikSessionRecording, WithoutARunnerTheSessionWindowSaysSo) {
  SessionWindow session;
  ASSERT_TRUE(session.Start({"start", "keys a"}));
  std::string text = gui::AnswerMessageBox(session.Process().Id(), IDOK);
  EXPECT_EQ(text, "No Tessarin runner is running, so nothing can be recorded. Start drovik.exe first.");
  EXPECT_TRUE(session.WaitScreen("A"));
}

}  // namespace
}  // namespace drovik_test
