// The progress lines on the main window: direction, type and size of the
// record being read, then the final line.
#pragma once
#include <windows.h>

#include "format_trace.h"

namespace pellucor::win32 {

class ProgressView : public FormatProgress {
 public:
  explicit ProgressView(HWND window) : window_(window) {}
  void OnRecord(char marker, std::uint8_t kind, std::uint16_t length) override;
  // " Trace formatting complete " or " Trace formatting failed " over the direction line.
  void ShowFinished(bool ok);

 private:
  void Draw(int y, const char* text);

  HWND window_;
};

}  // namespace pellucor::win32
