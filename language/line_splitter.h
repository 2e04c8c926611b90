// Splitting a script line into its keyword token and its arguments.
#pragma once

#include <cstddef>

namespace runner {

constexpr std::size_t kMaxTokenLength = 20;

struct SplitLine {
  bool hasCommand = false;               // false: empty, comment or label only
  char token[kMaxTokenLength + 1] = "";  // the keyword token, lower-cased
  const char* arguments = "";            // from the character that ended the token
};

// Leading spaces are skipped (a tab is an ordinary character); a line that
// then starts with '#' is a comment; tokens ended by a colon are label
// prefixes and are skipped; a token is at most 20 characters.
SplitLine SplitScriptLine(const char* line);

// ASCII lower-casing; characters above 127 stay as they are.
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace runner
