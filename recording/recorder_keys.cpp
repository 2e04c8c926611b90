#include "recorder_keys.h"

#include "string_ids.h"

namespace runner {
namespace {

constexpr RecordKeyRow kEnd{'\0', 0, 0};

constexpr RecordKeyRow kNoKeys[] = {kEnd};

constexpr RecordKeyRow kFieldMarkKeys[] = {
    {'*', 0x9E, IDS_KEY_FIELD_MARK},
    kEnd,
};

constexpr RecordKeyRow kInsertKeys[] = {
    {'I', 0x03, IDS_KEY_INSERT},
    kEnd,
};

constexpr RecordKeyRow kResetKeys[] = {
    {'R', 0x06, IDS_KEY_RESET},
    kEnd,
};

constexpr RecordKeyRow kCursorKeys[] = {
    {'=', 0x0D, IDS_KEY_ALT_CURSOR}, {'B', 0x0A, IDS_KEY_BACKTAB},    {'V', 0x06, IDS_KEY_CRSR_DOWN},
    {'L', 0x00, IDS_KEY_CRSR_LEFT},  {'Z', 0x03, IDS_KEY_CRSR_RIGHT}, {'U', 0x05, IDS_KEY_CRSR_UP},
    {'0', 0x0C, IDS_KEY_HOME},       {'N', 0x0B, IDS_KEY_NEWLINE},    {'T', 0x09, IDS_KEY_TAB},
    {' ', 0x01, IDS_KEY_BACKSPACE},  kEnd,
};

constexpr RecordKeyRow kEditKeys[] = {
    {'D', 0x05, IDS_KEY_DELETE},     {'(', 0x07, IDS_KEY_DUP},
    {'F', 0x0E, IDS_KEY_ERASE_EOF},  {'-', 0x0F, IDS_KEY_ERASE_INPUT},
    kEnd,
};

constexpr RecordKeyRow kDeviceKeys[] = {
    {'>', 0x00, IDS_KEY_DEV_CANCEL}, {':', 0x02, IDS_KEY_IDENT},
    {'P', 0x01, IDS_KEY_PRINT},      {';', 0xFFFF, IDS_KEY_TEST},
    kEnd,
};

// For Enter, Clear, PA, PF and SysReq the code is the key's attention identifier.
constexpr RecordKeyRow kAttentionKeys[] = {
    {'%', 0x25, IDS_KEY_ATTN},   {'C', 0x6D, IDS_KEY_CLEAR},  {'&', 0x23, IDS_KEY_CRSR_SELECT},
    {'E', 0x7D, IDS_KEY_ENTER},  {'x', 0x6C, IDS_KEY_PA1},    {'y', 0x6E, IDS_KEY_PA2},
    {'z', 0x6B, IDS_KEY_PA3},    {'1', 0xF1, IDS_KEY_PF1},    {'2', 0xF2, IDS_KEY_PF2},
    {'3', 0xF3, IDS_KEY_PF3},    {'4', 0xF4, IDS_KEY_PF4},    {'5', 0xF5, IDS_KEY_PF5},
    {'6', 0xF6, IDS_KEY_PF6},    {'7', 0xF7, IDS_KEY_PF7},    {'8', 0xF8, IDS_KEY_PF8},
    {'9', 0xF9, IDS_KEY_PF9},    {'a', 0x7A, IDS_KEY_PF10},   {'b', 0x7B, IDS_KEY_PF11},
    {'c', 0x7C, IDS_KEY_PF12},   {'d', 0xC1, IDS_KEY_PF13},   {'e', 0xC2, IDS_KEY_PF14},
    {'f', 0xC3, IDS_KEY_PF15},   {'g', 0xC4, IDS_KEY_PF16},   {'h', 0xC5, IDS_KEY_PF17},
    {'i', 0xC6, IDS_KEY_PF18},   {'j', 0xC7, IDS_KEY_PF19},   {'k', 0xC8, IDS_KEY_PF20},
    {'l', 0xC9, IDS_KEY_PF21},   {'m', 0x4A, IDS_KEY_PF22},   {'n', 0x4B, IDS_KEY_PF23},
    {'o', 0x4C, IDS_KEY_PF24},   {')', 0xF0, IDS_KEY_SYSREQ}, kEnd,
};

constexpr const RecordKeyRow* kGroups[kKeyGroupCount] = {
    kNoKeys,        // 0
    kFieldMarkKeys, // 1
    kNoKeys,        // 2
    kNoKeys,        // 3
    kNoKeys,        // 4
    kInsertKeys,    // 5
    kResetKeys,     // 6
    kCursorKeys,    // 7
    kEditKeys,      // 8
    kDeviceKeys,    // 9
    kAttentionKeys, // 10
};

}  // namespace

const RecordKeyRow* KeyGroup(unsigned group) { return group < kKeyGroupCount ? kGroups[group] : nullptr; }

const RecordKeyRow* FindRecordKey(unsigned group, unsigned code) {
  const RecordKeyRow* row = KeyGroup(group);
  if (!row) return nullptr;
  for (; row->mnemonic; ++row)
    if (row->code == code) return row;
  return nullptr;
}

bool FindRecordKeyByMnemonic(char mnemonic, unsigned* group, unsigned* code) {
  if (!mnemonic) return false;
  for (unsigned g = 0; g < kKeyGroupCount; ++g)
    for (const RecordKeyRow* row = kGroups[g]; row->mnemonic; ++row)
      if (row->mnemonic == mnemonic) {
        *group = g;
        *code = row->code;
        return true;
      }
  return false;
}

}  // namespace runner
