/*
 * Takes the text's last character as the separator, so "a|b|" becomes a, NUL, b, NUL.
 */
#include "file_filter.h"

#include <cstring>

namespace capture {

bool PrepareFilter(char* text) {
  std::size_t n = std::strlen(text);
  if (n == 0) return false;
  const char separator = text[n - 1];
  for (std::size_t i = 0; i < n; ++i)
    if (text[i] == separator) text[i] = '\0';
  return true;
}

}  // namespace capture
