#include "copystrg_param_dialog.h"

#include "argument_parsers.h"
#include "line_builders.h"
#include "param_dialog_ids.h"

namespace editor {
namespace {

// clang-format off
constexpr FormFields kCopyForms[] = {
  {IDC_COPY_OFFSET_FORM, {IDC_COPY_OFFSET_COUNT, IDC_COPY_OFFSET, 0}},
  {IDC_COPY_CURSOR_FORM, {IDC_COPY_CURSOR_COUNT, IDC_COPY_ROW, IDC_COPY_COLUMN}},
};
// clang-format on

}  // namespace

bool CopyStringFieldEnabled(int form, int control) { return FieldEnabled(kCopyForms, form, control); }

CopyStringFields ReadBackCopyString(const char* arguments) {
  CopyStringFields f;
  if (!arguments) return f;
  runner::Position at = runner::ParsePosition(arguments, true, 0);
  switch (at.form) {
    case runner::PositionForm::kNone:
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

FieldLimits CopyStringFieldLimits() {
  FieldLimits limits;
  for (int id : {IDC_COPY_OFFSET_COUNT, IDC_COPY_CURSOR_COUNT, IDC_COPY_OFFSET, IDC_COPY_ROW, IDC_COPY_COLUMN})
    limits.push_back({id, kNumberFieldSize});
  return limits;
}

}  // namespace editor
