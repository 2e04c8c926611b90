// A dump written to a named file, as STARTTRACEDUMP does once the user has
// chosen one.
#pragma once

#include <cstdint>
#include <cstdio>

#include "trace_queue.h"

namespace capture {

// Creates or empties the file and writes the dump, untranslated. Returns 1
// when the whole dump reached the file and it closed cleanly, 0 when the file
// could not be created or a write or the close failed (what was written stays).
std::int16_t DumpToFile(TraceQueue& queue, const char* path);

// Writes the dump to a stream opened in binary mode that nothing has been
// read from or written to yet, and leaves it open. False when a write failed.
bool DumpToStream(TraceQueue& queue, std::FILE* file);

}  // namespace capture
