// Library start-up: remember the module for its string table and start with
// an empty pool and queue.
#include <windows.h>

#include "capture/win32/library.h"
#include "local_clock.h"

namespace vintrel {

namespace {
LocalReadings localReadings;
capture::BiosClock localClock(localReadings);
capture::TraceQueue queue(localClock);
HINSTANCE module = nullptr;
}  // namespace

capture::TraceQueue& Queue() { return queue; }
HINSTANCE Module() { return module; }

}  // namespace vintrel

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) {
    vintrel::module = instance;
    vintrel::queue.Reset();
    DisableThreadLibraryCalls(instance);
  }
  return TRUE;
}
