#include "param_dialog_table.h"

#include <vector>

namespace editor_win32 {

std::span<const ParamDialogRow> ParamDialogTable() {
  static const std::vector<ParamDialogRow> rows = {
  };
  return rows;
}

const ParamDialogRow* FindParamDialog(int dialog) {
  // Zero is never looked up, so it always counts as having no dialog.
  if (dialog == 0) return nullptr;
  for (const ParamDialogRow& row : ParamDialogTable())
    if (row.dialog == dialog) return &row;
  return nullptr;
}

}  // namespace editor_win32
