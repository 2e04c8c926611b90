// The search dialog's fields (also the middle band of the WAIT FOR
// dialog): plain, at offset or at cursor position. Each form is a radio
// button that enables its own fields and disables the others'.
#pragma once

#include <string>

#include "param_line.h"

namespace editor {

// search: radios 33 plain, 34 at offset, 35 at cursor position; each with
// its string field (36, 37, 38); the offset 39; the row 40 and column 41.
struct SearchFields {
  int form = 33;
  std::string plainText, offsetText, cursorText;
  std::string offset, row, column;
};
SearchFields ReadBackSearch(const char* arguments);
ParamLine BuildSearch(const SearchFields& f);
bool SearchFieldEnabled(int form, int control);

// The line a form builds for a string of the given text, without the
// checks; the field limits are measured on it.
std::string SearchLine(int form, const std::string& text, int offset, int row, int column);

FieldLimits SearchFieldLimits();

}  // namespace editor
