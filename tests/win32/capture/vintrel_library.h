// vintrel.dll loaded afresh for each test, its exports taken by ordinal as
// the emulator does, and a dump running on a worker thread while the test
// drives its dialog.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "gui_driver.h"

namespace capture_win32 {

using WepFn = int(WINAPI*)(int);
using VintrelFn = std::int16_t(WINAPI*)(std::int16_t, std::uint16_t, const void*);
using StartTraceDumpFn = std::int16_t(WINAPI*)(HWND);

template <typename Fn>
Fn Export(HMODULE m, const char* nameOrOrdinal) {
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(m, nameOrOrdinal)));
}

struct VintrelLibrary {
  HMODULE module = LoadLibraryA((gui::ProgramDir() + "vintrel.dll").c_str());
  WepFn wep = Export<WepFn>(module, MAKEINTRESOURCEA(1));
  VintrelFn vintrel = Export<VintrelFn>(module, MAKEINTRESOURCEA(2));
  StartTraceDumpFn startTraceDump = Export<StartTraceDumpFn>(module, MAKEINTRESOURCEA(3));
  ~VintrelLibrary() {
    if (module) FreeLibrary(module);
  }
  bool Loaded() const { return module && wep && vintrel && startTraceDump; }
  void Feed(std::int16_t type, const std::vector<std::uint8_t>& data) const {
    vintrel(type, static_cast<std::uint16_t>(data.size()), data.empty() ? nullptr : data.data());
  }
};

// STARTTRACEDUMP on a thread of its own; the dialog belongs to this process.
class DumpCall {
 public:
  DumpCall(StartTraceDumpFn fn, HWND owner) : worker_([this, fn, owner] { result_ = fn(owner); }) {}
  ~DumpCall() {
    // A failed test may leave the dialog open: cancel it so the thread ends.
    if (!Finished())
      for (HWND d : gui::TopWindows(GetCurrentProcessId(), "#32770")) gui::PressButton(d, IDCANCEL);
    if (gui::WaitUntil([this] { return Finished(); })) worker_.join();
    else worker_.detach();
  }
  bool Finished() const { return result_ != kRunning; }
  // STARTTRACEDUMP's result, or -1 when it did not return in time.
  int Result() {
    gui::WaitUntil([this] { return Finished(); });
    return result_;
  }

 private:
  static constexpr int kRunning = -1;
  std::atomic<int> result_{kRunning};
  std::thread worker_;
};

// The Save As dialog of this process, or of pid.
inline HWND WaitForSaveDialog(DWORD pid = GetCurrentProcessId()) { return gui::WaitForDialog(pid); }

// A message box that is not the dialog itself (the dialog stays visible under it).
inline HWND WaitForBoxOver(HWND dialog, DWORD pid = GetCurrentProcessId()) {
  HWND box = nullptr;
  gui::WaitUntil([&] {
    for (HWND w : gui::TopWindows(pid, "#32770"))
      if (w != dialog) box = w;
    return box != nullptr;
  });
  return box;
}

// The dialog's file-name field (cmb13 > ComboBox > Edit), and its text.
inline HWND FileNameEdit(HWND dialog) {
  HWND combo = GetDlgItem(dialog, 0x47C);
  return combo ? gui::ChildByClass(combo, "Edit") : gui::ChildById(dialog, 0x480);
}
inline std::string FileNameField(HWND dialog) {
  HWND edit = FileNameEdit(dialog);
  return edit ? gui::TextOf(edit) : "<no field>";
}

// The entries of the "Save as type" list, and which is chosen.
inline std::vector<std::string> FileTypes(HWND dialog, int* selected) {
  HWND types = GetDlgItem(dialog, 0x470);
  std::vector<std::string> out;
  if (!types) return out;
  int n = static_cast<int>(SendMessageA(types, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char buf[256] = "";
    SendMessageA(types, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(buf));
    out.push_back(buf);
  }
  *selected = static_cast<int>(SendMessageA(types, CB_GETCURSEL, 0, 0));
  return out;
}

// A fresh folder of the test's own under the Windows temporary folder.
inline std::string TestFolder(const std::string& name) {
  std::string dir = gui::TempDir() + "vintrel_" + name + "_" + std::to_string(GetCurrentProcessId()) + "\\";
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

}  // namespace capture_win32
