// The Replace Escape Character dialog (template 23).
#pragma once

#include <windows.h>

extern "C" __declspec(dllexport) INT_PTR CALLBACK CHANGEESCCHARPROC(HWND dialog, UINT msg, WPARAM wParam,
                                                                    LPARAM lParam);

namespace editor_win32 {

// Runs the dialog: the old character in the low byte, the new one in the
// high byte (0 for an empty field); 0 for Cancel or close.
unsigned AskEscapeCharacters(HWND editor);

}  // namespace editor_win32
