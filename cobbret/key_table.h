// The keystroke notation: an escape character (by default "@") followed by
// a one-character mnemonic stands for a special key.
#pragma once

#include <cstdint>
#include <span>

namespace cobbret {

enum class KeyAction : std::uint8_t {
  // Attention keys: they send the screen to the host and lock the keyboard.
  kEnter, kClear, kPf, kPa, kSysReq, kAttn, kCursorSelect,
  // Cursor movement.
  kTab, kBacktab, kHome, kNewline, kUp, kDown, kLeft, kRight, kBackspace,
  // Editing.
  kDelete, kEraseEof, kEraseInput, kInsert, kDup, kFieldMark,
  // Keyboard state.
  kReset,
  // Keys the demo host accepts without any effect on the screen.
  kAltCursor, kDevCancel, kIdent, kPrint, kTest,
};

struct KeyRow {
  char mnemonic;
  KeyAction action;
  std::uint8_t number;  // PF or PA number, 0 otherwise
  std::uint8_t aid;     // attention identifier, 0 for keys that send none
  const char* name;
};

std::span<const KeyRow> KeyTable();

// The row of a mnemonic, or null when no key has it.
const KeyRow* FindKey(char mnemonic);

bool IsAttentionKey(KeyAction action);

}  // namespace cobbret
