// The special keys the recorder knows, by the key group and key code that
// the emulator sends with WM_REC_KEY. Each group is a list of rows ended by
// a row whose mnemonic is NUL; a key is the first row of its group with an
// equal code.
#pragma once

#include <cstdint>

namespace runner {

struct RecordKeyRow {
  char mnemonic;         // written after the escape character
  std::uint16_t code;    // the emulator's key code within the group
  std::uint16_t nameId;  // string: the name padded to 12 columns, then the mnemonic
};

constexpr unsigned kKeyGroupCount = 11;
// The host attention keys; each ends the line and adds a wait line.
constexpr unsigned kAttentionGroup = 10;
// The escape character that starts a special key in a sendkey text.
constexpr char kRecordEscape = '@';
// Backspace's row (group 7) edits the pending keys instead of being recorded.
constexpr unsigned kBackspaceGroup = 7;
constexpr char kBackspaceMnemonic = ' ';

// The rows of a group up to its NUL row, or null for a group above 10.
const RecordKeyRow* KeyGroup(unsigned group);

// The key of group and code, or null when the table has none.
const RecordKeyRow* FindRecordKey(unsigned group, unsigned code);

// Where a mnemonic stands in the table (the first row that has it), for the
// emulator's side, which knows its keys by mnemonic. False when none has it.
bool FindRecordKeyByMnemonic(char mnemonic, unsigned* group, unsigned* code);

}  // namespace runner
