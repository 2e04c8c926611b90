// The table of HLLAPI functions the library serves.
#pragma once

#include <cstdint>
#include <span>

#include "functions.h"

namespace cobbret {

// Returned for a function number the library does not serve.
constexpr std::uint16_t kInvalidFunction = 301;

// What a function reads of the caller's data string, for a program that
// sends its calls to the session host.
enum class Reads : std::uint8_t {
  kNothing,
  kShortName,  // the first character
  kString,     // the caller's string: length characters, or up to EOT under STREOT
};

struct FunctionRow {
  std::uint16_t function;
  const char* name;
  Handler handler;
  std::uint32_t codes;  // bit n set: return code n may be answered
  Reads reads;

  constexpr bool Allows(std::uint16_t code) const { return code < 32 && (codes >> code & 1u); }
};

std::span<const FunctionRow> FunctionTable();
const FunctionRow* FindFunction(std::uint16_t function);

}  // namespace cobbret
