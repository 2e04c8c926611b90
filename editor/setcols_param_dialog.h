// The setcols dialog's fields: 80 or 132 columns.
#pragma once

#include "param_line.h"

namespace editor {

// Radios 50 "80" and 51 "132", or neither when a line's number could not
// be read back.
enum class ColumnsChoice { kNone, k80, k132 };
struct SetColsFields {
  ColumnsChoice choice = ColumnsChoice::k80;
};
SetColsFields ReadBackSetCols(const char* arguments);
ParamLine BuildSetCols(const SetColsFields& f);

}  // namespace editor
