// The fonts that Windows and a default Wine prefix have and every window
// uses: Marlett draws the caption buttons (without it they read "0 1 r"),
// Tahoma and MS Sans Serif the dialogs and menus.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>

namespace {

int CALLBACK NoteFamily(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

// A family of that name is installed (a substitute does not count).
bool IsInstalled(const char* family) {
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  std::strncpy(wanted.lfFaceName, family, LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, &wanted, NoteFamily, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

TEST(WinePrefix, HasTheFontsOfCaptionsAndDialogs) {
  for (const char* family : {"Marlett", "Tahoma", "MS Sans Serif"}) EXPECT_TRUE(IsInstalled(family)) << family;
}

}  // namespace
