// vintrel.dll loaded afresh for each test, its exports taken by ordinal as
// the emulator does, and a dump running on a worker thread while the test
// drives its dialog.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdio>
#include <cstdint>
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
    if (!gui::WaitUntil([this] { return Finished(); }))
      std::fprintf(stderr, "STARTTRACEDUMP has not returned; the windows:\n%s",
                   gui::DescribeWindows(GetCurrentProcessId()).c_str());
    return result_;
  }

 private:
  static constexpr int kRunning = -1;
  std::atomic<int> result_{kRunning};
  std::thread worker_;
};

}  // namespace capture_win32
