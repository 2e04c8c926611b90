/*
 * Holds one constant table that ties each mnemonic to its key's action, number, attention
 * identifier and name. KeyTable gives a view of the whole table and FindKey a pointer to one row.
 * The table has static storage, so both stay valid while the program runs; callers may keep them,
 * as ParseKeystrokes does, and free nothing.
 */
#include "key_table.h"

#include <array>

namespace cobbret {
namespace {

using A = KeyAction;

// Mnemonics are case-sensitive: 'E' is Enter, 'e' is PF14. The identifiers do not follow the PF
// numbers evenly (PF9 is 0xF9, PF10 is 0x7A), so each row states its own.
constexpr std::array kKeys = {
    // mnemonic, action, number, AID, name
    KeyRow{'E', A::kEnter, 0, 0x7D, "Enter"},
    KeyRow{'C', A::kClear, 0, 0x6D, "Clear"},
    KeyRow{'1', A::kPf, 1, 0xF1, "PF1"},
    KeyRow{'2', A::kPf, 2, 0xF2, "PF2"},
    KeyRow{'3', A::kPf, 3, 0xF3, "PF3"},
    KeyRow{'4', A::kPf, 4, 0xF4, "PF4"},
    KeyRow{'5', A::kPf, 5, 0xF5, "PF5"},
    KeyRow{'6', A::kPf, 6, 0xF6, "PF6"},
    KeyRow{'7', A::kPf, 7, 0xF7, "PF7"},
    KeyRow{'8', A::kPf, 8, 0xF8, "PF8"},
    KeyRow{'9', A::kPf, 9, 0xF9, "PF9"},
    KeyRow{'a', A::kPf, 10, 0x7A, "PF10"},
    KeyRow{'b', A::kPf, 11, 0x7B, "PF11"},
    KeyRow{'c', A::kPf, 12, 0x7C, "PF12"},
    KeyRow{'d', A::kPf, 13, 0xC1, "PF13"},
    KeyRow{'e', A::kPf, 14, 0xC2, "PF14"},
    KeyRow{'f', A::kPf, 15, 0xC3, "PF15"},
    KeyRow{'g', A::kPf, 16, 0xC4, "PF16"},
    KeyRow{'h', A::kPf, 17, 0xC5, "PF17"},
    KeyRow{'i', A::kPf, 18, 0xC6, "PF18"},
    KeyRow{'j', A::kPf, 19, 0xC7, "PF19"},
    KeyRow{'k', A::kPf, 20, 0xC8, "PF20"},
    KeyRow{'l', A::kPf, 21, 0xC9, "PF21"},
    KeyRow{'m', A::kPf, 22, 0x4A, "PF22"},
    KeyRow{'n', A::kPf, 23, 0x4B, "PF23"},
    KeyRow{'o', A::kPf, 24, 0x4C, "PF24"},
    KeyRow{'x', A::kPa, 1, 0x6C, "PA1"},
    KeyRow{'y', A::kPa, 2, 0x6E, "PA2"},
    KeyRow{'z', A::kPa, 3, 0x6B, "PA3"},
    KeyRow{')', A::kSysReq, 0, 0xF0, "SysReq"},
    KeyRow{'%', A::kAttn, 0, 0x25, "Attn"},
    KeyRow{'&', A::kCursorSelect, 0, 0x7E, "Cursor Select"},
    KeyRow{'T', A::kTab, 0, 0, "Tab"},
    KeyRow{'B', A::kBacktab, 0, 0, "Backtab"},
    KeyRow{'0', A::kHome, 0, 0, "Home"},
    KeyRow{'N', A::kNewline, 0, 0, "Newline"},
    KeyRow{'U', A::kUp, 0, 0, "Cursor Up"},
    KeyRow{'V', A::kDown, 0, 0, "Cursor Down"},
    KeyRow{'L', A::kLeft, 0, 0, "Cursor Left"},
    KeyRow{'Z', A::kRight, 0, 0, "Cursor Right"},
    KeyRow{'<', A::kBackspace, 0, 0, "Backspace"},
    KeyRow{'D', A::kDelete, 0, 0, "Delete"},
    KeyRow{'F', A::kEraseEof, 0, 0, "Erase EOF"},
    KeyRow{'-', A::kEraseInput, 0, 0, "Erase Input"},
    KeyRow{'I', A::kInsert, 0, 0, "Insert"},
    KeyRow{'(', A::kDup, 0, 0, "Dup"},
    KeyRow{'*', A::kFieldMark, 0, 0, "Field Mark"},
    KeyRow{'R', A::kReset, 0, 0, "Reset"},
    KeyRow{'=', A::kAltCursor, 0, 0, "Alt Cursor"},
    KeyRow{'>', A::kDevCancel, 0, 0, "Dev Cancel"},
    KeyRow{':', A::kIdent, 0, 0, "Ident"},
    KeyRow{'P', A::kPrint, 0, 0, "Print"},
    KeyRow{';', A::kTest, 0, 0, "Test"},
};

}  // namespace

std::span<const KeyRow> KeyTable() { return kKeys; }

const KeyRow* FindKey(char mnemonic) {
  // The first match wins, so a second row with the same mnemonic would never be found.
  for (const KeyRow& row : kKeys)
    if (row.mnemonic == mnemonic) return &row;
  return nullptr;
}

// Relies on the order of KeyAction: the attention keys come first and kCursorSelect is the last of
// them. kPa (3) is within the limit of 6, kTab (7) is not; a new attention key has to go before
// kCursorSelect.
bool IsAttentionKey(KeyAction action) { return action <= KeyAction::kCursorSelect; }

}  // namespace cobbret
