#include "file_dialog.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "drovik_app.h"
#include "frame.h"
#include "texts.h"

int EdFileDialog(HWND owner, unsigned titleId, DWORD flags, bool save, std::string* path) {
  // The filter's separator is its last character; the dialog wants NULs.
  char filter[runner::kTextBufferSize];
  std::snprintf(filter, sizeof filter, "%s", runner::LoadText(IDS_SCRIPT_FILTER));
  std::size_t length = std::strlen(filter);
  if (length > 0) {
    char separator = filter[length - 1];
    for (char& c : filter)
      if (c == separator) c = '\0';
  }
  char title[runner::kTextBufferSize] = "";
  if (titleId) std::snprintf(title, sizeof title, "%s", runner::LoadText(titleId));
  char file[256] = "";
  char fileTitle[256] = "";

  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = filter;
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = sizeof file;
  ofn.lpstrFileTitle = fileTitle;
  ofn.nMaxFileTitle = sizeof fileTitle;
  ofn.lpstrTitle = titleId ? title : nullptr;
  ofn.Flags = flags;
  BOOL chosen = save ? GetSaveFileNameA(&ofn) : GetOpenFileNameA(&ofn);
  if (!chosen) return 0;
  // The short form of a long name that an 8.3 name field cannot hold, as
  // the runner's Run dialog keeps it, so both name one file alike.
  *path = drovik::FittingPath(file);
  return 1;
}

int EdFileSaveAs(HWND owner) {
  std::string path;
  if (!EdFileDialog(owner, 0, editor_win32::kSaveFlags, true, &path)) return 0;
  runner::ScriptRecord* rec = drovik::app.runner->pScriptRec();
  if (!rec->SetPath(path)) return 0;
  rec->fChanged = 0;
  return 1;
}
