// The WAIT FOR dialog (template 24): a start label, a search and the label
// to go back to while the search finds nothing; three lines on OK.
#include "waitfor_param_dialog.h"

#include <string>
#include <vector>

#include "editor.h"
#include "editor_window.h"
#include "list_entry.h"
#include "param_dialog_frame.h"
#include "param_dialog_ids.h"
#include "search_form_controls.h"

namespace editor_win32 {
namespace {

// A label that no line of the editor's script holds yet.
std::string ProposedLabel(HWND dialog) {
  editor::Editor* model = EditorOf(GetWindow(dialog, GW_OWNER));
  if (!model) return {};
  std::vector<std::string> lines;
  for (int i = 0; i < model->List().Count(); ++i) lines.push_back(editor::LineTextOrEmpty(model->List().Entry(i)));
  return editor::MakeUniqueLabel(&model->labelCounter, lines, GetTickCount());
}

void Init(HWND dialog, const char* /*arguments: only ever a new line*/) {
  editor::WaitForFields f = editor::NewWaitFor(ProposedLabel(dialog));
  LimitFields(dialog, editor::WaitForLabelLimits());
  SetFieldText(dialog, IDC_WAITFOR_START_LABEL, f.startLabel);
  SetFieldText(dialog, IDC_WAITFOR_TARGET_LABEL, f.targetLabel);
  ShowSearchFields(dialog, f.search);
}

ParamLines Ok(HWND dialog) {
  editor::WaitForLines built = editor::BuildWaitFor({FieldText(dialog, IDC_WAITFOR_START_LABEL),
                                                     ReadSearchFields(dialog),
                                                     FieldText(dialog, IDC_WAITFOR_TARGET_LABEL)});
  if (!built.Built()) return {{}, built.failedField};
  return {{built.lines.begin(), built.lines.end()}, 0};
}

constexpr ParamDialogKind kWaitForDialog{Init, Ok, OnSearchCommand};

}  // namespace
}  // namespace editor_win32

PARAM_DIALOG_PROC(WAITFORPARAMPROC) {
  return editor_win32::HandleParamDialog(editor_win32::kWaitForDialog, dialog, msg, wParam, lParam);
}
