#include "ed_file_dialog.h"

#include <cstdio>

#include "drovik_app.h"
#include "file_dialog.h"
#include "frame.h"
#include "texts.h"

int EdFileDialog(HWND owner, unsigned titleId, DWORD flags, bool save, std::string* path) {
  char title[runner::kTextBufferSize] = "";
  if (titleId) std::snprintf(title, sizeof title, "%s", runner::LoadText(titleId));
  char file[256] = "";
  char fileTitle[256] = "";
  file_dialog::Request request{.owner = owner,
                               .instance = drovik::app.hInst,
                               .filterText = IDS_SCRIPT_FILTER,
                               .title = titleId ? title : nullptr,
                               .flags = flags,
                               .file = file,
                               .fileSize = sizeof file,
                               .fileTitle = fileTitle,
                               .fileTitleSize = sizeof fileTitle};
  if (!(save ? file_dialog::SaveAs(request) : file_dialog::Open(request))) return 0;
  // The short form of a long name that an 8.3 name field cannot hold, as
  // the runner's Run dialog keeps it, so both name one file alike.
  *path = drovik::FittingPath(file);
  return 1;
}

int EdFileSaveAs(HWND owner, runner::ScriptRecord& rec) {
  std::string path;
  if (!EdFileDialog(owner, 0, drovik::kSaveFlags, true, &path) || !rec.SetPath(path)) return 0;
  rec.fChanged = 0;
  return 1;
}

int EdFileSaveAs(HWND owner) { return EdFileSaveAs(owner, *drovik::app.runner->pScriptRec()); }
