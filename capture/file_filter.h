// File dialog filters are kept in the string table as one line whose last
// character is the separator, e.g. "Dump Files (*.RAW)|*.RAW|". The dialog
// wants description/pattern pairs split by NULs and ended by two NULs.
#pragma once

#include <cstddef>

namespace capture {

// Turns every separator of the NUL-terminated text into a NUL, in place; the
// terminator then makes the second NUL. False for an empty text.
bool PrepareFilter(char* text);

}  // namespace capture
