// What the character column shows for an EBCDIC byte: blank, letters, digits
// and a few punctuation marks; every other byte shows '.'.
#pragma once

#include <array>
#include <cstdint>

namespace pellucor {

extern const std::array<char, 256> kEbcdicDisplay;

inline char EbcdicDisplay(std::uint8_t byte) { return kEbcdicDisplay[byte]; }

}  // namespace pellucor
