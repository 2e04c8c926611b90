#include "ps_window.h"

#include <cstdio>

#include "drovik_app.h"
#include "resources/drovik/resource.h"
#include "texts.h"

namespace drovik {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 200;

// The main window's word names the open window; the window's own word
// names the main window.
HWND OpenPsWindow(HWND mainWindow) { return reinterpret_cast<HWND>(GetWindowLongPtrA(mainWindow, 0)); }

bool RegisterPsClass(const char* className) {
  WNDCLASSA wc{};
  if (GetClassInfoA(app.hInst, className, &wc)) return true;
  wc = WNDCLASSA{};
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = PSWNDPROC;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hInstance = app.hInst;
  wc.hIcon = LoadIconA(app.hInst, MAKEINTRESOURCEA(IDI_DROVIK));
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = className;
  return RegisterClassA(&wc) != 0;
}

LRESULT OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  // The copy has no line breaks: the window's width decides where lines break.
  if (const char* text = app.runner->pPsBuffer()) {
    RECT rc;
    GetClientRect(hwnd, &rc);
    DrawTextA(dc, text, -1, &rc, DT_EXPANDTABS | DT_WORDBREAK);
  }
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT OnClose(HWND hwnd) {
  HWND mainWindow = reinterpret_cast<HWND>(GetWindowLongPtrA(hwnd, 0));
  if (mainWindow) SetWindowLongPtrA(mainWindow, 0, 0);
  DestroyWindow(hwnd);
  return 0;
}

}  // namespace

int ShowPsWindow(HWND mainWindow) {
  char className[runner::kTextBufferSize];
  std::snprintf(className, sizeof className, "%s", runner::LoadText(IDS_PS_CLASS));
  if (!RegisterPsClass(className)) {
    MessageBoxA(nullptr, runner::LoadText(IDS_REGISTER_FAILED), "", MB_OK | MB_ICONSTOP);
    return 0;
  }
  HWND open = OpenPsWindow(mainWindow);
  if (open && IsWindow(open)) {
    InvalidateRect(open, nullptr, TRUE);
    return 1;
  }
  HWND ps = CreateWindowA(className, runner::LoadText(IDS_PS_TITLE), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                          CW_USEDEFAULT, kWidth, kHeight, nullptr, nullptr, app.hInst, nullptr);
  if (!ps) return 0;
  SetWindowLongPtrA(mainWindow, 0, reinterpret_cast<LONG_PTR>(ps));
  SetWindowLongPtrA(ps, 0, reinterpret_cast<LONG_PTR>(mainWindow));
  ShowWindow(ps, SW_SHOWNORMAL);
  UpdateWindow(ps);
  return 1;
}

}  // namespace drovik

LRESULT CALLBACK PSWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: return drovik::OnPaint(hwnd);
    case WM_CLOSE: return drovik::OnClose(hwnd);
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}
