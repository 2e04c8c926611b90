/*
 * Splits a keystroke string in one pass, giving up the whole of it at the first bad character.
 */
#include "keystrokes.h"

namespace cobbret {

std::optional<std::vector<Key>> ParseKeystrokes(std::string_view text, char escape) {
  std::vector<Key> keys;
  keys.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    if (c != escape) {
      keys.push_back(Key{nullptr, c});
      continue;
    }
    if (++i == text.size()) return std::nullopt;
    // Tested before the table, so doubling wins over any mnemonic: with "@", "a@@@E" gives a, @
    // and Enter.
    if (text[i] == escape) {
      keys.push_back(Key{nullptr, escape});
      continue;
    }
    const KeyRow* row = FindKey(text[i]);
    if (!row) return std::nullopt;
    keys.push_back(Key{row, 0});
  }
  return keys;
}

}  // namespace cobbret
