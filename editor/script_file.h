// Writing the editor's script list to a file, line by line.
#pragma once

#include <cstdio>

#include "script_list.h"

namespace editor {

// Writes the line text of every entry of the list, an entry without text
// as an empty line; a list without entries is written as a single CR LF.
// False when a write failed.
bool EdFileWrite(const ScriptList& list, std::FILE* file);

}  // namespace editor
