// Asking the user where the dump goes.
#pragma once

#include <windows.h>

#include <cstddef>

namespace vintrel {

// Shows the Save As dialog with the library's dump filter and an empty name.
// True when the user chose a file; its full path is then in path.
bool ChooseDumpFile(HWND owner, char* path, std::size_t size);

}  // namespace vintrel
