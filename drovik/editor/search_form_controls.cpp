#include "search_form_controls.h"

#include "param_dialog_frame.h"
#include "param_dialog_ids.h"

namespace editor_win32 {
namespace {

constexpr int kFirstForm = IDC_SEARCH_PLAIN;
constexpr int kLastForm = IDC_SEARCH_CURSOR_FORM;
constexpr int kFirstField = IDC_SEARCH_PLAIN_TEXT;
constexpr int kLastField = IDC_SEARCH_COLUMN;

void ChooseForm(HWND dialog, int form) {
  CheckForm(dialog, kFirstForm, kLastForm, form);
  for (int id = kFirstField; id <= kLastField; ++id) EnableField(dialog, id, editor::SearchFieldEnabled(form, id));
}

}  // namespace

void ShowSearchFields(HWND dialog, const editor::SearchFields& f) {
  LimitFields(dialog, editor::SearchFieldLimits());
  SetFieldTexts(dialog, {{IDC_SEARCH_PLAIN_TEXT, f.plainText},
                         {IDC_SEARCH_OFFSET_TEXT, f.offsetText},
                         {IDC_SEARCH_CURSOR_TEXT, f.cursorText},
                         {IDC_SEARCH_OFFSET, f.offset},
                         {IDC_SEARCH_ROW, f.row},
                         {IDC_SEARCH_COLUMN, f.column}});
  ChooseForm(dialog, f.form);
}

editor::SearchFields ReadSearchFields(HWND dialog) {
  editor::SearchFields f;
  f.form = CheckedForm(dialog, kFirstForm, kLastForm);
  f.plainText = FieldText(dialog, IDC_SEARCH_PLAIN_TEXT);
  f.offsetText = FieldText(dialog, IDC_SEARCH_OFFSET_TEXT);
  f.cursorText = FieldText(dialog, IDC_SEARCH_CURSOR_TEXT);
  f.offset = FieldText(dialog, IDC_SEARCH_OFFSET);
  f.row = FieldText(dialog, IDC_SEARCH_ROW);
  f.column = FieldText(dialog, IDC_SEARCH_COLUMN);
  return f;
}

void OnSearchCommand(HWND dialog, int id, int code) {
  if (code == BN_CLICKED && id >= kFirstForm && id <= kLastForm) ChooseForm(dialog, id);
}

}  // namespace editor_win32
