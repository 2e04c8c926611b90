// The DLL's side of the session library: the exported entry point, which
// looks for its configuration beside the DLL file.
#include <windows.h>

#include <string>

#include "entry.h"

namespace {

std::string DllDir() {
  HMODULE self = nullptr;
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCSTR>(&DllDir), &self))
    return "";
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(self, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return "";
  std::string dir(path, n);
  std::size_t slash = dir.find_last_of("\\/");
  return slash == std::string::npos ? "" : dir.substr(0, slash + 1);
}

}  // namespace

extern "C" void HLLAPI_CALL HLLAPI(std::uint16_t* function, char* data, std::uint16_t* length,
                                   std::uint16_t* returnCode) {
  static const bool located = [] {
    cobbret::SetModuleDir(DllDir());
    return true;
  }();
  (void)located;
  cobbret::Entry(function, data, length, returnCode);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
