// File dialog filters are kept in a string table as one line whose last
// character is the separator, e.g. " Dump Files (*.RAW) | *.RAW |". The
// dialog wants description/pattern pairs split by NULs and ended by two
// NULs. Both the capture library's Save As dialog and the formatter's
// dialogs offer dump files this way, so the rule lives here, beside the
// dump format they share.
#pragma once

#include <cstring>

namespace capture {

// Turns every separator of the NUL-terminated text into a NUL, in place; the
// terminator then makes the second NUL. False for an empty text.
inline bool PrepareFilter(char* text) {
  std::size_t n = std::strlen(text);
  if (n == 0) return false;
  const char separator = text[n - 1];
  for (std::size_t i = 0; i < n; ++i)
    if (text[i] == separator) text[i] = '\0';
  return true;
}

}  // namespace capture
