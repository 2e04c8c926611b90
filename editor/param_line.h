// What the parameter dialogs share: the outcome of OK, the reading of their
// number fields and the bound that keeps a built line within the script's
// line limit.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace editor {

// The line text that an editor entry keeps beside its number and blank.
constexpr std::size_t kMaxLineText = 251;

// Fields that keep only their first characters.
constexpr std::size_t kLabelFieldSize = 10;
constexpr std::size_t kSessionFieldSize = 4;
// What a number field's reading looks at.
constexpr std::size_t kNumberFieldSize = 9;
// A signed 16-bit value's widest text, "-32768".
constexpr std::size_t kInt16FieldSize = 6;

// OK's outcome: the built line, or the control whose check failed (the
// dialog then beeps and gives that field the focus).
struct ParamLine {
  std::string line;
  int failedField = 0;
  bool Built() const { return failedField == 0; }
};

inline ParamLine FailedAt(int field) { return ParamLine{{}, field}; }

// The line as built, unless it is longer than the limit: then the check
// fails on the field whose text made it so.
ParamLine Finish(std::string line, int longField);

// The first max characters of a field's text.
inline std::string Kept(std::string_view text, std::size_t max) { return std::string(text.substr(0, max)); }

// A number field read the C way: its first 9 characters, white space, an
// optional sign and digits; anything else, or nothing, reads as 0. The
// value is taken as a signed 16-bit number.
std::int16_t ReadFieldNumber(std::string_view text);

// A field that must hold a signed 16-bit integer: blanks, an optional sign,
// digits and blanks, and a value from -32768 to 32767. False otherwise.
bool ReadInt16(std::string_view text, std::int16_t* value);

// Whether a text can stand between double quotes: the language has no
// escape, so a double quote inside would end it early.
inline bool Quotable(std::string_view text) { return text.find('"') == std::string_view::npos; }

// keyword "text": the text must be quotable and, unless emptyAllowed, not
// empty; field is the control that holds it.
ParamLine QuotedLine(unsigned keyword, const std::string& text, int field, bool emptyAllowed);

// A number as the dialogs write it into a field.
inline std::string NumberText(int value) { return std::to_string(value); }

// The room a text field has when the rest of its line takes used characters.
inline std::size_t RoomLeft(std::size_t used) { return used < kMaxLineText ? kMaxLineText - used : 0; }

// The room of a quoted text after the keyword: keyword "text".
std::size_t QuotedRoom(unsigned keyword);

// A text field and the most it may hold so that the longest line its
// dialog can build stays within the limit. Each dialog lists its fields'.
struct FieldLimit {
  int control;
  std::size_t limit;
};
using FieldLimits = std::vector<FieldLimit>;

// A radio button of a dialog with several forms, and the fields that it
// enables (0: no further field).
struct FormFields {
  int form;
  std::array<int, 3> enabled;
};

// Whether control is open under form; with no form chosen every field is.
template <std::size_t N>
bool FieldEnabled(const FormFields (&forms)[N], int form, int control) {
  for (const FormFields& f : forms)
    if (f.form == form) return std::find(f.enabled.begin(), f.enabled.end(), control) != f.enabled.end();
  return true;
}

}  // namespace editor
