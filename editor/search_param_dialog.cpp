#include "search_param_dialog.h"

#include "argument_parsers.h"
#include "line_builders.h"
#include "param_dialog_ids.h"
#include "string_ids.h"

namespace editor {
namespace {

// clang-format off
constexpr FormFields kSearchForms[] = {
  {IDC_SEARCH_PLAIN,       {IDC_SEARCH_PLAIN_TEXT, 0, 0}},
  {IDC_SEARCH_OFFSET_FORM, {IDC_SEARCH_OFFSET_TEXT, IDC_SEARCH_OFFSET, 0}},
  {IDC_SEARCH_CURSOR_FORM, {IDC_SEARCH_CURSOR_TEXT, IDC_SEARCH_ROW, IDC_SEARCH_COLUMN}},
};
// clang-format on

// The room of a search string, measured with the widest numbers.
std::size_t SearchRoom(int form) { return RoomLeft(SearchLine(form, "", -32768, -32768, -32768).size()); }

}  // namespace

bool SearchFieldEnabled(int form, int control) { return FieldEnabled(kSearchForms, form, control); }

SearchFields ReadBackSearch(const char* arguments) {
  SearchFields f;
  if (!arguments) return f;
  char text[runner::kQuotedMax + 1];
  const char* pos = arguments;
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
  if (text->empty() || !Quotable(*text)) return FailedAt(field);
  return Finish(SearchLine(f.form, *text, ReadFieldNumber(f.offset), ReadFieldNumber(f.row), ReadFieldNumber(f.column)),
                field);
}

FieldLimits SearchFieldLimits() {
  return {{IDC_SEARCH_PLAIN_TEXT, SearchRoom(IDC_SEARCH_PLAIN)},
          {IDC_SEARCH_OFFSET_TEXT, SearchRoom(IDC_SEARCH_OFFSET_FORM)},
          {IDC_SEARCH_CURSOR_TEXT, SearchRoom(IDC_SEARCH_CURSOR_FORM)},
          {IDC_SEARCH_OFFSET, kNumberFieldSize},
          {IDC_SEARCH_ROW, kNumberFieldSize},
          {IDC_SEARCH_COLUMN, kNumberFieldSize}};
}

}  // namespace editor
