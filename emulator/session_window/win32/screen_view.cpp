#include "screen_view.h"

#include <string>

namespace session_window {
namespace {

HFONT ScreenFont() { return static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT)); }

std::string WindowText(HWND hwnd) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

LRESULT OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  HGDIOBJ old = SelectObject(dc, ScreenFont());
  SetBkColor(dc, RGB(0, 0, 0));
  SetTextColor(dc, RGB(0, 255, 0));
  RECT rc;
  GetClientRect(hwnd, &rc);
  FillRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SIZE cell = ScreenCell(hwnd);
  std::string text = WindowText(hwnd);
  int row = 0;
  for (std::size_t start = 0; start <= text.size(); ++row) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    TextOutA(dc, 0, row * cell.cy, text.data() + start, static_cast<int>(end - start));
    start = end + 2;
  }
  SelectObject(dc, old);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT CALLBACK ScreenProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: return OnPaint(hwnd);
    case WM_SETTEXT: {
      LRESULT result = DefWindowProcA(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return result;
    }
    case WM_ERASEBKGND: return 1;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

bool RegisterScreenClass(HINSTANCE instance) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = ScreenProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kScreenClass;
  return RegisterClassA(&wc) != 0;
}

SIZE ScreenCell(HWND screen) {
  HDC dc = GetDC(screen);
  HGDIOBJ old = SelectObject(dc, ScreenFont());
  TEXTMETRICA tm;
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(screen, dc);
  return SIZE{tm.tmAveCharWidth, tm.tmHeight};
}

}  // namespace session_window
