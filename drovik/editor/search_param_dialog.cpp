// The search dialog (template 13): plain, at offset, at cursor position.
#include "search_param_dialog.h"

#include "param_dialog_frame.h"
#include "search_form_controls.h"

namespace editor_win32 {
namespace {

void Init(HWND dialog, const char* arguments) { ShowSearchFields(dialog, editor::ReadBackSearch(arguments)); }

ParamLines Ok(HWND dialog) { return OneLine(editor::BuildSearch(ReadSearchFields(dialog))); }

constexpr ParamDialogKind kSearchDialog{Init, Ok, OnSearchCommand};

}  // namespace
}  // namespace editor_win32

PARAM_DIALOG_PROC(SEARCHPARAMPROC) {
  return editor_win32::HandleParamDialog(editor_win32::kSearchDialog, dialog, msg, wParam, lParam);
}
