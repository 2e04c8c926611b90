// Writing script lines to a file: each line's text, then CR LF. Shared by
// the editor's Save and the keystroke recorder.
#pragma once

#include <cstdio>

namespace runner {

// Writes the text (without its NUL) and CR LF. Returns the result of the
// last write, the 2 bytes of the CR LF; 0 when a write failed or file is
// null (then nothing is written).
int EdWriteLine(std::FILE* file, const char* text);

}  // namespace runner
