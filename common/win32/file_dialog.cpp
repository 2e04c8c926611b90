/*
 * Shows the system's file dialogs with a filter loaded from a string resource. Open and SaveAs
 * differ only in the function they pass to Show, which prepares the filter and fills the structure
 * from the request.
 */
#include "file_dialog.h"

#include "dialog_filter.h"

namespace file_dialog {
namespace {

constexpr int kFilterSize = 256;

bool Show(const Request& request, BOOL(WINAPI* dialog)(LPOPENFILENAMEA)) {
  char filter[kFilterSize] = "";
  if (LoadStringA(request.instance, request.filterText, filter, sizeof filter) <= 0) return false;
  if (!PrepareFilter(filter)) return false;

  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = request.owner;
  ofn.hInstance = request.instance;
  // Only a pointer is stored, so the local array must last until the dialog returns.
  ofn.lpstrFilter = filter;
  ofn.nFilterIndex = request.filterIndex;
  ofn.lpstrFile = request.file;
  ofn.nMaxFile = request.fileSize;
  ofn.lpstrFileTitle = request.fileTitle;
  ofn.nMaxFileTitle = request.fileTitle ? request.fileTitleSize : 0;
  ofn.lpstrInitialDir = request.initialDir;
  ofn.lpstrTitle = request.title;
  ofn.Flags = request.flags;
  return dialog(&ofn) != FALSE;
}

}  // namespace

bool Open(const Request& request) { return Show(request, GetOpenFileNameA); }
bool SaveAs(const Request& request) { return Show(request, GetSaveFileNameA); }

}  // namespace file_dialog
