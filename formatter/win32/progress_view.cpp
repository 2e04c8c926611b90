/*
 * Draws each line straight onto the window at a fixed place, outside WM_PAINT, so the text lasts
 * only until the window is repainted.
 */
#include "progress_view.h"

#include <cstdio>
#include <cstring>

namespace pellucor::win32 {
namespace {
constexpr int kX = 20;
constexpr int kDirectionY = 40;
constexpr int kTypeY = 60;
constexpr int kSizeY = 80;
}  // namespace

void ProgressView::Draw(int y, const char* text) {
  HDC dc = GetDC(window_);
  if (!dc) return;
  // Only the cells under the new text are painted over, so a shorter text leaves the tail of a
  // longer one.
  TextOutA(dc, kX, y, text, static_cast<int>(std::strlen(text)));
  ReleaseDC(window_, dc);
}

void ProgressView::OnRecord(char marker, std::uint8_t kind, std::uint16_t length) {
  char text[40];
  std::snprintf(text, sizeof text, " direction is %c", marker);
  Draw(kDirectionY, text);
  std::snprintf(text, sizeof text, " type is : %d", kind);
  Draw(kTypeY, text);
  // Unsigned, as the dump stores it; the trailing blanks wipe a longer value.
  std::snprintf(text, sizeof text, "  size is %u   ", static_cast<unsigned>(length));
  Draw(kSizeY, text);
}

void ProgressView::ShowFinished(bool ok) {
  // The type and size lines keep the last record's values.
  Draw(kDirectionY, ok ? " Trace formatting complete " : " Trace formatting failed ");
}

}  // namespace pellucor::win32
