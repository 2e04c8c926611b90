// The screen of the host session as a 3270 terminal shows it: a child
// control that paints the picture it is given (fields told apart by
// colour, input fields underlined, intensified fields bright, non-display
// fields hidden, the cursor as a block, a mouse selection inverted) in a
// fixed font. Its window text is the screen's rows split by CR LF, so
// what it shows is also what WM_GETTEXT reads. A click tells the parent
// the cell (WM_SCREEN_CLICK); a drag selects a block of cells.
//
// The status line below it (the operator information area) is a control
// of its own whose window text is the line.
#pragma once

#include <windows.h>

#include <string>

#include "terminal_screen.h"

namespace session_window {

constexpr char kScreenClass[] = "SessionScreen";
constexpr char kStatusClass[] = "SessionStatus";
constexpr int kScreenId = 100;
constexpr int kStatusId = 101;

// Sent to the parent: wParam the 0-based cell clicked.
constexpr UINT WM_SCREEN_CLICK = WM_APP + 10;

// What the screen control shows.
struct ScreenPicture {
  TerminalScreen screen;
  // The selected block of cells, anchor and end (row, column), while
  // selected is set.
  bool selected = false;
  bool dragging = false;  // the button is down
  int anchorRow = 0, anchorColumn = 0, endRow = 0, endColumn = 0;

  // The selected cells' text, or the whole screen when none are.
  std::string CopyText() const;
};

bool RegisterScreenClasses(HINSTANCE instance);
// Makes the screen control show picture (which outlives it) and tells it
// that the picture changed.
void ShowPicture(HWND screen, ScreenPicture* picture);
void PictureChanged(HWND screen);
// Character cell size of the screen's font.
SIZE ScreenCell(HWND screen);

}  // namespace session_window
