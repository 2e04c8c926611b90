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

// Why the operator's key was refused, for the operator information area.
enum class InhibitReason : std::uint8_t {
  kNone,
  kProtected,  // typed into protected text ("wrong place")
  kNumeric,    // not a digit in a numeric field
  kOverflow,   // no room left in the field ("too much entered")
  kOther,      // refused, the reason not known
};

// How Copy String to Presentation Space went.
enum class CopyStatus : std::uint8_t { kOk, kTruncated, kInhibited };

class Terminal {
 public:
  // Acts on one key that stays local: typed characters, cursor movement,
  // editing and Reset. Attention keys are not handled here.
  KeyStatus Press(const Key& key);

  // Cursor to the first input field (the first cell when there is none).
  void Home();
  // Text written from pos on into the input field that holds pos, as far
  // as the field goes; the cursor stays where it is.
  CopyStatus CopyString(int pos, std::string_view text);

  PresentationSpace ps;
  KeyboardLock lock = KeyboardLock::kNone;
  bool insertMode = false;
  InhibitReason inhibit = InhibitReason::kNone;  // while lock is kOperatorError

 private:
  KeyStatus Type(char c);
  KeyStatus Refuse(InhibitReason reason);
  // Erases the character before the cursor, the rest of the field moving left.
  KeyStatus Backspace();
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
