#include "render_context.h"

namespace pellucor {

void RenderContext::WriteLine() {
  // The text is already followed by blanks; CR LF replace whatever lies past 78.
  line_[kLineText] = '\r';
  line_[kLineText + 1] = '\n';
  out_.CommitLine(kLineBytes);
  line_ = out_.LineSpace();
  size_ = 0;
}

void RenderContext::AppendTimeStamp(const TraceRecord& rec) {
  char stamp[24];
  int n = FormatTimeStamp(time_.Stamp(rec.tickLow, rec.tickHigh), stamp);
  Append({stamp, static_cast<std::size_t>(n)});
}

}  // namespace pellucor
