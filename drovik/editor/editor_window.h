// The script editor window (dialog 10): the script list, the keyword list
// and the menu, over the portable editor model.
//
// For the parameter dialogs: a keyword chosen in the keyword list, or an
// existing line double-clicked, goes to EdOpenParamDialog, which runs the
// dialog that the command's row of the command table names (its template
// and its exported procedure, see param_dialog_frame.h) with the argument
// text as its creation parameter. On OK a dialog hands its line to
// EdInsertLine(its owner, line).
#pragma once

#include <windows.h>

#include <cstdint>

extern "C" __declspec(dllexport) INT_PTR CALLBACK EDDIALOGPROC(HWND dialog, UINT msg, WPARAM wParam,
                                                               LPARAM lParam);

namespace editor {
class Editor;
}

// Inserts a built line into the script list of the editor window (or, after
// EdOpenParamDialog with an argument text, replaces the selected line).
// Returns the line's index, 0 when appended.
int EdInsertLine(HWND editor, const char* text);

// Runs the parameter dialog of command commandIndex (0 to 25 in the command
// table) modally, owned by the editor window, for an existing line when
// arguments is given (fReplaceLine is set) and for a new one otherwise.
// Returns the dialog's end code, or -1 when the command has no dialog.
INT_PTR EdOpenParamDialog(HWND editor, int commandIndex, const char* arguments);

namespace editor_win32 {

// Creates the editor as a modeless dialog owned by the main window and
// shows it; null when it cannot be created.
HWND CreateEditor(HWND mainWindow);

// The model of the open editor window, or null.
editor::Editor* EditorOf(HWND editor);

// Inspection of the editor by tools that watch it from outside (the GUI
// tests): the editor answers it by wParam with the value below.
constexpr UINT WM_QUERY_EDITOR = WM_APP + 0x11;
enum EditorQuery : WPARAM {
  kEdQueryMenuState = 0,  // GetMenuState of the command number in lParam
  kEdQueryPaintNow = 1,   // paints the editor now; answers 1
  kEdQueryChanged = 2,    // fChanged
  kEdQueryFocus = 3,      // the control id of the focus, 0 when none of its own
  kEdQueryIcon = 4,       // 1 when the window has the icon it shows minimised
};

}  // namespace editor_win32
