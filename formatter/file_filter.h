// File dialog filters are stored as one string whose last character is the
// separator; the dialogs want the pieces NUL-separated, ended by two NULs.
#pragma once

#include <string>
#include <string_view>

namespace pellucor {

// Every occurrence of the last character becomes a NUL; the result ends in
// two NULs (the std::string's own terminator is the second).
std::string ConvertFilter(std::string_view stored);

}  // namespace pellucor
