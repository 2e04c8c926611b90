// What every parameter dialog does alike: placement, text limits, OK's beep
// and focus on the field a failed check names or the insertion of the built
// lines, Cancel and close. A dialog procedure names its own three steps in
// a ParamDialogKind and hands every message to HandleParamDialog.
//
// The command table is the registry of the dialogs: a command's row gives
// its template number and the name of its procedure, which the program
// exports (PARAM_DIALOG_PROC) and the editor looks up by that name. So a
// dialog is its row, its control numbers, its template, and its portable
// and Win32 halves, two files of the same name in editor/ and here.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "param_line.h"

// Defines an exported dialog procedure under the name the command table
// gives it.
#define PARAM_DIALOG_PROC(name) \
  extern "C" __declspec(dllexport) INT_PTR CALLBACK name(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam)

namespace editor_win32 {

// OK's outcome: the lines to insert in this order, or the failed field.
struct ParamLines {
  std::vector<std::string> lines;
  int failedField = 0;
};
ParamLines OneLine(const editor::ParamLine& built);

struct ParamDialogKind {
  // Creation, after placement: limits and fields; arguments is the line's
  // argument text, or null for a new line.
  void (*init)(HWND dialog, const char* arguments);
  // OK: reads the controls and builds.
  ParamLines (*ok)(HWND dialog);
  // Any other command (radio buttons, boxes, field changes); may be null.
  void (*command)(HWND dialog, int id, int code);
};

INT_PTR HandleParamDialog(const ParamDialogKind& kind, HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// Inspection by tools that watch a dialog from outside (the GUI tests):
// the dialog answers by wParam.
constexpr UINT WM_QUERY_PARAM_DIALOG = WM_APP + 0x12;
enum ParamDialogQuery : WPARAM {
  kParamQueryFocus = 0,     // the control id of the focus, 0 when none of its own
  kParamQueryPaintNow = 1,  // paints the dialog now; answers 1
};

// --- Controls --------------------------------------------------------------
std::string FieldText(HWND dialog, int id);
void SetFieldText(HWND dialog, int id, const std::string& text);
struct FieldValue {
  int id;
  const std::string& text;
};
void SetFieldTexts(HWND dialog, std::initializer_list<FieldValue> fields);
// Each field's limit as the dialog's portable half bounds it.
void LimitFields(HWND dialog, const editor::FieldLimits& limits);
// Checks form among the radio buttons first to last (none when form is 0).
void CheckForm(HWND dialog, int first, int last, int form);
// The checked radio button among first to last, 0 when none is.
int CheckedForm(HWND dialog, int first, int last);
bool IsChecked(HWND dialog, int id);
void EnableField(HWND dialog, int id, bool enable);

}  // namespace editor_win32
