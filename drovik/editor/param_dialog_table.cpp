#include "param_dialog_table.h"

#include <vector>

#include "param_dialog_ids.h"
#include "param_dialog_procs.h"

namespace editor_win32 {

std::span<const ParamDialogRow> ParamDialogTable() {
  static const std::vector<ParamDialogRow> rows = {
      {IDD_PARAM_CONNECT, CONNECTPARAMPROC},   {IDD_PARAM_SENDKEY, SENDKEYPARAMPROC},
      {IDD_PARAM_SEARCH, SEARCHPARAMPROC},     {IDD_PARAM_COPYSTRG, COPYSTRGPARAMPROC},
      {IDD_PARAM_SETPARMS, SETPARMSPARAMPROC}, {IDD_PARAM_GOTO, GOTOPARAMPROC},
      {IDD_PARAM_IF, IFPARAMPROC},             {IDD_PARAM_SETCTR, SETCTRPARAMPROC},
      {IDD_PARAM_SETCOLS, SETCOLSPARAMPROC},   {IDD_PARAM_DISPLAY, DISPLAYPARAMPROC},
      {IDD_PARAM_COMMENT, COMMENTPARAMPROC},   {IDD_PARAM_LABEL, LABELPARAMPROC},
      {IDD_PARAM_WAITFOR, WAITFORPARAMPROC},
  };
  return rows;
}

const ParamDialogRow* FindParamDialog(int dialog) {
  if (dialog == 0) return nullptr;
  for (const ParamDialogRow& row : ParamDialogTable())
    if (row.dialog == dialog) return &row;
  return nullptr;
}

}  // namespace editor_win32
