/*
 * Carries out the local keys on the presentation space: Press checks the keyboard lock, then
 * types, edits or moves the cursor. A key that cannot be obeyed there ends in Refuse, which sets
 * the operator error lock, and Press then takes nothing but Reset. Edits stay within the field
 * around the cursor, whose limits come from its attribute cell. CopyString keeps to the same
 * limits but reports a failure without locking the keyboard.
 */
#include "terminal.h"

#include <cctype>

namespace cobbret {
namespace {

// What the Dup and Field Mark keys leave in a field.
constexpr char kDupChar = '*';
constexpr char kFieldMarkChar = ';';

bool NumericAllowed(char c) { return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-'; }

}  // namespace

KeyStatus Terminal::Press(const Key& key) {
  // Tested before Reset, so not even Reset ends the wait for the host.
  if (lock == KeyboardLock::kWaiting) return KeyStatus::kBusy;
  if (key.special && key.special->action == KeyAction::kReset) {
    lock = KeyboardLock::kNone;
    inhibit = InhibitReason::kNone;
    insertMode = false;
    return KeyStatus::kOk;
  }
  if (lock == KeyboardLock::kOperatorError) return KeyStatus::kInhibited;
  if (!key.special) return Type(key.ch);

  switch (key.special->action) {
    case KeyAction::kTab: Tab(); break;
    case KeyAction::kBacktab: Backtab(); break;
    case KeyAction::kHome: Home(); break;
    case KeyAction::kNewline: Newline(); break;
    case KeyAction::kUp: ps.cursor = PresentationSpace::Wrap(ps.cursor - kColumns); break;
    case KeyAction::kDown: ps.cursor = PresentationSpace::Wrap(ps.cursor + kColumns); break;
    case KeyAction::kLeft: ps.cursor = PresentationSpace::Wrap(ps.cursor - 1); break;
    case KeyAction::kBackspace: return Backspace();
    case KeyAction::kRight: ps.cursor = PresentationSpace::Wrap(ps.cursor + 1); break;
    case KeyAction::kDelete: return Delete();
    case KeyAction::kEraseEof: return EraseEof();
    case KeyAction::kEraseInput: EraseInput(); break;
    case KeyAction::kInsert: insertMode = !insertMode; break;
    case KeyAction::kDup: {
      KeyStatus typed = Type(kDupChar);
      // A refused Dup leaves the cursor at the place of the error.
      if (typed == KeyStatus::kOk) Tab();
      return typed;
    }
    case KeyAction::kFieldMark: return Type(kFieldMarkChar);
    default: break;  // keys without an effect on the screen
  }
  return KeyStatus::kOk;
}

KeyStatus Terminal::Refuse(InhibitReason reason) {
  lock = KeyboardLock::kOperatorError;
  inhibit = reason;
  return KeyStatus::kInhibited;
}

// The attribute cell comes right before its field, so an attribute at 10 and a length of 5 give
// 15. Wrap covers a field that runs past the end of the screen.
int Terminal::FieldLast(int pos) const {
  if (!ps.Formatted()) return kScreenSize - 1;
  int fa = ps.FieldOf(pos);
  return PresentationSpace::Wrap(fa + ps.FieldLength(fa));
}

void Terminal::MarkModified(int pos) {
  // A negative fa means that no attribute cell governs pos, so there is nothing to mark.
  int fa = ps.FieldOf(pos);
  if (fa >= 0) ps[fa].attribute |= attr::kModified;
}

KeyStatus Terminal::Type(char c) {
  int pos = ps.cursor;
  if (!ps.IsInput(pos)) return Refuse(InhibitReason::kProtected);
  int fa = ps.FieldOf(pos);
  // The Dup key's character has to pass in numeric fields too; the one from Field Mark has no such
  // exemption and is refused there.
  if (fa >= 0 && (ps[fa].attribute & attr::kNumeric) && !NumericAllowed(c) && c != kDupChar)
    return Refuse(InhibitReason::kNumeric);
  if (insertMode) {
    int last = FieldLast(pos);
    // Only a null cell counts as room; a blank in the last cell is a character and refuses the key
    // as well.
    if (ps[last].ch) return Refuse(InhibitReason::kOverflow);  // no room to shift the field right
    for (int p = last; p != pos; p = PresentationSpace::Wrap(p - 1)) ps[p].ch = ps[p - 1].ch;
  }
  ps[pos].ch = c;
  MarkModified(pos);
  ps.cursor = PresentationSpace::Wrap(pos + 1);
  // At the end of a field the cursor skips to the next input field when
  // the field behind is an autoskip one (protected and numeric); else it
  // stays on that field's attribute, where the next key is refused.
  if (ps[ps.cursor].isAttribute && (ps[ps.cursor].attribute & attr::kAutoskip) == attr::kAutoskip) {
    int next = ps.NextInputField(ps.cursor);
    if (next >= 0) ps.cursor = next;
  }
  return KeyStatus::kOk;
}

KeyStatus Terminal::Backspace() {
  int pos = ps.cursor;
  // At a field's first character there is nothing of the field before it.
  if (ps.Formatted() && ps.IsInput(pos) && pos == ps.FieldFirst(ps.FieldOf(pos))) return KeyStatus::kOk;
  // Testing the cell to the left, not the cursor's own, lets the key work from the attribute
  // behind a field that was just filled.
  if (!ps.IsInput(PresentationSpace::Wrap(pos - 1))) return Refuse(InhibitReason::kProtected);
  ps.cursor = PresentationSpace::Wrap(pos - 1);
  // Delete acts at the cursor, which is why the cursor moves first.
  return Delete();
}

KeyStatus Terminal::Delete() {
  int pos = ps.cursor;
  if (!ps.IsInput(pos)) return Refuse(InhibitReason::kProtected);
  int last = FieldLast(pos);
  for (int p = pos; p != last; p = PresentationSpace::Wrap(p + 1)) ps[p].ch = ps[p + 1].ch;
  ps[last].ch = 0;
  MarkModified(pos);
  return KeyStatus::kOk;
}

KeyStatus Terminal::EraseEof() {
  int pos = ps.cursor;
  if (!ps.IsInput(pos)) return Refuse(InhibitReason::kProtected);
  int last = FieldLast(pos);
  for (int p = pos;; p = PresentationSpace::Wrap(p + 1)) {
    ps[p].ch = 0;
    // Compared after the clearing, so the last cell is erased too, even when the cursor starts on
    // it.
    if (p == last) break;
  }
  MarkModified(pos);
  return KeyStatus::kOk;
}

void Terminal::EraseInput() {
  if (!ps.Formatted()) {
    ps.Clear();
    return;
  }
  for (int p = 0; p < kScreenSize; ++p) {
    Cell& cell = ps[p];
    if (cell.isAttribute && !(cell.attribute & attr::kProtected)) {
      // Unlike typing or Delete, this turns the modified flag off. Protected fields keep both
      // their text and their flag.
      cell.attribute &= static_cast<std::uint8_t>(~attr::kModified);
      ps.SetFieldText(p, "");
    }
  }
  Home();
}

CopyStatus Terminal::CopyString(int pos, std::string_view text) {
  if (lock != KeyboardLock::kNone || !ps.IsInput(pos)) return CopyStatus::kInhibited;
  int last = FieldLast(pos);
  std::size_t i = 0;
  for (int p = pos; i < text.size(); p = PresentationSpace::Wrap(p + 1)) {
    ps[p].ch = text[i++];
    if (p == last) break;
  }
  MarkModified(pos);
  // Ten characters sent where six cells remain stop with i at 6 and give kTruncated; exactly six
  // give kOk.
  return i < text.size() ? CopyStatus::kTruncated : CopyStatus::kOk;
}

void Terminal::Home() {
  int first = ps.NextInputField(kScreenSize - 1);
  ps.cursor = first >= 0 ? first : 0;
}

void Terminal::Tab() {
  int next = ps.NextInputField(ps.cursor);
  ps.cursor = next >= 0 ? next : 0;
}

void Terminal::Backtab() {
  int pos = ps.cursor;
  // Inside a field the first press goes back to its first character; only a press made there moves
  // on to the field before.
  if (ps.IsInput(pos) && ps.Formatted()) {
    int first = ps.FieldFirst(ps.FieldOf(pos));
    if (pos != first) {
      ps.cursor = first;
      return;
    }
  }
  int previous = ps.PreviousInputField(pos);
  ps.cursor = previous >= 0 ? previous : 0;
}

void Terminal::Newline() {
  // The bottom row leads back to the top: on 24 rows of 80, cursor 1900 is in row 23, and 24 % 24
  // * 80 gives 0.
  int nextRow = (ps.cursor / kColumns + 1) % kRows * kColumns;
  if (!ps.Formatted()) {
    ps.cursor = nextRow;
    return;
  }
  int next = ps.NextInputField(nextRow - 1);
  ps.cursor = next >= 0 ? next : 0;
}

}  // namespace cobbret
