// The common Open and Save As dialogs for ANSI file names, with the filter
// taken from a string resource. drovik.exe, its editor, pellucor.exe and
// vintrel.dll show their file dialogs through these.
#pragma once

#include <windows.h>
#include <commdlg.h>

namespace file_dialog {

struct Request {
  HWND owner = nullptr;
  HINSTANCE instance = nullptr;  // the module whose string table holds the filter
  UINT filterText = 0;           // the stored filter's string number
  DWORD filterIndex = 1;         // the entry chosen at first, from 1
  const char* title = nullptr;   // null: the dialog's own title
  const char* initialDir = nullptr;  // null: the dialog's choice
  DWORD flags = 0;               // OFN_ flags
  char* file = nullptr;          // in: the name offered; out: the chosen path
  DWORD fileSize = 0;
  char* fileTitle = nullptr;     // out: the chosen name and extension; may be null
  DWORD fileTitleSize = 0;
};

// False when the filter text is missing or empty, or the user cancels (or
// the dialog fails). No default extension: a name typed without one is used
// as typed.
bool Open(const Request& request);
bool SaveAs(const Request& request);

}  // namespace file_dialog
