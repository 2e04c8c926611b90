// Keys and screen reads in s3270's action syntax.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "key_table.h"

namespace cobbret::s3270 {

// Actions that type text exactly as given (single-byte ANSI characters
// from 0x20 up): runs of plain characters in String("..."), a quote
// escaped inside it, and every backslash as Key(0x5c), since String's
// escapes would otherwise read it (and misread one before the closing
// quote). Nothing in the text can end an action or start another.
std::string TypeActions(std::string_view text);

// Text as a quoted action argument (Connect's host name); nothing when it
// holds a character that cannot be quoted (a quote, backslash or control
// character).
std::optional<std::string> QuotedArgument(std::string_view text);

// The action of a special key ("Enter()", "PF(3)"); empty for the keys
// that have no effect on a 3270 screen.
std::string KeyActionText(const KeyRow& key);

// A presentation space in the library's form (PresentationSpace::Text:
// attribute cells blank, or their attribute byte with withAttributes;
// nulls and non-display fields blank) from the data lines of
// ReadBuffer(Ascii). Nothing when the lines do not make rows x columns
// cells.
std::optional<std::string> ScreenFromBuffer(const std::vector<std::string>& lines, int rows, int columns,
                                            bool withAttributes);

// Cells of the screen from the data lines of Ascii() or Ascii1(), which
// show attribute cells, nulls and non-display fields as blanks. Nothing
// when the lines do not make that many cells.
std::optional<std::string> TextFromAscii(const std::vector<std::string>& lines, std::size_t cells);

}  // namespace cobbret::s3270
