/*
 * Turns one key into the forms its two receivers need: keystroke text for the host, and a
 * character or table entry for the runner. A key whose special pointer is null is a typed
 * character.
 */
#include "session_keys.h"

#include "recorder_keys.h"

namespace session_window {
namespace {

// The one key whose mnemonic differs: the recorder knows Backspace by a blank.
constexpr char kHostBackspace = '<';

}  // namespace

std::string HostKeys(const cobbret::Key& key) {
  // The braces build a two-character string: mnemonic 'E' gives "@E".
  if (key.special) return {kEscape, key.special->mnemonic};
  if (key.ch == kEscape) return {kEscape, kEscape};
  return std::string(1, key.ch);
}

std::optional<RecordedKey> RecordedFor(const cobbret::Key& key) {
  if (!key.special) return RecordedKey{key.ch, 0, 0};
  char mnemonic = key.special->mnemonic == kHostBackspace ? runner::kBackspaceMnemonic : key.special->mnemonic;
  RecordedKey recorded;
  if (!runner::FindRecordKeyByMnemonic(mnemonic, &recorded.group, &recorded.code)) return std::nullopt;
  return recorded;
}

bool IsAttention(const cobbret::Key& key) { return key.special && cobbret::IsAttentionKey(key.special->action); }

}  // namespace session_window
