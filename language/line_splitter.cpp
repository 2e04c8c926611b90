#include "line_splitter.h"

namespace runner {

SplitLine SplitScriptLine(const char* line) {
  SplitLine out;
  const char* p = line;
  while (*p == ' ') ++p;
  if (*p == '#') return out;

  for (;;) {
    std::size_t n = 0;
    while (n < kMaxTokenLength && p[n] != '\0' && p[n] != ' ' && p[n] != ':') {
      out.token[n] = LowerAscii(p[n]);
      ++n;
    }
    out.token[n] = '\0';
    p += n;
    // A token of 20 characters is taken as it is, whatever follows it.
    if (n < kMaxTokenLength && *p == ':') {
      ++p;
      if (*p == '\0') return out;
      while (*p == ' ') ++p;
      continue;
    }
    break;
  }
  out.hasCommand = out.token[0] != '\0';
  out.arguments = p;
  return out;
}

}  // namespace runner
