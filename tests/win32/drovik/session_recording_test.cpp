// Recording with the session window that plays the emulator: keys typed
// there (its scripted mode) reach the real drovik.exe, and the script saved
// in the real Save As dialog replays to the same screen.
#include <gtest/gtest.h>

#include "drovik_driver.h"

namespace drovik_test {
namespace {

constexpr const char* kSessionClass = "HostSessionWindow";
constexpr int kScreenId = 100;
constexpr int kCmdStopRecording = 2;

class SessionWindow {
 public:
  // Starts session_window.exe carrying out the steps (one a line) and
  // waits for its window, unless the steps close it at once.
  bool Start(const std::vector<std::string>& steps, bool waitForWindow = true) {
    WriteScript("steps.txt", steps);
    process_ = gui::Start(gui::ProgramDir() + "session_window.exe", "/keys steps.txt", ScriptDir());
    if (!process_ || !waitForWindow) return process_ != nullptr;
    window_ = gui::WaitForWindow(process_->Id(), kSessionClass);
    return window_ != nullptr;
  }
  ~SessionWindow() {
    if (process_ && process_->Running()) process_->Kill();
  }
  HWND Window() const { return window_; }
  gui::Process& Process() { return *process_; }
  std::string Screen() const { return gui::TextOf(GetDlgItem(window_, kScreenId)); }
  bool WaitScreen(const std::string& text) const {
    return gui::WaitUntil([&] { return Screen().find(text) != std::string::npos; });
  }

 private:
  std::unique_ptr<gui::Process> process_;
  HWND window_ = nullptr;
};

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
  std::string dir = gui::DosPath(TESSARIN_BINARY_DIR "/test-output");
  CreateDirectoryA(dir.c_str(), nullptr);
  EXPECT_TRUE(gui::SaveScreenshot(dir + "\\session-recording.bmp"));

  std::string shown = session.Screen();
  gui::PostCommand(session.Window(), kCmdStopRecording);
  SaveAs(d, "replay.hcs");
  EXPECT_EQ(gui::ReadWholeFile(ScriptDir() + "replay.hcs"), "sendkey \"ab@E\"\r\nwait\r\nsendkey \"@3\"\r\nwait\r\n");
  EXPECT_EQ(gui::TextOf(d.Main()), kTitle);
  EXPECT_TRUE(IsIconic(d.Main()));
  ASSERT_TRUE(d.Close());

  // The emulator's way to replay: connect to the session, then run the script.
  Drovik replay;
  ASSERT_TRUE(replay.Start("/sA /freplay.hcs"));
  ASSERT_TRUE(replay.WaitRunState(1));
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

TEST(DrovikSessionRecording, WithoutARunnerTheSessionWindowSaysSo) {
  SessionWindow session;
  ASSERT_TRUE(session.Start({"start", "keys a"}));
  std::string text = gui::AnswerMessageBox(session.Process().Id(), IDOK);
  EXPECT_EQ(text, "No Tessarin runner is running, so nothing can be recorded. Start drovik.exe first.");
  EXPECT_TRUE(session.WaitScreen("A"));
}

}  // namespace
}  // namespace drovik_test
