// The library's exports, called by the emulator. Nothing may escape them but
// their result.
#include <windows.h>

#include <cstdint>

#include "capture/win32/library.h"
#include "dump_file.h"
#include "save_dialog.h"

extern "C" {

int WINAPI WEP(int) { return 1; }

std::int16_t WINAPI VINTREL(std::int16_t type, std::uint16_t length, const void* data) {
  try {
    return vintrel::Queue().Vintrel(type, length, data);
  } catch (...) {
    return 1;
  }
}

// The dialog runs without the queue's lock, so records captured while the
// user picks a name are part of the dump.
std::int16_t WINAPI STARTTRACEDUMP(HWND owner) {
  try {
    char path[256];
    if (!vintrel::ChooseDumpFile(owner, path, sizeof path)) return 0;
    return capture::DumpToFile(vintrel::Queue(), path);
  } catch (...) {
    return 0;
  }
}

}  // extern "C"
