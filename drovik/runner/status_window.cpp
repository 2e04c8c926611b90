#include "status_window.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "drovik_app.h"
#include "frame.h"
#include "options_menu.h"
#include "private_messages.h"
#include "resources/drovik/resource.h"
#include "texts.h"

namespace drovik {
namespace {

constexpr int kPanelTop = 3;
constexpr int kPanelChars = 13;      // panel width in average characters
constexpr int kCtrDistanceChars = 28;
constexpr int kRetDistanceChars = 14;

// Window word: the bar's own height; a panel's distance of its left edge
// from the bar's right edge.
LONG_PTR Word(HWND w) { return GetWindowLongPtrA(w, 0); }
bool IsBar(HWND w) { return GetDlgCtrlID(w) == IDC_STATUS_BAR; }

// What a panel shows: its register, or blanks while "Show Status" is off.
void PanelText(HWND panel, char* buf, std::size_t size) {
  if (!IsOptionChecked(app.hwndMain, IDM_SHOW_STATUS)) {
    std::snprintf(buf, size, "%s", runner::LoadText(IDS_BLANK_LABEL));
    return;
  }
  bool isCtr = GetDlgCtrlID(panel) == IDC_CTR_PANEL;
  int value = isCtr ? app.runner->ctr : app.runner->ret;
  std::snprintf(buf, size, runner::LoadText(isCtr ? IDS_CTR_FORMAT : IDS_RET_FORMAT), value);
}

LRESULT OnSize(HWND hwnd, LPARAM lParam) {
  if (!IsBar(hwnd) || LOWORD(lParam) == 0) return 0;
  HWND ret = GetDlgItem(hwnd, IDC_RET_PANEL);
  HWND ctr = GetDlgItem(hwnd, IDC_CTR_PANEL);
  RECT rc{};
  GetClientRect(ret ? ret : ctr, &rc);
  LPARAM size = MAKELPARAM(rc.right, rc.bottom);
  if (ret) PostMessageA(ret, WM_STATUS_LAYOUT, 0, size);
  if (ctr) PostMessageA(ctr, WM_STATUS_LAYOUT, 0, size);
  return 0;
}

LRESULT OnPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  PaintPanel(hwnd, dc);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT OnBarLayout(HWND bar, WPARAM wParam, LPARAM lParam) {
  int height = static_cast<int>(Word(bar));
  int width = LOWORD(lParam);
  int parentHeight = HIWORD(lParam);
  if (wParam != 0) {
    RECT rc;
    GetClientRect(GetParent(bar), &rc);
    width = rc.right;
    parentHeight = rc.bottom;
  }
  MoveWindow(bar, 0, parentHeight - height, width, height, TRUE);
  return 0;
}

LRESULT OnPanelLayout(HWND panel, LPARAM lParam) {
  HWND bar = GetParent(panel);
  RECT rc;
  GetClientRect(bar, &rc);
  int x = rc.right - static_cast<int>(Word(panel));
  MoveWindow(panel, x, kPanelTop, LOWORD(lParam), HIWORD(lParam), FALSE);
  RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  return 0;
}

LRESULT OnLayout(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  return IsBar(hwnd) ? OnBarLayout(hwnd, wParam, lParam) : OnPanelLayout(hwnd, lParam);
}

// A panel answers with the text it paints, so its value can be read like
// any window text; the bar has none.
LRESULT OnGetText(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (IsBar(hwnd)) return DefWindowProcA(hwnd, WM_GETTEXT, wParam, lParam);
  char text[runner::kTextBufferSize];
  PanelText(hwnd, text, sizeof text);
  if (wParam == 0) return 0;
  std::size_t n = std::min<std::size_t>(std::strlen(text), wParam - 1);
  std::memcpy(reinterpret_cast<char*>(lParam), text, n);
  reinterpret_cast<char*>(lParam)[n] = '\0';
  return static_cast<LRESULT>(n);
}

LRESULT OnGetTextLength(HWND hwnd) {
  if (IsBar(hwnd)) return DefWindowProcA(hwnd, WM_GETTEXTLENGTH, 0, 0);
  char text[runner::kTextBufferSize];
  PanelText(hwnd, text, sizeof text);
  return static_cast<LRESULT>(std::strlen(text));
}

HWND CreateStatusChild(HWND parent, int id, int x, int y, int width, int height, LONG_PTR word) {
  HWND w = CreateWindowA(kStatusClass, "", WS_CHILD | WS_VISIBLE, x, y, width, height, parent,
                         reinterpret_cast<HMENU>(INT_PTR{id}), app.hInst, nullptr);
  if (w) SetWindowLongPtrA(w, 0, word);
  return w;
}

}  // namespace

bool RegisterStatusClass(HINSTANCE hInst) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = STATUSWNDPROC;
  wc.cbWndExtra = sizeof(LONG_PTR);
  wc.hInstance = hInst;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
  wc.lpszClassName = kStatusClass;
  return RegisterClassA(&wc) != 0;
}

void CreateStatusWindows(HWND mainWindow) {
  int cyRows = 9 * GetSystemMetrics(SM_CYMENU);
  int w = SystemCharWidth();
  RECT rc;
  GetClientRect(mainWindow, &rc);
  int height = rc.bottom - cyRows;
  app.hwndStatus = CreateStatusChild(mainWindow, IDC_STATUS_BAR, 0, cyRows, rc.right, height, height);
  if (!app.hwndStatus) return;
  CreateStatusChild(app.hwndStatus, IDC_CTR_PANEL, rc.right - kCtrDistanceChars * w, kPanelTop, kPanelChars * w,
                    height - 5, kCtrDistanceChars * w);
  CreateStatusChild(app.hwndStatus, IDC_RET_PANEL, rc.right - kRetDistanceChars * w, kPanelTop, kPanelChars * w,
                    height - 5, kRetDistanceChars * w);
}

void RepaintStatusBar() {
  if (app.hwndStatus) RedrawWindow(app.hwndStatus, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void PaintPanel(HWND window, HDC dc) {
  RECT rc;
  GetClientRect(window, &rc);
  if (IsBar(window)) {
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, rc.right, 0);
    return;
  }
  // A white frame with a gray line down the left and along the top: sunken.
  FrameRect(dc, &rc, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HPEN gray = CreatePen(PS_SOLID, 1, RGB(128, 128, 128));
  HGDIOBJ old = SelectObject(dc, gray);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 0, rc.bottom);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, rc.right - 1, 0);
  SelectObject(dc, old);
  DeleteObject(gray);

  char text[runner::kTextBufferSize];
  PanelText(window, text, sizeof text);
  SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, 0, 0, text, static_cast<int>(std::strlen(text)));
}

}  // namespace drovik

LRESULT CALLBACK STATUSWNDPROC(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_SIZE: return drovik::OnSize(hwnd, lParam);
    case WM_PAINT: return drovik::OnPaint(hwnd);
    case drovik::WM_STATUS_LAYOUT: return drovik::OnLayout(hwnd, wParam, lParam);
    case WM_GETTEXT: return drovik::OnGetText(hwnd, wParam, lParam);
    case WM_GETTEXTLENGTH: return drovik::OnGetTextLength(hwnd);
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}
