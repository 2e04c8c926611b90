// Script lines as clipboard text: each line followed by CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace editor {

std::string JoinClipboardLines(const std::vector<std::string>& lines);

// A line ends at a CR (with the LF after it) or at the end of the text; a
// lone LF stays inside its line; a final CR LF gives no extra line; the
// text ends at its first NUL.
std::vector<std::string> SplitClipboardText(std::string_view text);

}  // namespace editor
