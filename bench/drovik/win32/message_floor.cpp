// message_floor.exe STEPS: the least a chain of posted messages costs under
// Wine, the floor beside which lines_per_second.sh puts drovik.exe's run. A
// window posts one private message to itself per step, its message loop
// takes the message and dispatches it, and the step posts the next one;
// after STEPS steps the program ends. Nothing is drawn.
#include <windows.h>

#include <cstdlib>

namespace {

constexpr UINT kStep = WM_APP + 1;
long stepsLeft = 0;

LRESULT CALLBACK FloorWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case kStep:
      if (--stepsLeft > 0) PostMessageA(hwnd, kStep, 0, 0);
      else PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
  stepsLeft = std::strtol(commandLine, nullptr, 10);
  WNDCLASSA wc{};
  wc.lpfnWndProc = FloorWindowProc;
  wc.hInstance = instance;
  wc.lpszClassName = "MessageFloor";
  if (!RegisterClassA(&wc)) return 1;
  HWND hwnd = CreateWindowA("MessageFloor", "Message floor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 200,
                            100, nullptr, nullptr, instance, nullptr);
  if (!hwnd) return 1;
  if (stepsLeft <= 0) return 0;
  PostMessageA(hwnd, kStep, 0, 0);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
