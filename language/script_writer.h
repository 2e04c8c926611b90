// Writing script lines to a file: each line's text, then CR LF. Shared by
// the editor's Save and the keystroke recorder.
#pragma once

#include <cstdio>
#include <span>
#include <string>

namespace runner {

// Writes the text (without its NUL) and CR LF. Returns the result of the
// last write, the 2 bytes of the CR LF; 0 when a write failed or file is
// null (then nothing is written).
int EdWriteLine(std::FILE* file, const char* text);

// Appends the lines to an existing file. Opened, not created: a file that
// has gone stays gone (a recording then reports the lines it held). False
// when the file is missing or a write fails.
bool AppendScriptLines(const std::string& path, std::span<const std::string> lines);

}  // namespace runner
