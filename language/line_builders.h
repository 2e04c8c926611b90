// One builder for each form of script line that is written rather than
// typed: the parameter dialogs of the editor and the keystroke recorder
// build their lines here, so a form is spelled once, as the reader takes
// it back. The parts come checked (a quoted text holds no double quote, a
// label is a name); bounding the whole line is the caller's.
#pragma once

#include <string>
#include <string_view>

#include "argument_parsers.h"

namespace runner {

// keyword "text": connect, sendkey, display, setparms, search.
std::string QuotedLine(unsigned keyword, std::string_view text);

// sendkey "keys"
std::string SendKeyLine(std::string_view keys);

// wait
std::string WaitLine();

// goto label
std::string GotoLine(std::string_view label);

// if ret|ctr op value goto label
std::string IfLine(bool ctr, char op, int value, std::string_view label);

// name:
std::string LabelLine(std::string_view name);

// # text
std::string CommentLine(std::string_view text);

// setctr value
std::string SetCtrLine(int value);

// setcols columns
std::string SetColsLine(int columns);

// display ctr ret, display ps or display "text".
std::string DisplayLine(DisplayKind kind, std::string_view text);

// search "text" at offset N, or at cursor position R, C
std::string SearchAtOffsetLine(std::string_view text, int offset);
std::string SearchAtCursorLine(std::string_view text, int row, int column);

// copystrg N chars at offset O, or at cursor position R,C
std::string CopyStringAtOffsetLine(int count, int offset);
std::string CopyStringAtCursorLine(int count, int row, int column);

}  // namespace runner
