// The dialogs that set a register: setctr and setcols.
#include "argument_parsers.h"
#include "line_builders.h"
#include "param_dialog_ids.h"
#include "param_dialogs.h"

namespace editor {

SetCtrFields ReadBackSetCtr(const char* arguments) {
  std::int16_t number = 0;
  // An unreadable number leaves the field empty, which BuildSetCtr refuses until a value is
  // entered.
  if (!arguments || !runner::ParseNumber(arguments, &number)) return {};
  return {NumberText(number)};
}

ParamLine BuildSetCtr(const SetCtrFields& f) {
  std::int16_t value = 0;
  if (!ReadInt16(f.value, &value)) return FailedAt(IDC_SETCTR_VALUE);
  return Finish(runner::SetCtrLine(value), IDC_SETCTR_VALUE);
}

SetColsFields ReadBackSetCols(const char* arguments) {
  // A new line starts with 80 chosen, unlike a line whose number cannot be read, which gets
  // neither choice.
  if (!arguments) return {};
  std::int16_t number = 0;
  if (!runner::ParseNumber(arguments, &number)) return {ColumnsChoice::kNone};
  // Any number but 80 counts as 132: a line with 100 is rebuilt with 132.
  return {number == 80 ? ColumnsChoice::k80 : ColumnsChoice::k132};
}

ParamLine BuildSetCols(const SetColsFields& f) {
  return Finish(runner::SetColsLine(f.choice == ColumnsChoice::k80 ? 80 : 132), IDC_SETCOLS_80);
}

}  // namespace editor
