// Verb names by the operation code at byte 16 of a verb parameter list.
#pragma once

#include <string_view>

#include "code_table.h"

namespace pellucor {

extern const CodeTable kVplNames;

// The text for a code, "  VPL = " and the name, looked up by index.
std::string_view VplText(std::uint8_t code);

}  // namespace pellucor
