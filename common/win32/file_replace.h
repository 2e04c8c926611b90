// LZCopy of one file onto another that replaces the target only once the
// copy is complete: the copy goes to a new file beside the target, which
// then takes the target's place in one move. A copy that fails half-way
// leaves the target as it was, never emptied or cut short.
#pragma once

#include <string>

namespace file_replace {

// LZCopy's result: the bytes written, or a negative value when the source
// cannot be read, the copy fails or it cannot take the target's place (in
// which case the target is untouched and no copy is left beside it).
long LZCopyOnto(const std::string& from, const std::string& to);

}  // namespace file_replace
