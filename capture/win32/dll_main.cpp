// Library start-up: remember the module for its string table and start with
// an empty pool and queue.
#include <windows.h>

#include "bios_clock.h"
#include "library.h"

namespace vintrel {

namespace {
capture::BiosClock clock;
capture::TraceQueue queue(clock);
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
