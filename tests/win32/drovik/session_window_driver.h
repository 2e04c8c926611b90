// Starts the real session_window.exe, which plays the emulator's host
// session window and hosts the desktop's sessions, and reads its screen.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "drovik_driver.h"
#include "gui_driver.h"

namespace drovik_test {

constexpr const char* kSessionClass = "HostSessionWindow";
constexpr int kScreenId = 100;
constexpr int kStatusId = 101;
constexpr int kCmdCopy = 4;
constexpr int kCmdStartRecording = 1;
constexpr int kCmdStopRecording = 2;
constexpr int kCmdFirstKey = 100;  // the Keys menu's entries, in menu order
constexpr int kMenuKeys = 30;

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
  // The status line (the operator information area).
  std::string Status() const { return gui::TextOf(GetDlgItem(window_, kStatusId)); }
  bool WaitStatus(const std::string& text) const {
    return gui::WaitUntil([&] { return Status().find(text) != std::string::npos; });
  }
  // A click (press, release) or a drag on a cell of the screen, 1-based.
  void Click(int row, int column) const { Drag(row, column, row, column); }
  void Drag(int row1, int column1, int row2, int column2) const {
    HWND screen = GetDlgItem(window_, kScreenId);
    RECT rc;
    GetClientRect(screen, &rc);
    auto at = [&](int row, int column) {
      return MAKELPARAM((column - 1) * rc.right / 80 + rc.right / 160, (row - 1) * rc.bottom / 24 + rc.bottom / 48);
    };
    PostMessageA(screen, WM_LBUTTONDOWN, MK_LBUTTON, at(row1, column1));
    PostMessageA(screen, WM_MOUSEMOVE, MK_LBUTTON, at(row2, column2));
    PostMessageA(screen, WM_LBUTTONUP, 0, at(row2, column2));
  }
  void Key(WPARAM virtualKey) const { PostMessageA(window_, WM_KEYDOWN, virtualKey, 1); }
  bool WaitScreen(const std::string& text) const {
    return gui::WaitUntil([&] { return Screen().find(text) != std::string::npos; });
  }
  // Paints the window and its screen and status line now.
  void PaintNow() const { RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN); }
  // Paints the window and leaves its picture in the tests' output folder.
  bool Shot(const std::string& name) const {
    PaintNow();
    return gui::SaveScreenshot(gui::OutputDir() + name, window_);
  }

 private:
  std::unique_ptr<gui::Process> process_;
  HWND window_ = nullptr;
};

}  // namespace drovik_test
