// Re-opening a script line as the editor does: find its keyword and
// argument text, read the arguments back into the command's dialog and
// press OK without changing a field.
#pragma once

#include <string>

#include "param_line.h"
#include "search_param_dialog.h"

// The line that OK builds after re-opening line unchanged; a failed check
// comes back as "failed at <field>".
std::string Reopened(const std::string& line);

// The argument text that the editor hands to a line's dialog, and the
// keyword it found.
struct LineArguments {
  std::string keyword;
  std::string arguments;
};
LineArguments ArgumentsOf(const std::string& line);

// Search fields of one form: its string, and the offset (34) or the row
// and column (35).
editor::SearchFields SearchFor(int form, std::string text, std::string a = "", std::string b = "");
