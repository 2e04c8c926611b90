// The two dialogs with position forms: search (also the middle band of the
// WAIT FOR dialog) and copystrg. Each form is a radio button that enables
// its own fields and disables the others'.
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

// The line a form builds for a string of the given text, without the
// checks; the field limits are measured on it.
std::string SearchLine(int form, const std::string& text, int offset, int row, int column);

}  // namespace editor
