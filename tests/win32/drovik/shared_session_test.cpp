// One session, many programs: the session window hosts session A, the
// real drovik.exe types into it, a third program reads it through
// cobbret.dll, and what the user types in the window reaches the script.
#include <gtest/gtest.h>

#include <chrono>

#include "cobbret_api.h"
#include "drovik_driver.h"
#include "session_window_driver.h"

namespace drovik_test {
namespace {

// A program of the user's own that calls cobbret.dll.
class HllapiProgram {
 public:
  HllapiProgram() {
    module_ = LoadLibraryA((gui::ProgramDir() + "cobbret.dll").c_str());
    if (module_)
      entry_ = reinterpret_cast<HllapiEntryPoint>(reinterpret_cast<void*>(GetProcAddress(module_, MAKEINTRESOURCEA(2))));
  }
  ~HllapiProgram() {
    if (module_) FreeLibrary(module_);
  }
  bool Loaded() const { return entry_ != nullptr; }
  std::uint16_t Call(std::uint16_t function, std::string* data, std::uint16_t length = 0) {
    std::uint16_t fn = function, rc = 0;
    entry_(&fn, data->data(), &length, &rc);
    return rc;
  }
  std::uint16_t Connect(char letter) {
    std::string name(1, letter);
    return Call(hllapi::kConnect, &name, 1);
  }
  // The screen as the window shows it: rows of 80 split by CR LF.
  std::string Screen(std::uint16_t* rc) {
    std::string ps(1920, '\0');
    *rc = Call(hllapi::kCopyPresentationSpace, &ps);
    std::string rows;
    for (int row = 0; row < 24; ++row) rows += (row ? "\r\n" : "") + ps.substr(static_cast<std::size_t>(row) * 80, 80);
    return rows;
  }

 private:
  HMODULE module_ = nullptr;
  HllapiEntryPoint entry_ = nullptr;
};

void Paint(const SessionWindow& window, const Drovik& d) {
  window.PaintNow();
  d.PaintNow();
}

TEST(DrovikSharedSession, TheScriptsKeysShowInTheWindowAndTheUsersKeysReachTheScript) {
  SessionWindow window;
  ASSERT_TRUE(window.Start({}));
  Drovik d;
  ASSERT_TRUE(d.Start());
  d.Enter("connect \"A\"");
  ASSERT_TRUE(d.WaitLastRow("connect \"A\""));
  EXPECT_EQ(d.PanelText(2), "  ret = 0");
  d.Enter("sendkey \"demo\"");
  ASSERT_TRUE(d.WaitLastRow("sendkey \"demo\""));
  // The window shows the script's typing while drovik.exe still runs.
  ASSERT_TRUE(window.WaitScreen("USER ID  ===> demo"));
  Paint(window, d);
  EXPECT_TRUE(gui::SaveScreenshot(gui::OutputDir() + "shared-session-script.bmp"));

  // A third program sees the same screen.
  HllapiProgram third;
  ASSERT_TRUE(third.Loaded());
  ASSERT_EQ(third.Connect('A'), hllapi::kOk);
  std::uint16_t rc = 0;
  EXPECT_EQ(third.Screen(&rc), window.Screen());
  EXPECT_EQ(rc, hllapi::kOk);

  // The user goes on typing in the window; the script's next copy has it.
  gui::TypeText(window.Window(), "user");
  ASSERT_TRUE(window.WaitScreen("USER ID  ===> demouser"));
  d.Enter("copyps");
  ASSERT_TRUE(d.WaitLastRow("copyps"));
  d.Enter("display ps");
  ASSERT_NE(gui::WaitForWindow(d.Pid(), "PS", "Presentation Space"), nullptr);
  d.Enter("search \"demouser\"");
  ASSERT_TRUE(d.WaitLastRow("search \"demouser\""));
  EXPECT_EQ(d.PanelText(2), "  ret = " + std::to_string(4 * 80 + 16));
  Paint(window, d);
  EXPECT_TRUE(gui::SaveScreenshot(gui::OutputDir() + "shared-session-user.bmp"));
  ASSERT_TRUE(d.Close());
}

// The window, and the host with it, ends while drovik.exe and another
// program are connected: their calls answer "not connected" at once.
TEST(DrovikSharedSession, WhenTheWindowEndsEveryProgramsCallsAreNotConnected) {
  auto window = std::make_unique<SessionWindow>();
  ASSERT_TRUE(window->Start({}));
  Drovik d;
  ASSERT_TRUE(d.Start());
  d.Enter("connect \"A\"");
  ASSERT_TRUE(d.WaitLastRow("connect \"A\""));
  HllapiProgram third;
  ASSERT_TRUE(third.Loaded());
  ASSERT_EQ(third.Connect('A'), hllapi::kOk);

  window->Process().Kill();
  window.reset();
  auto start = std::chrono::steady_clock::now();
  std::uint16_t rc = 0;
  third.Screen(&rc);
  EXPECT_EQ(rc, hllapi::kNotConnected);
  std::string keys = "x";
  EXPECT_EQ(third.Call(hllapi::kSendKey, &keys, 1), hllapi::kNotConnected);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  d.Enter("sendkey \"x\"");
  ASSERT_TRUE(d.WaitLastRow("sendkey \"x\""));
  EXPECT_EQ(d.PanelText(2), "  ret = 1");
  d.Enter("copyps");
  ASSERT_TRUE(d.WaitLastRow("copyps"));
  EXPECT_EQ(d.PanelText(2), "  ret = 1");
  ASSERT_TRUE(d.Close());
}

// A second window shares the first one's session; when the first, the
// host, ends, the second takes its place and other programs reach it.
TEST(DrovikSharedSession, WhenTheHostingWindowEndsAnotherWindowTakesItsPlace) {
  auto first = std::make_unique<SessionWindow>();
  ASSERT_TRUE(first->Start({}));
  SessionWindow second;
  ASSERT_TRUE(second.Start({}));
  gui::TypeText(second.Window(), "two");
  ASSERT_TRUE(first->WaitScreen("USER ID  ===> two"));
  PostMessageA(first->Window(), WM_CLOSE, 0, 0);
  ASSERT_TRUE(first->Process().WaitExit());
  first.reset();
  // A fresh session of the second window's own.
  ASSERT_TRUE(gui::WaitUntil([&] { return second.Screen().find("===> two") == std::string::npos; }));
  ASSERT_TRUE(second.WaitStatus("A Connected"));
  HllapiProgram third;
  ASSERT_TRUE(third.Loaded());
  ASSERT_EQ(third.Connect('A'), hllapi::kOk);
  std::string keys = "three";
  ASSERT_EQ(third.Call(hllapi::kSendKey, &keys, 5), hllapi::kOk);
  EXPECT_TRUE(second.WaitScreen("USER ID  ===> three"));
}

}  // namespace
}  // namespace drovik_test
