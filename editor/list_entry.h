// A script line as an entry of the editor's script list: its number, a
// blank, then its text ("%-3d %s"), and the text taken back from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace editor {

// The entry of line number (1-based) with that text. A text longer than
// the line limit is cut to it, so every line fits a run slot.
std::string FormatEntry(int number, std::string_view text);

// The line text of an entry: the number and all white space after it are
// skipped and the rest is the text, so leading blanks of a line are never
// kept. Nothing when the entry holds no number or nothing after it.
std::optional<std::string> LineText(std::string_view entry);

// The line text, or an empty text for an entry without one.
inline std::string LineTextOrEmpty(std::string_view entry) { return LineText(entry).value_or(std::string()); }

// A line cut to the line limit.
std::string_view FitLine(std::string_view text);

}  // namespace editor
