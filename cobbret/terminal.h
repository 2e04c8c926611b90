// The operator's side of a 3270 display: the keyboard acting on a
// presentation space, with insert mode and the keyboard lock.
#pragma once

#include <cstdint>

#include "keystrokes.h"
#include "presentation_space.h"

namespace cobbret {

enum class KeyboardLock : std::uint8_t {
  kNone,
  kWaiting,        // an attention key went to the host, which has not answered
  kOperatorError,  // a key was refused (protected or numeric field, full field); Reset clears it
};

enum class KeyStatus : std::uint8_t { kOk, kBusy, kInhibited };

class Terminal {
 public:
  // Acts on one key that stays local: typed characters, cursor movement,
  // editing and Reset. Attention keys are not handled here.
  KeyStatus Press(const Key& key);

  // Cursor to the first input field (the first cell when there is none).
  void Home();

  PresentationSpace ps;
  KeyboardLock lock = KeyboardLock::kNone;
  bool insertMode = false;

 private:
  KeyStatus Type(char c);
  KeyStatus Refuse();
  KeyStatus Delete();
  KeyStatus EraseEof();
  void EraseInput();
  void Tab();
  void Backtab();
  void Newline();
  void MarkModified(int pos);
  // The last cell of the field that holds pos (the screen's last cell when unformatted).
  int FieldLast(int pos) const;
};

}  // namespace cobbret
