#include "setcols_param_dialog.h"

#include "argument_parsers.h"
#include "line_builders.h"
#include "param_dialog_ids.h"

namespace editor {

SetColsFields ReadBackSetCols(const char* arguments) {
  if (!arguments) return {};
  std::int16_t number = 0;
  if (!runner::ParseNumber(arguments, &number)) return {ColumnsChoice::kNone};
  return {number == 80 ? ColumnsChoice::k80 : ColumnsChoice::k132};
}

ParamLine BuildSetCols(const SetColsFields& f) {
  return Finish(runner::SetColsLine(f.choice == ColumnsChoice::k80 ? 80 : 132), IDC_SETCOLS_80);
}

}  // namespace editor
