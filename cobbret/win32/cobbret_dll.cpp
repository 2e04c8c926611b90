// The DLL's side of the session library: the exported entry point, which
// looks for its configuration beside the DLL file and shows its problems
// in a message box.
#include <windows.h>

#include <string>

#include "entry.h"
#include "report.h"

namespace {

DWORD WINAPI ShowProblemBox(LPVOID text) {
  MessageBoxA(nullptr, static_cast<const std::string*>(text)->c_str(), "Cobbret session configuration",
              MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
  return 0;
}

// The calling program's own thread is inside an HLLAPI call and must not
// run its message loop from here (a posted script step would call the
// library again): the box gets a thread of its own, and the call waits
// for the user's OK.
void ShowProblem(const std::string& text) {
  OutputDebugStringA(("cobbret: " + text + "\n").c_str());
  std::string copy = text;
  HANDLE thread = CreateThread(nullptr, 0, ShowProblemBox, &copy, 0, nullptr);
  if (!thread) return;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}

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
    cobbret::SetReportSink(ShowProblem);
    cobbret::SetModuleDir(DllDir());
    return true;
  }();
  (void)located;
  cobbret::Entry(function, data, length, returnCode);
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
