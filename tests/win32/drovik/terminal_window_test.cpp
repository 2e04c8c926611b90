// The session window as a 3270 terminal: the cursor, the fields, the
// status line with the keyboard's lock, the PC keys, the mouse and the
// clipboard, and a window that stays with the user while the host works.
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "drovik_driver.h"
#include "session_window_driver.h"

namespace drovik_test {
namespace {

std::string ClipboardText(HWND owner) {
  std::string text;
  if (!OpenClipboard(owner)) return text;
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    if (const char* p = static_cast<const char*>(GlobalLock(data))) text = p;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

TEST(SessionTerminal, TheStatusLineTellsTheCursorAndWhyTheKeyboardIsLocked) {
  SessionWindow window;
  ASSERT_TRUE(window.Start({}));
  ASSERT_TRUE(window.WaitStatus("A Connected"));
  EXPECT_TRUE(window.WaitStatus("005/016"));
  EXPECT_TRUE(window.Shot("terminal-logon.bmp"));
  // A click puts the cursor on protected text, where typing is refused.
  window.Click(1, 5);
  ASSERT_TRUE(window.WaitStatus("001/005"));
  gui::TypeText(window.Window(), "x");
  ASSERT_TRUE(window.WaitStatus("X Protected field"));
  EXPECT_TRUE(window.Shot("terminal-locked.bmp"));
  // Keys stay refused until Reset (Esc).
  gui::TypeText(window.Window(), "y");
  window.Key(VK_ESCAPE);
  window.Key(VK_HOME);
  window.Key(VK_INSERT);
  ASSERT_TRUE(window.WaitStatus("Insert"));
  EXPECT_EQ(window.Status().find(" X "), std::string::npos);
  EXPECT_TRUE(window.WaitStatus("005/016"));
  EXPECT_EQ(window.Screen().find('y'), std::string::npos);
}

// One case a PC key: the keys typed before it, the key, and what the
// screen then shows.
TEST(SessionTerminal, PcKeysAreTheKeysOf3270Emulators) {
  struct Case {
    const char* typed;
    WPARAM key;
    const char* shown;
  } cases[] = {
      {"abc", VK_BACK, "USER ID  ===> ab "},
      {"abc", VK_END, "USER ID  ===>    "},  // Erase EOF from the cursor, home first
      {"", VK_PRIOR, "KEY PF7 IS NOT ASSIGNED"},
      {"", VK_NEXT, "KEY PF8 IS NOT ASSIGNED"},
      {"", VK_F12, "KEY PF12 IS NOT ASSIGNED"},
  };
  SessionWindow window;
  ASSERT_TRUE(window.Start({}));
  for (const Case& c : cases) {
    window.Key(VK_PAUSE);  // Clear: the logon screen afresh
    ASSERT_TRUE(gui::WaitUntil([&] { return window.Screen().find("NOT ASSIGNED") == std::string::npos; }));
    ASSERT_TRUE(window.WaitStatus("005/016"));
    gui::TypeText(window.Window(), c.typed);
    if (c.key == VK_END) window.Key(VK_HOME);
    window.Key(c.key);
    EXPECT_TRUE(window.WaitScreen(c.shown)) << c.shown << "\n" << window.Screen();
  }
  // Shift+Enter is Newline: the next row's input field. Shift counts only
  // from the keyboard.
  window.Key(VK_HOME);
  SetForegroundWindow(window.Window());
  ASSERT_TRUE(gui::WaitUntil([&] { return GetForegroundWindow() == window.Window(); }));
  std::vector<INPUT> input;
  for (auto [key, up] : {std::pair{VK_SHIFT, false}, {VK_RETURN, false}, {VK_RETURN, true}, {VK_SHIFT, true}}) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = static_cast<WORD>(key);
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    input.push_back(in);
  }
  ASSERT_EQ(SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT)), input.size());
  EXPECT_TRUE(window.WaitStatus("006/016")) << window.Status();
}

TEST(SessionTerminal, CopyPutsTheScreenOrTheSelectionOnTheClipboard) {
  SessionWindow window;
  ASSERT_TRUE(window.Start({}));
  ASSERT_TRUE(window.WaitScreen("COBBRET DEMONSTRATION HOST"));
  gui::PostCommand(window.Window(), kCmdCopy);
  ASSERT_TRUE(gui::WaitUntil([&] { return ClipboardText(nullptr) == window.Screen(); }));
  window.Drag(1, 2, 1, 27);
  gui::PostCommand(window.Window(), kCmdCopy);
  EXPECT_TRUE(gui::WaitUntil([&] { return ClipboardText(nullptr) == "COBBRET DEMONSTRATION HOST"; }))
      << ClipboardText(nullptr);
  // A drag over two rows copies the block, row by row.
  window.Drag(5, 2, 6, 14);
  gui::PostCommand(window.Window(), kCmdCopy);
  EXPECT_TRUE(gui::WaitUntil([&] { return ClipboardText(nullptr) == "USER ID  ===>\r\nPASSWORD ===>"; }))
      << ClipboardText(nullptr);
}

// The host takes a second over Enter: the window keeps painting and
// answering, and what is typed meanwhile goes to the host in order once
// it has answered.
TEST(SessionTerminal, WhileTheHostWorksTheWindowAnswersAndKeepsTheKeysInOrder) {
  SetEnvironmentVariableA("COBBRET_SESSIONS", "A=demo delay=1000");
  SessionWindow window;
  bool started = window.Start({});
  SetEnvironmentVariableA("COBBRET_SESSIONS", nullptr);
  ASSERT_TRUE(started);
  ASSERT_TRUE(window.WaitStatus("005/016"));
  window.Key(VK_RETURN);
  ASSERT_TRUE(window.WaitStatus("X System wait"));
  EXPECT_TRUE(window.Shot("terminal-system-wait.bmp"));
  gui::TypeText(window.Window(), "demo");
  window.Key(VK_TAB);
  gui::TypeText(window.Window(), "pw");
  window.Key(VK_RETURN);
  HWND screen = GetDlgItem(window.Window(), kScreenId);
  for (int i = 0; i < 5; ++i) {
    auto start = std::chrono::steady_clock::now();
    InvalidateRect(screen, nullptr, FALSE);
    DWORD_PTR result = 0;
    ASSERT_TRUE(SendMessageTimeoutA(screen, WM_PAINT, 0, 0, SMTO_ABORTIFHUNG, 1000, &result));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_NE(window.Status().find("X System wait"), std::string::npos);
    Sleep(50);
  }
  EXPECT_TRUE(gui::WaitUntil([&] { return window.Screen().find("LOGON COMPLETE") != std::string::npos; }, 10000))
      << window.Screen();
}

}  // namespace
}  // namespace drovik_test
