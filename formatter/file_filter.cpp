/*
 * Rewrites a stored filter in a copy, with the separator read off its last character.
 */
#include "file_filter.h"

namespace pellucor {

std::string ConvertFilter(std::string_view stored) {
  std::string out(stored);
  // back() needs a character; one NUL plus the terminator still makes the two.
  if (out.empty()) return std::string(1, '\0');
  const char separator = out.back();
  for (char& c : out)
    if (c == separator) c = '\0';
  return out;
}

}  // namespace pellucor
