// The feeder program plays the emulator: records from a text file into
// vintrel.dll, then a dump owned by its own window.
#include <gtest/gtest.h>

#include "dump_check.h"
#include "gui_driver.h"
#include "save_dialog_driver.h"
#include "vintrel_library.h"

using namespace capture_win32;

namespace {

// TESSARIN_SOURCE_DIR is a string literal joined at compile time. Both tests put quotes around the
// result on the command line, so a source folder with blanks in its path still arrives as one
// argument.
const std::string kSample = TESSARIN_SOURCE_DIR "/tests/data/capture/sample_records.txt";

std::string Feeder() { return gui::ProgramDir() + "tracefeeder.exe"; }

}  // namespace

// The dialog belongs to another process here, so the feeder's id goes to each helper that would
// otherwise search this process.
TEST(Tracefeeder, DumpsTheRecordsOfAFile) {
  std::string path = TestFolder("feeder") + "sample.RAW";
  auto feeder = gui::Start(Feeder(), "\"" + kSample + "\"");
  ASSERT_NE(feeder, nullptr);
  HWND dialog = WaitForSaveDialog(feeder->Id());
  ASSERT_NE(dialog, nullptr);
  HWND owner = GetWindow(dialog, GW_OWNER);
  EXPECT_EQ(gui::TextOf(owner), "Trace Feeder") << "the dialog belongs to the caller's window";
  ASSERT_TRUE(AcceptSaveDialog(dialog, path, feeder->Id()));
  // Starts at a value that neither outcome uses, so a code that was never filled in cannot pass
  // for a result.
  DWORD code = 99;
  ASSERT_TRUE(feeder->WaitExit(gui::kDefaultTimeoutMs, &code)) << gui::DescribeWindows(feeder->Id());
  EXPECT_EQ(code, 1u);

  // Type 12 is left out; the type 0 record without data ends the dump.
  std::vector<DumpedRecord> expected = {
      {'R', 0, Hex("2D0000016B8000")}, {'S', 0, Hex("2D000001EB8000")}, {'R', 1, Hex("C1C2C3")},
      {'S', 1, Hex("0102")},           {'R', 2, Hex("FFFE")},           {'S', 2, Hex("00010203")},
  };
  // Read only after the feeder has exited, when its writing is over.
  Dump dump = ParseDump(gui::ReadWholeFile(path));
  EXPECT_TRUE(dump.wellFormed);
  EXPECT_EQ(dump.records, expected);
}

TEST(Tracefeeder, CancelExitsWithZeroAndABadFileWithTwo) {
  auto feeder = gui::Start(Feeder(), "\"" + kSample + "\"");
  ASSERT_NE(feeder, nullptr);
  HWND dialog = WaitForSaveDialog(feeder->Id());
  ASSERT_NE(dialog, nullptr);
  gui::PressButton(dialog, IDCANCEL);
  DWORD code = 99;
  ASSERT_TRUE(feeder->WaitExit(gui::kDefaultTimeoutMs, &code));
  EXPECT_EQ(code, 0u);

  // No dialog is answered here: the feeder must end by itself, and code still holds 0 from the
  // first run, so 2 can only come from this one.
  auto bad = gui::Start(Feeder(), "no-such-records.txt");
  ASSERT_NE(bad, nullptr);
  ASSERT_TRUE(bad->WaitExit(gui::kDefaultTimeoutMs, &code));
  EXPECT_EQ(code, 2u);
}
