#include "dialog_filter.h"

#include <cstring>

namespace file_dialog {

bool PrepareFilter(char* text) {
  const std::size_t n = std::strlen(text);
  if (n == 0) return false;
  const char separator = text[n - 1];
  // Entries are copied down over the separators and the blanks taken out of
  // the patterns; the result is never longer than the text.
  std::size_t out = 0;
  bool pattern = false;
  for (std::size_t start = 0; start < n;) {
    std::size_t end = start;
    while (end < n && text[end] != separator) ++end;
    std::size_t first = start, last = end;
    if (pattern) {
      while (first < last && text[first] == ' ') ++first;
      while (last > first && text[last - 1] == ' ') --last;
    }
    std::memmove(text + out, text + first, last - first);
    out += last - first;
    text[out++] = '\0';
    pattern = !pattern;
    start = end + 1;
  }
  text[out] = '\0';
  return true;
}

}  // namespace file_dialog
