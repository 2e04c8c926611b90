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
  bool WaitScreen(const std::string& text) const {
    return gui::WaitUntil([&] { return Screen().find(text) != std::string::npos; });
  }

 private:
  std::unique_ptr<gui::Process> process_;
  HWND window_ = nullptr;
};

}  // namespace drovik_test
