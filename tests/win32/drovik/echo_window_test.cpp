// The session window over an s3270 session of the echo host on Hercules,
// which tests/win32/support/with_echo_host.sh starts with an s3270 on a
// script port and names in COBBRET_SESSIONS: the window hosts the session,
// shows the host's screen, cursor and lock, stays with the user while the
// host takes a second over PA1, and what is recorded there replays through
// drovik.exe on the same session.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <regex>

#include "drovik_driver.h"
#include "session_window_driver.h"

namespace drovik_test {
namespace {

constexpr int kMenuPa1 = kCmdFirstKey + 1;  // the Keys menu's second entry

// The screen without the host's count of the screens it has shown.
std::string WithoutCount(const std::string& screen) {
  return std::regex_replace(screen, std::regex("SCREEN [0-9]{4}"), "SCREEN ####");
}

class EchoWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* sessions = std::getenv("COBBRET_SESSIONS");
    if (!sessions || std::string(sessions).find("scriptport=") == std::string::npos)
      GTEST_SKIP() << "run through with_echo_host.sh";
    ASSERT_TRUE(window_.Start({}));
    ASSERT_TRUE(gui::WaitUntil([&] { return window_.Screen().find("COBBRET ECHO HOST") != std::string::npos; }, 30000))
        << window_.Screen();
    ASSERT_TRUE(window_.WaitStatus("A Connected"));
  }
  // The window, and the host with it, ends as a user closes it: its s3270
  // lets the console go for the next test.
  void TearDown() override {
    if (!window_.Window()) return;
    PostMessageA(window_.Window(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(window_.Process().WaitExit());
  }

  SessionWindow window_;
};

TEST_F(EchoWindowTest, ARecordingMadeInTheWindowReplaysThroughDrovikOnTheSameSession) {
  EXPECT_TRUE(window_.Shot("echo-host-window.bmp"));
  Drovik d;
  ASSERT_TRUE(d.Start());
  gui::PostCommand(window_.Window(), kCmdStartRecording);
  ASSERT_TRUE(d.WaitRunState(2));
  gui::TypeText(window_.Window(), "HELLO");
  window_.Key(VK_RETURN);
  ASSERT_TRUE(gui::WaitUntil([&] { return window_.Screen().find("ECHO |HELLO") != std::string::npos; }, 10000))
      << window_.Screen();
  ASSERT_TRUE(gui::WaitUntil([&] { return window_.Status().find(" X ") == std::string::npos; }));
  const std::string recorded = window_.Screen();
  gui::PostCommand(window_.Window(), kCmdStopRecording);
  DeleteFileA((ScriptDir() + "echo.hcs").c_str());
  HWND dialog = gui::WaitForDialog(d.Pid(), "Save As");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, ScriptDir() + "echo.hcs"));
  ASSERT_TRUE(d.WaitRunState(1));
  EXPECT_EQ(gui::ReadWholeFile(ScriptDir() + "echo.hcs"), "sendkey \"HELLO@E\"\r\nwait\r\n");
  ASSERT_TRUE(d.Close());

  // The user goes on; then drovik.exe replays the recording on the
  // window's session, which ends on the screen the recording ended on.
  gui::TypeText(window_.Window(), "OTHER");
  window_.Key(VK_RETURN);
  ASSERT_TRUE(gui::WaitUntil([&] { return window_.Screen().find("ECHO |OTHER") != std::string::npos; }, 10000));
  Drovik replay;
  ASSERT_TRUE(replay.Start("/sA /fecho.hcs"));
  ASSERT_TRUE(replay.WaitRunState(1, 30000));
  EXPECT_TRUE(gui::WaitUntil([&] { return WithoutCount(window_.Screen()) == WithoutCount(recorded); }, 10000))
      << window_.Screen();
  EXPECT_TRUE(window_.Shot("echo-host-replayed.bmp"));
}

TEST_F(EchoWindowTest, TheWindowPaintsWithinATenthOfASecondWhileTheHostTakesASecondOverPa1) {
  gui::PostCommand(window_.Window(), kMenuPa1);
  ASSERT_TRUE(window_.WaitStatus("X System wait"));
  EXPECT_TRUE(window_.Shot("echo-host-system-wait.bmp"));
  HWND screen = GetDlgItem(window_.Window(), kScreenId);
  int answered = 0;
  for (; answered < 5 && window_.Status().find("X System wait") != std::string::npos; ++answered) {
    auto start = std::chrono::steady_clock::now();
    InvalidateRect(screen, nullptr, FALSE);
    DWORD_PTR result = 0;
    ASSERT_TRUE(SendMessageTimeoutA(screen, WM_PAINT, 0, 0, SMTO_ABORTIFHUNG, 1000, &result));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    Sleep(50);
  }
  EXPECT_GE(answered, 3);
  EXPECT_TRUE(gui::WaitUntil([&] { return window_.Screen().find("LAST AID 6C") != std::string::npos; }, 10000))
      << window_.Screen();
  EXPECT_TRUE(gui::WaitUntil([&] { return window_.Status().find(" X ") == std::string::npos; }));
}

}  // namespace
}  // namespace drovik_test
