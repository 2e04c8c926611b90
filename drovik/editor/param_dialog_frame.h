// What every parameter dialog does alike: placement, text limits, OK's beep
// and focus on the field a failed check names or the insertion of the built
// lines, Cancel and close. A dialog procedure names its own three steps in
// a ParamDialogKind and hands every message to HandleParamDialog.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "param_line.h"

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
// Each field's limit as the portable builders bound it.
void LimitFields(HWND dialog, std::initializer_list<int> ids);
// Checks form among the radio buttons first to last (none when form is 0).
void CheckForm(HWND dialog, int first, int last, int form);
// The checked radio button among first to last, 0 when none is.
int CheckedForm(HWND dialog, int first, int last);
bool IsChecked(HWND dialog, int id);
void EnableField(HWND dialog, int id, bool enable);

// A dialog of one text field, whose struct of fields has that one member.
template <auto ReadBack, auto Build, int Field>
INT_PTR HandleOneFieldDialog(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  static constexpr ParamDialogKind kind{
      [](HWND d, const char* arguments) {
        LimitFields(d, {Field});
        auto [text] = ReadBack(arguments);
        SetFieldText(d, Field, text);
      },
      [](HWND d) { return OneLine(Build({FieldText(d, Field)})); },
      nullptr};
  return HandleParamDialog(kind, dialog, msg, wParam, lParam);
}

}  // namespace editor_win32
