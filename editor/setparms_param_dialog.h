// The setparms dialog's option text, kept in step with its check boxes: six
// exclusive pairs of option words, three exclusive wait words and the EOT=
// and ESC= settings of one character each.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "param_line.h"

namespace editor {

constexpr int kFirstSetparmsBox = 71;  // NOATTRB
constexpr int kLastPairedBox = 82;     // TRON
constexpr int kLastSetparmsBox = 85;   // NWAIT

// Removes the first occurrence of word that begins a word of the text
// (at its start or after a blank) together with everything up to and
// including the next blank; the blank in front of it stays.
void RemoveOptionWord(std::string& text, std::string_view word);

// Appends a blank and the word.
void AddOptionWord(std::string& text, std::string_view word);

// The option word of a box (its caption), or null for another control.
const char* SetparmsBoxWord(int box);

struct SetparmsState {
  std::string text;                     // field 70
  std::array<bool, 15> checked{};       // boxes 71 to 85
  bool eotEnabled = false;              // field 91
  int focus = 0;                        // a field to give the focus, 0: none

  bool Checked(int box) const { return checked[static_cast<std::size_t>(box - kFirstSetparmsBox)]; }
  void SetChecked(int box, bool on) { checked[static_cast<std::size_t>(box - kFirstSetparmsBox)] = on; }
};

// A click on box 71 to 85, which has already toggled its check.
void OnSetparmsBoxClicked(SetparmsState& s, int box);

// The text of field 91 (EOT=) or 92 (ESC=) is now value.
void OnSetparmsSettingChanged(SetparmsState& s, int field, std::string_view value);

// OK: setparms "text", the text as it stands.
ParamLine BuildSetparms(const std::string& text);

FieldLimits SetparmsFieldLimits();

}  // namespace editor
