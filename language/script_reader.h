// Reading script lines byte by byte from a file.
#pragma once

#include <cstdio>

namespace runner {

// The reader's limit: 253 characters are kept, the 254th ends the line.
constexpr int kReadLimit = 254;

// Reads one line into buf (at least max bytes): a CR ends the line and the
// byte after it is skipped whatever it is; a bare LF is an ordinary
// character; when max characters were read without a CR the last of them
// is dropped and the next line starts after it. Returns the number of
// characters taken (the line's length, or max - 1 for a cut line), or -1
// when the file ends before the line does (such a last line is not part of
// the script). With cut, tells whether the line was cut at max.
int ReadScriptLine(std::FILE* file, char* buf, int max = kReadLimit, bool* cut = nullptr);

// The number of complete lines of the file; its position is kept.
int CountScriptLines(std::FILE* file);

}  // namespace runner
