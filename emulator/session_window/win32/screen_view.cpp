#include "screen_view.h"

#include <algorithm>

namespace session_window {
namespace {

HFONT ScreenFont() { return static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT)); }

// The colours of a 3279 in its base colours: protected text blue, input
// green, intensified protected text white, intensified input red.
COLORREF ColourOf(CellLook look) {
  switch (look) {
    case CellLook::kProtected: return RGB(80, 160, 255);
    case CellLook::kProtectedBright: return RGB(255, 255, 255);
    case CellLook::kInput: return RGB(0, 230, 0);
    case CellLook::kInputBright: return RGB(255, 80, 80);
    case CellLook::kAttribute:
    case CellLook::kHidden: break;
  }
  return RGB(0, 0, 0);
}

bool IsInput(CellLook look) {
  return look == CellLook::kInput || look == CellLook::kInputBright || look == CellLook::kHidden;
}

ScreenPicture* PictureOf(HWND hwnd) { return reinterpret_cast<ScreenPicture*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

std::string WindowText(HWND hwnd) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
  return text;
}

RECT CellRect(SIZE cell, int row, int column) {
  return RECT{column * cell.cx, row * cell.cy, (column + 1) * cell.cx, (row + 1) * cell.cy};
}

// A paint of the screen or its status line: the screen's font on black,
// text drawn over it without a background of its own.
class BlackCanvas {
 public:
  explicit BlackCanvas(HWND hwnd) : hwnd_(hwnd), dc_(BeginPaint(hwnd, &paint_)) {
    oldFont_ = SelectObject(dc_, ScreenFont());
    GetClientRect(hwnd, &client_);
    FillRect(dc_, &client_, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetBkMode(dc_, TRANSPARENT);
  }
  ~BlackCanvas() {
    SelectObject(dc_, oldFont_);
    EndPaint(hwnd_, &paint_);
  }
  BlackCanvas(const BlackCanvas&) = delete;
  BlackCanvas& operator=(const BlackCanvas&) = delete;

  HDC dc() const { return dc_; }
  const RECT& client() const { return client_; }

 private:
  HWND hwnd_;
  PAINTSTRUCT paint_;
  HDC dc_;
  HGDIOBJ oldFont_;
  RECT client_;
};

LRESULT OnPaint(HWND hwnd) {
  BlackCanvas canvas(hwnd);
  HDC dc = canvas.dc();
  const SIZE cell = ScreenCell(hwnd);
  if (const ScreenPicture* picture = PictureOf(hwnd)) {
    const TerminalScreen& s = picture->screen;
    HPEN underline = CreatePen(PS_SOLID, 1, RGB(0, 120, 0));
    HGDIOBJ oldPen = SelectObject(dc, underline);
    for (int row = 0; row < s.rows; ++row) {
      // Runs of cells that look alike, one TextOut each.
      for (int column = 0; column < s.columns;) {
        const std::size_t at = static_cast<std::size_t>(row * s.columns + column);
        const CellLook look = s.looks[at];
        int end = column + 1;
        while (end < s.columns && s.looks[at + static_cast<std::size_t>(end - column)] == look) ++end;
        if (IsInput(look)) {
          MoveToEx(dc, column * cell.cx, (row + 1) * cell.cy - 1, nullptr);
          LineTo(dc, end * cell.cx, (row + 1) * cell.cy - 1);
        }
        if (look != CellLook::kHidden && look != CellLook::kAttribute) {
          SetTextColor(dc, ColourOf(look));
          TextOutA(dc, column * cell.cx, row * cell.cy, s.text.data() + at, end - column);
        }
        column = end;
      }
    }
    SelectObject(dc, oldPen);
    DeleteObject(underline);
    if (s.connected && s.cursor >= 0 && s.cursor < s.rows * s.columns) {
      RECT block = CellRect(cell, s.cursor / s.columns, s.cursor % s.columns);
      InvertRect(dc, &block);
    }
    if (picture->selected) {
      RECT block{std::min(picture->anchorColumn, picture->endColumn) * cell.cx,
                 std::min(picture->anchorRow, picture->endRow) * cell.cy,
                 (std::max(picture->anchorColumn, picture->endColumn) + 1) * cell.cx,
                 (std::max(picture->anchorRow, picture->endRow) + 1) * cell.cy};
      InvertRect(dc, &block);
    }
  }
  return 0;
}

bool CellAt(HWND hwnd, LPARAM lParam, int* row, int* column) {
  const ScreenPicture* picture = PictureOf(hwnd);
  if (!picture) return false;
  const SIZE cell = ScreenCell(hwnd);
  const int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  *row = std::clamp(y / std::max<LONG>(cell.cy, 1), 0L, static_cast<LONG>(picture->screen.rows - 1));
  *column = std::clamp(x / std::max<LONG>(cell.cx, 1), 0L, static_cast<LONG>(picture->screen.columns - 1));
  return true;
}

LRESULT OnButtonDown(HWND hwnd, LPARAM lParam) {
  ScreenPicture* picture = PictureOf(hwnd);
  int row, column;
  if (!picture || !CellAt(hwnd, lParam, &row, &column)) return 0;
  picture->selected = false;
  picture->dragging = true;
  picture->anchorRow = picture->endRow = row;
  picture->anchorColumn = picture->endColumn = column;
  // The mouse's moves reach the screen while the button is down, also
  // outside it.
  SetCapture(hwnd);
  InvalidateRect(hwnd, nullptr, FALSE);
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, LPARAM lParam) {
  ScreenPicture* picture = PictureOf(hwnd);
  int row, column;
  if (!picture || !picture->dragging || !CellAt(hwnd, lParam, &row, &column)) return 0;
  if (row == picture->endRow && column == picture->endColumn) return 0;
  picture->endRow = row;
  picture->endColumn = column;
  picture->selected = row != picture->anchorRow || column != picture->anchorColumn;
  InvalidateRect(hwnd, nullptr, FALSE);
  return 0;
}

// A click without a drag moves the cursor there.
LRESULT OnButtonUp(HWND hwnd) {
  ScreenPicture* picture = PictureOf(hwnd);
  if (!picture || !picture->dragging) return 0;
  picture->dragging = false;
  if (GetCapture() == hwnd) ReleaseCapture();
  if (!picture->selected)
    SendMessageA(GetParent(hwnd), WM_SCREEN_CLICK,
                 static_cast<WPARAM>(picture->anchorRow * picture->screen.columns + picture->anchorColumn), 0);
  return 0;
}

LRESULT CALLBACK ScreenProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: return OnPaint(hwnd);
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN: return OnButtonDown(hwnd, lParam);
    case WM_MOUSEMOVE: return OnMouseMove(hwnd, lParam);
    case WM_LBUTTONUP: return OnButtonUp(hwnd);
    case WM_CAPTURECHANGED:
      if (ScreenPicture* picture = PictureOf(hwnd); picture && reinterpret_cast<HWND>(lParam) != hwnd) picture->dragging = false;
      return 0;
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

// The status line: its window text, grey on black, below a rule.
LRESULT OnStatusPaint(HWND hwnd) {
  BlackCanvas canvas(hwnd);
  HDC dc = canvas.dc();
  HPEN rule = CreatePen(PS_SOLID, 1, RGB(80, 160, 255));
  HGDIOBJ oldPen = SelectObject(dc, rule);
  MoveToEx(dc, 0, 1, nullptr);
  LineTo(dc, canvas.client().right, 1);
  SelectObject(dc, oldPen);
  DeleteObject(rule);
  std::string text = WindowText(hwnd);
  // A locked keyboard's reason shows in the colour of a warning.
  const bool locked = text.find(" X ") != std::string::npos;
  SetTextColor(dc, locked ? RGB(255, 220, 0) : RGB(80, 160, 255));
  TextOutA(dc, 0, 4, text.data(), static_cast<int>(text.size()));
  return 0;
}

LRESULT CALLBACK StatusProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: return OnStatusPaint(hwnd);
    case WM_ERASEBKGND: return 1;
    case WM_SETTEXT: {
      LRESULT result = DefWindowProcA(hwnd, msg, wParam, lParam);
      InvalidateRect(hwnd, nullptr, FALSE);
      return result;
    }
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

bool Register(HINSTANCE instance, const char* name, WNDPROC proc, LPCSTR cursor) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = proc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, cursor);
  wc.lpszClassName = name;
  return RegisterClassA(&wc) != 0;
}

}  // namespace

std::string ScreenPicture::CopyText() const {
  if (!selected) return screen.Rows();
  return screen.Block(std::min(anchorRow, endRow), std::min(anchorColumn, endColumn), std::max(anchorRow, endRow),
                      std::max(anchorColumn, endColumn));
}

bool RegisterScreenClasses(HINSTANCE instance) {
  return Register(instance, kScreenClass, ScreenProc, IDC_IBEAM) &&
         Register(instance, kStatusClass, StatusProc, IDC_ARROW);
}

void ShowPicture(HWND screen, ScreenPicture* picture) {
  SetWindowLongPtrA(screen, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picture));
  PictureChanged(screen);
}

void PictureChanged(HWND screen) {
  const ScreenPicture* picture = PictureOf(screen);
  if (!picture) return;
  std::string rows = picture->screen.Rows();
  SetWindowTextA(screen, rows.c_str());
  InvalidateRect(screen, nullptr, FALSE);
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
