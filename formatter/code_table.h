// A decode table: one row per known code of one field, and the text shown
// for the codes it does not name.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace pellucor {

struct CodeText {
  std::uint8_t code;
  std::string_view text;
};

struct CodeTable {
  std::span<const CodeText> rows;
  std::string_view unknown;

  std::string_view Lookup(std::uint8_t code) const {
    for (const auto& row : rows)
      if (row.code == code) return row.text;
    return unknown;
  }
};

}  // namespace pellucor
