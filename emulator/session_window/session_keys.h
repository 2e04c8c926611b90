// A key pressed in the session window, as the host gets it (the session
// library's keystroke notation) and as the runner records it (a character,
// or a key group and key code of the recorder's key table).
#pragma once

#include <optional>
#include <string>

#include "keystrokes.h"

namespace session_window {

// The escape character of the keystroke texts the window sends the host.
constexpr char kEscape = '@';

// What WM_REC_KEY carries for one key.
struct RecordedKey {
  char character = 0;  // the typed character, 0 for a special key
  unsigned group = 0;
  unsigned code = 0;
};

// The keystroke text for the host: a typed character as itself (the escape
// character twice), a special key as the escape character and its mnemonic.
std::string HostKeys(const cobbret::Key& key);

// The key as the runner records it; nothing for a special key that the
// recorder's table lacks.
std::optional<RecordedKey> RecordedFor(const cobbret::Key& key);

// The host's answer must be waited for after this key.
bool IsAttention(const cobbret::Key& key);

}  // namespace session_window
