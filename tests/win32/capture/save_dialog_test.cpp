// STARTTRACEDUMP with the real Save As dialog, driven from the main thread
// while the call runs on a worker thread.
#include <gtest/gtest.h>

#include "dump_check.h"
#include "gui_driver.h"
#include "save_dialog_driver.h"
#include "vintrel_library.h"

using namespace capture_win32;

namespace {

class SaveDialog : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(lib.Loaded()); }

  // Queues one record of each kind and direction, and one the dump leaves out.
  std::vector<DumpedRecord> FeedSample() {
    lib.Feed(1, Hex("2D00000100"));
    lib.Feed(12, Hex("EE"));
    lib.Feed(8, Hex("C1C2"));
    lib.Feed(9, Hex("00"));
    return {{'R', 0, Hex("2D00000100")}, {'S', 1, Hex("C1C2")}, {'R', 2, Hex("00")}};
  }

  VintrelLibrary lib;
};

}  // namespace

// The dialog starts with an empty name and the library's filter, adds no
// extension, and the chosen file holds the queue's dump stamped with the time.
TEST_F(SaveDialog, AcceptedNameGetsTheDumpAsTyped) {
  std::vector<DumpedRecord> expected = FeedSample();
  std::string path = TestFolder("accept") + "trace";
  const std::uint32_t before = TicksNow();
  DumpCall call(lib.startTraceDump, nullptr);
  HWND dialog = WaitForSaveDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(FileNameField(dialog), "");
  int selected = -1;
  EXPECT_EQ(FileTypes(dialog, &selected), (std::vector<std::string>{" Dump Files (*.RAW) ", " All Files (*.*) "}));
  EXPECT_EQ(selected, 0);
  ASSERT_TRUE(AcceptSaveDialog(dialog, path));
  ASSERT_EQ(call.Result(), 1);

  EXPECT_FALSE(gui::FileExists(path + ".RAW"));
  Dump dump = ParseDump(gui::ReadWholeFile(path));
  EXPECT_TRUE(dump.wellFormed);
  EXPECT_EQ(dump.records, expected);
  for (std::uint32_t tick : dump.ticks) {
    EXPECT_GE(tick + 1, before) << "stamped at the time of day";
    EXPECT_LE(tick, TicksNow() + 1);
  }
}

// The queue is read once the dialog has closed, so records captured while it
// is open are in the dump; the next dialog starts empty again.
TEST_F(SaveDialog, RecordsCapturedWhileTheDialogIsOpenAreDumped) {
  std::vector<DumpedRecord> expected = FeedSample();
  std::string folder = TestFolder("during");
  {
    DumpCall call(lib.startTraceDump, nullptr);
    HWND dialog = WaitForSaveDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(AcceptSaveDialog(dialog, folder + "first.RAW"));
    ASSERT_EQ(call.Result(), 1);
  }
  DumpCall call(lib.startTraceDump, nullptr);
  HWND dialog = WaitForSaveDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(FileNameField(dialog), "") << "no name is carried over";
  lib.Feed(4, Hex("0102"));
  expected.push_back({'S', 0, Hex("0102")});
  ASSERT_TRUE(AcceptSaveDialog(dialog, folder + "second.RAW"));
  ASSERT_EQ(call.Result(), 1);
  EXPECT_EQ(ParseDump(gui::ReadWholeFile(folder + "second.RAW")).records, expected);
  EXPECT_EQ(ParseDump(gui::ReadWholeFile(folder + "first.RAW")).records.size(), expected.size() - 1);
}

TEST_F(SaveDialog, CancelReturnsZeroAndWritesNothing) {
  FeedSample();
  std::string path = TestFolder("cancel") + "never.RAW";
  DumpCall call(lib.startTraceDump, nullptr);
  HWND dialog = WaitForSaveDialog();
  ASSERT_NE(dialog, nullptr);
  SendMessageA(FileNameEdit(dialog), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
  gui::PressButton(dialog, IDCANCEL);
  EXPECT_EQ(call.Result(), 0);
  EXPECT_FALSE(gui::FileExists(path));
}

// The first filter entry lists the folder's dump files and nothing else:
// the stored patterns keep blanks around them, which the dialog must not see.
TEST_F(SaveDialog, ListsTheDumpFilesOfTheFolder) {
  std::string folder = TestFolder("list");
  for (const char* name : {"ONE.RAW", "other.txt"}) {
    HANDLE f = CreateFileA((folder + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(f, INVALID_HANDLE_VALUE);
    CloseHandle(f);
  }
  char previous[MAX_PATH];
  GetCurrentDirectoryA(sizeof previous, previous);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
  DumpCall call(lib.startTraceDump, nullptr);
  HWND dialog = WaitForSaveDialog();
  SetCurrentDirectoryA(previous);
  ASSERT_NE(dialog, nullptr);
  std::vector<std::string> listed;
  gui::WaitUntil([&] { return !(listed = ListedFiles(dialog)).empty(); }, 5000);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].substr(0, 3), "ONE") << listed[0];
  gui::PressButton(dialog, IDCANCEL);
  EXPECT_EQ(call.Result(), 0);
}

// An existing file is replaced only after the user agrees; "No" returns to
// the dialog with the file untouched.
TEST_F(SaveDialog, ReplacingAnExistingFileAsksFirst) {
  std::vector<DumpedRecord> expected = FeedSample();
  std::string path = TestFolder("replace") + "old.RAW";
  const std::string old(3000, 'x');
  {
    HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(f, old.data(), static_cast<DWORD>(old.size()), &written, nullptr);
    CloseHandle(f);
  }
  DumpCall call(lib.startTraceDump, nullptr);
  HWND dialog = WaitForSaveDialog();
  ASSERT_NE(dialog, nullptr);
  for (int answer : {IDNO, IDYES}) {
    ASSERT_TRUE(AcceptSaveDialog(dialog, path));
    HWND box = WaitForBoxOver(dialog);
    ASSERT_NE(box, nullptr) << "no question for answer " << answer;
    EXPECT_NE(gui::MessageBoxText(box).find("already exists"), std::string::npos);
    gui::PressButton(box, answer);
    ASSERT_TRUE(gui::WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }));
    if (answer == IDNO) {
      EXPECT_FALSE(call.Finished());
      EXPECT_EQ(gui::ReadWholeFile(path), old);
    }
  }
  ASSERT_EQ(call.Result(), 1);
  Dump dump = ParseDump(gui::ReadWholeFile(path));
  EXPECT_TRUE(dump.wellFormed) << "nothing of the old contents is left";
  EXPECT_EQ(dump.records, expected);
}

// The dialog starts in the current directory, so a bare name lands there.
TEST_F(SaveDialog, ABareNameIsSavedInTheCurrentDirectory) {
  FeedSample();
  std::string folder = TestFolder("bare");
  char previous[MAX_PATH];
  GetCurrentDirectoryA(sizeof previous, previous);
  ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str()));
  DumpCall call(lib.startTraceDump, nullptr);
  HWND dialog = WaitForSaveDialog();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(AcceptSaveDialog(dialog, "bare"));
  EXPECT_EQ(call.Result(), 1);
  SetCurrentDirectoryA(previous);
  EXPECT_TRUE(ParseDump(gui::ReadWholeFile(folder + "bare")).wellFormed);
}
