#include "ed_file_dialog.h"

#include <cstdio>
#include <cstring>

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
  // A new file whose name the script record cannot hold has no short form
  // yet: it is made now, empty (the save fills it), so that it has one.
  if (save && std::strlen(fileTitle) >= runner::kNameSize && GetFileAttributesA(file) == INVALID_FILE_ATTRIBUTES) {
    HANDLE made = CreateFileA(file, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made != INVALID_HANDLE_VALUE) CloseHandle(made);
  }
  // The short form of a long name that an 8.3 name field cannot hold, as
  // the runner's Run dialog keeps it: one file has one name in the title,
  // the script record and the Delete comparison, however it was chosen.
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
