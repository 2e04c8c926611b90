// Each program and DLL carries the release in its VERSIONINFO: the fixed
// numbers and the texts that Explorer's Details tab shows.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "gui_driver.h"
#include "tessarin_version.h"

namespace {

// Reads the version resource of each listed file next to the test program and compares it with the
// release macros and the file's row in the table. The fixed numbers are checked first, then the
// texts, which Text looks up in the same loaded block.
struct Shipped {
  const char* file;
  const char* description;
  DWORD type;
};

const Shipped kShipped[] = {
    {"drovik.exe", "Drovik command script runner and editor", VFT_APP},
    {"cobbret.dll", "Cobbret HLLAPI session library", VFT_DLL},
    {"vintrel.dll", "Vintrel trace capture library", VFT_DLL},
    {"pellucor.exe", "Pellucor trace file formatter", VFT_APP},
    {"session_window.exe", "Host session window over the session library", VFT_APP},
    {"tracefeeder.exe", "Trace feeder for the capture library", VFT_APP},
    {"drovik_history.exe", "History reader of a running drovik.exe", VFT_APP},
};

std::string Text(std::vector<char>& info, const std::string& name) {
  char* value = nullptr;
  UINT size = 0;
  const std::string key = "\\StringFileInfo\\040904E4\\" + name;
  if (!VerQueryValueA(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &size) || !value) return "<none>";
  return std::string(value);
}

TEST(VersionInfo, EveryProgramAndLibraryCarriesTheRelease) {
  const DWORD numbers[] = {TESSARIN_VERSION_NUMBERS};
  // MAKELONG takes the low word first, so the major number lands in the upper half: 1, 2, 3, 4
  // gives high 0x00010002 and low 0x00030004.
  const DWORD high = MAKELONG(numbers[1], numbers[0]), low = MAKELONG(numbers[3], numbers[2]);
  for (const Shipped& s : kShipped) {
    SCOPED_TRACE(s.file);
    const std::string path = gui::ProgramDir() + s.file;
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    // A failed ASSERT ends the whole test, leaving later files unchecked; the EXPECTs below report
    // and go on.
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoA(path.c_str(), 0, size, info.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT fixedSize = 0;
    // The root block "\" yields a pointer into info, valid only while that vector lives.
    ASSERT_TRUE(VerQueryValueA(info.data(), "\\", reinterpret_cast<void**>(&fixed), &fixedSize));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, high);
    EXPECT_EQ(fixed->dwFileVersionLS, low);
    EXPECT_EQ(fixed->dwProductVersionMS, high);
    EXPECT_EQ(fixed->dwProductVersionLS, low);
    EXPECT_EQ(fixed->dwFileType, s.type);

    EXPECT_EQ(Text(info, "FileVersion"), TESSARIN_VERSION);
    EXPECT_EQ(Text(info, "ProductVersion"), TESSARIN_VERSION);
    EXPECT_EQ(Text(info, "ProductName"), TESSARIN_PRODUCT);
    EXPECT_EQ(Text(info, "FileDescription"), s.description);
    EXPECT_EQ(Text(info, "OriginalFilename"), s.file);
  }
}

}  // namespace
