#include "search_fields.h"

#include <algorithm>
#include <array>

#include "argument_parsers.h"
#include "line_builders.h"
#include "param_dialog_ids.h"
#include "string_ids.h"

namespace editor {
namespace {

// One row per radio button: the form's id and the controls it opens. A field missing from the row
// is disabled while that form is chosen, so a new field must be entered here too.
struct FormFields {
  int form;
  std::array<int, 3> enabled;  // 0: no further field
};

// clang-format off
constexpr FormFields kSearchForms[] = {
  {IDC_SEARCH_PLAIN,       {IDC_SEARCH_PLAIN_TEXT, 0, 0}},
  {IDC_SEARCH_OFFSET_FORM, {IDC_SEARCH_OFFSET_TEXT, IDC_SEARCH_OFFSET, 0}},
  {IDC_SEARCH_CURSOR_FORM, {IDC_SEARCH_CURSOR_TEXT, IDC_SEARCH_ROW, IDC_SEARCH_COLUMN}},
};
constexpr FormFields kCopyForms[] = {
  {IDC_COPY_OFFSET_FORM, {IDC_COPY_OFFSET_COUNT, IDC_COPY_OFFSET, 0}},
  {IDC_COPY_CURSOR_FORM, {IDC_COPY_CURSOR_COUNT, IDC_COPY_ROW, IDC_COPY_COLUMN}},
};
// clang-format on

template <std::size_t N>
bool FieldEnabled(const FormFields (&forms)[N], int form, int control) {
  // With form 34, for example, field 39 is in the row and is enabled, while 40 is not and is
  // disabled.
  for (const FormFields& f : forms)
    if (f.form == form) return std::find(f.enabled.begin(), f.enabled.end(), control) != f.enabled.end();
  return true;  // no form chosen: every field is open
}

}  // namespace

bool SearchFieldEnabled(int form, int control) { return FieldEnabled(kSearchForms, form, control); }
bool CopyStringFieldEnabled(int form, int control) { return FieldEnabled(kCopyForms, form, control); }

SearchFields ReadBackSearch(const char* arguments) {
  SearchFields f;
  if (!arguments) return f;
  char text[runner::kQuotedMax + 1];
  const char* pos = arguments;
  // Without a quoted text the defaults stand: the plain form with empty fields. Otherwise the
  // position is parsed from where ParseQuoted left pos.
  if (runner::ParseQuoted(&pos, text) == 0) return f;
  runner::Position at = runner::ParsePosition(pos, false, 0);
  switch (at.form) {
    case runner::PositionForm::kNone:
      f.plainText = text;
      break;
    case runner::PositionForm::kOffset:
      f.form = IDC_SEARCH_OFFSET_FORM;
      f.offsetText = text;
      f.offset = NumberText(at.value);
      break;
    case runner::PositionForm::kCursor:
      f.form = IDC_SEARCH_CURSOR_FORM;
      f.cursorText = text;
      f.row = NumberText(at.row);
      f.column = NumberText(at.column);
      break;
  }
  return f;
}

std::string SearchLine(int form, const std::string& text, int offset, int row, int column) {
  switch (form) {
    case IDC_SEARCH_OFFSET_FORM: return runner::SearchAtOffsetLine(text, offset);
    case IDC_SEARCH_CURSOR_FORM: return runner::SearchAtCursorLine(text, row, column);
    default: return runner::QuotedLine(IDS_KW_SEARCH, text);
  }
}

ParamLine BuildSearch(const SearchFields& f) {
  int field = IDC_SEARCH_PLAIN_TEXT;
  const std::string* text = &f.plainText;
  if (f.form == IDC_SEARCH_OFFSET_FORM) {
    field = IDC_SEARCH_OFFSET_TEXT;
    text = &f.offsetText;
  } else if (f.form == IDC_SEARCH_CURSOR_FORM) {
    field = IDC_SEARCH_CURSOR_TEXT;
    text = &f.cursorText;
  }
  // The text is checked before formatting because SearchLine puts it between quotes unchecked. A
  // failure names the text field of the chosen form, not a fixed one.
  if (text->empty() || !Quotable(*text)) return FailedAt(field);
  // All three numbers are read whatever the form; SearchLine leaves out those its form does not
  // use.
  return Finish(SearchLine(f.form, *text, ReadFieldNumber(f.offset), ReadFieldNumber(f.row), ReadFieldNumber(f.column)),
                field);
}

CopyStringFields ReadBackCopyString(const char* arguments) {
  CopyStringFields f;
  if (!arguments) return f;
  runner::Position at = runner::ParsePosition(arguments, true, 0);
  switch (at.form) {
    case runner::PositionForm::kNone:
      // The default form is 42, so 0 has to be set explicitly; it matches no table row, and
      // FieldEnabled then opens every field.
      f.form = 0;
      break;
    case runner::PositionForm::kOffset:
      f.offsetCount = NumberText(at.count);
      f.offset = NumberText(at.value);
      break;
    case runner::PositionForm::kCursor:
      f.form = IDC_COPY_CURSOR_FORM;
      f.cursorCount = NumberText(at.count);
      f.row = NumberText(at.row);
      f.column = NumberText(at.column);
      break;
  }
  return f;
}

ParamLine BuildCopyString(const CopyStringFields& f) {
  if (f.form == IDC_COPY_OFFSET_FORM)
    return Finish(runner::CopyStringAtOffsetLine(ReadFieldNumber(f.offsetCount), ReadFieldNumber(f.offset)),
                  IDC_COPY_OFFSET_COUNT);
  return Finish(runner::CopyStringAtCursorLine(ReadFieldNumber(f.cursorCount), ReadFieldNumber(f.row),
                                               ReadFieldNumber(f.column)),
                IDC_COPY_CURSOR_COUNT);
}

}  // namespace editor
