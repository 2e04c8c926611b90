// The keyword of an existing script line and the argument text that its
// parameter dialog reads back, for re-opening the line in the editor.
#pragma once

#include <string>

namespace editor {

struct LineKeyword {
  std::string keyword;    // looked up as a prefix of the keyword list's items
  std::string arguments;  // from the character that ended the keyword
};

// A comment's keyword is "comment" and its arguments follow the "#"; a line
// without a keyword (a label line) is "label" with the whole text as
// arguments; otherwise the keyword token as the runner reads it, label
// prefixes skipped.
LineKeyword KeywordOfLine(const std::string& text);

}  // namespace editor
