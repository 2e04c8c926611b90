// tracefeeder RECORDS.txt: plays the emulator's side of the trace library.
// Loads vintrel.dll, hands it every record of the file through VINTREL and
// then asks for a dump with STARTTRACEDUMP, owned by a window of its own.
// Exit code: STARTTRACEDUMP's result (1 written, 0 not), 2 for a bad command
// line or records file, 3 when the library or its exports are missing.
#include <windows.h>

#include <cstdint>
#include <cstdio>

#include "record_text.h"

namespace {

using VintrelFn = std::int16_t(WINAPI*)(std::int16_t, std::uint16_t, const void*);
using StartTraceDumpFn = std::int16_t(WINAPI*)(HWND);

const char kWindowClass[] = "TraceFeeder";

HWND CreateOwnerWindow(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kWindowClass;
  RegisterClassA(&wc);
  HWND w = CreateWindowA(kWindowClass, "Trace Feeder", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                         320, 120, nullptr, nullptr, instance, nullptr);
  if (w) ShowWindow(w, SW_SHOWNORMAL);
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tracefeeder RECORDS.txt\n");
    return 2;
  }
  std::FILE* records = std::fopen(argv[1], "rb");
  if (!records) {
    std::fprintf(stderr, "tracefeeder: cannot open %s\n", argv[1]);
    return 2;
  }
  HMODULE library = LoadLibraryA("vintrel.dll");
  if (!library) {
    std::fprintf(stderr, "tracefeeder: cannot load vintrel.dll\n");
    return 3;
  }
  // The emulator links to the library by ordinal.
  auto vintrel = reinterpret_cast<VintrelFn>(reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(2))));
  auto startTraceDump =
      reinterpret_cast<StartTraceDumpFn>(reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(3))));
  if (!vintrel || !startTraceDump) {
    std::fprintf(stderr, "tracefeeder: vintrel.dll lacks ordinal 2 or 3\n");
    return 3;
  }
  tracefeed::RecordReader reader(records);
  for (tracefeed::TextRecord r; reader.Next(r);)
    vintrel(r.type, static_cast<std::uint16_t>(r.data.size()), r.data.empty() ? nullptr : r.data.data());
  std::fclose(records);
  if (!reader.Ok()) {
    std::fprintf(stderr, "tracefeeder: %s: line %lld: %s\n", argv[1], reader.errorLine(), reader.error().c_str());
    FreeLibrary(library);
    return 2;
  }

  HWND owner = CreateOwnerWindow(GetModuleHandleA(nullptr));
  int result = startTraceDump(owner);
  if (owner) DestroyWindow(owner);
  FreeLibrary(library);
  return result;
}
