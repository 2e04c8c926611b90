// Writing script lines to a file: each line's text, then CR LF. Shared by
// the editor's Save and the keystroke recorder.
#pragma once

#include <cstdio>

#include "script_list.h"

namespace editor {

// Writes the text (without its NUL) and CR LF. Returns the result of the
// last write, the 2 bytes of the CR LF; 0 when a write failed or file is
// null (then nothing is written).
int EdWriteLine(std::FILE* file, const char* text);

// Writes the line text of every entry of the list, an entry without text
// as an empty line; a list without entries is written as a single CR LF.
// False when a write failed.
bool EdFileWrite(const ScriptList& list, std::FILE* file);

}  // namespace editor
