// A keystroke string split into keys: typed characters and special keys.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "key_table.h"

namespace cobbret {

struct Key {
  const KeyRow* special = nullptr;  // null for a typed character
  char ch = 0;
};

// Splits text into keys. The escape character followed by a mnemonic is a
// special key, the escape character twice is the escape character typed.
// Nothing when a mnemonic is unknown, the text ends after an escape
// character, or it holds a control character.
std::optional<std::vector<Key>> ParseKeystrokes(std::string_view text, char escape);

}  // namespace cobbret
