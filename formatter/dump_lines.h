// Whole dump lines written into a block at once: the frame around the
// digits (and in the character style the column) and what goes in it. The
// bulk of every formatted file is these lines, so they have a form for
// processors with SSSE3 byte shuffles, picked once at run time; the
// portable form gives the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pellucor {

// Writes lines whole 80-byte lines at out: 32 bytes a line in the wide hex
// style, 16 and their characters in the character style.
void PutWideLines(char* out, const std::uint8_t* bytes, std::size_t lines);
void PutCharLines(char* out, const std::uint8_t* bytes, std::size_t lines);

// The portable forms, and whether the faster ones are used here, so that
// tests can hold the two against each other.
void PutWideLinesPortable(char* out, const std::uint8_t* bytes, std::size_t lines);
void PutCharLinesPortable(char* out, const std::uint8_t* bytes, std::size_t lines);
bool HasFastLines();

}  // namespace pellucor
