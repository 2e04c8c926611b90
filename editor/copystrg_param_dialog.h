// The copystrg dialog's fields: a count at an offset or at a cursor
// position. Each form is a radio button that enables its own fields and
// disables the others'.
#pragma once

#include <string>

#include "param_line.h"

namespace editor {

// copystrg: radios 42 at offset (count 44, offset 46) and 43 at cursor
// position (count 45, row 47, column 48); form 0 when an existing line's
// position could not be read back (every field enabled).
struct CopyStringFields {
  int form = 42;
  std::string offsetCount, offset;
  std::string cursorCount, row, column;
};
CopyStringFields ReadBackCopyString(const char* arguments);
ParamLine BuildCopyString(const CopyStringFields& f);
bool CopyStringFieldEnabled(int form, int control);

FieldLimits CopyStringFieldLimits();

}  // namespace editor
