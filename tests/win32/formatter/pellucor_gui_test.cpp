// pellucor.exe under Wine: the Open and Save dialogs, the formatted file
// (the native tool's golden output apart from the date line), names kept
// between runs, the replace prompt, cancelling, About and Exit.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <string>

#include "gui_driver.h"
#include "resources/pellucor/resource.h"
#include "tessarin_version.h"

namespace {

constexpr int kFilterCombo = 0x470;  // cmb1, the file type list

std::string Source(const std::string& rel) {
  // The source tree is on Wine's Z: drive.
  return "Z:" + std::string(TESSARIN_SOURCE_DIR) + "/" + rel;
}

std::string WithoutDate(const std::string& fmt) { return fmt.size() < 160 ? fmt : fmt.substr(0, 80) + fmt.substr(160); }

class PellucorGui : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = gui::FreshFolder("pellucor_gui");
    dump_ = dir_ + "trace.RAW";
    output_ = dir_ + "trace.FMT";
    golden_ = gui::ReadWholeFile(Source("tests/data/formatter/golden.FMT"));
    ASSERT_FALSE(golden_.empty());
    std::ofstream(dump_, std::ios::binary) << gui::ReadWholeFile(Source("tests/data/formatter/golden.RAW"));
    app_ = gui::Start(gui::ProgramDir() + "pellucor.exe", "");
    ASSERT_TRUE(app_);
    main_ = gui::WaitForWindow(app_->Id(), "PELLUCOR", " PELLUCOR - Trace File Formatter ");
    ASSERT_TRUE(main_);
  }

  void TearDown() override {
    if (app_ && app_->Running() && main_) {
      gui::PostCommand(main_, IDM_EXIT);
      DWORD code = 99;
      EXPECT_TRUE(app_->WaitExit(10000, &code));
      EXPECT_EQ(code, 0u);
    }
    app_.reset();
    DeleteFileA(dump_.c_str());
    DeleteFileA(output_.c_str());
    RemoveDirectoryA(dir_.c_str());
  }

  HWND Dialog(const char* title) { return gui::WaitForDialog(app_->Id(), title); }

  // The program is back in its message loop: a sent message is answered
  // only there once no dialog of it is open.
  void WaitIdle() {
    ASSERT_TRUE(gui::WaitUntil([&] { return gui::TopWindows(app_->Id(), "#32770").empty(); }));
    DWORD_PTR r = 0;
    ASSERT_TRUE(SendMessageTimeoutA(main_, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &r));
  }

  // The message box of the program that shows a text containing part.
  HWND WaitForBox(const std::string& part) {
    HWND box = nullptr;
    gui::WaitUntil([&] {
      for (HWND w : gui::TopWindows(app_->Id(), "#32770"))
        if (GetDlgItem(w, 0xFFFF) && gui::MessageBoxText(w).find(part) != std::string::npos) box = w;
      return box != nullptr;
    });
    return box;
  }

  std::string FilterShown(HWND dialog) {
    HWND combo = GetDlgItem(dialog, kFilterCombo);
    return combo ? gui::TextOf(combo) : "";
  }

  // Open and Save with the given names ("" keeps the name the dialog offers).
  void FormatThroughDialogs(const std::string& in, const std::string& out) {
    gui::PostCommand(main_, IDM_OPEN);
    HWND open = Dialog("Open");
    ASSERT_TRUE(open);
    EXPECT_EQ(FilterShown(open), " Unformatted (*.RAW) ");
    if (in.empty())
      gui::PressButton(open, IDOK);
    else
      ASSERT_TRUE(gui::AcceptFileDialog(open, in));
    HWND save = Dialog("Save As");
    ASSERT_TRUE(save);
    EXPECT_EQ(FilterShown(save), " Formatted   (*.FMT) ");
    if (out.empty())
      gui::PressButton(save, IDOK);
    else
      ASSERT_TRUE(gui::AcceptFileDialog(save, out));
  }

  std::string dir_, dump_, output_, golden_;
  std::unique_ptr<gui::Process> app_;
  HWND main_ = nullptr;
};

TEST_F(PellucorGui, OpenAndSaveWriteTheNativeToolsOutput) {
  FormatThroughDialogs(dump_, output_);
  WaitIdle();
  const std::string written = gui::ReadWholeFile(output_);
  EXPECT_EQ(written.size(), golden_.size());
  EXPECT_EQ(WithoutDate(written), WithoutDate(golden_));
  EXPECT_EQ(written.substr(80, 8), "\n Date: ");
}

TEST_F(PellucorGui, SecondRunOffersTheLastNamesAndAsksBeforeReplacing) {
  FormatThroughDialogs(dump_, output_);
  WaitIdle();
  std::ofstream(output_, std::ios::binary) << "old";

  FormatThroughDialogs("", "");
  // The replace question is a message box of its own beside the Save dialog.
  HWND box = WaitForBox("already exists");
  ASSERT_TRUE(box);
  gui::PressButton(box, IDYES);
  WaitIdle();
  EXPECT_EQ(WithoutDate(gui::ReadWholeFile(output_)), WithoutDate(golden_));
}

TEST_F(PellucorGui, TheDumpItselfIsNeverTheOutputWhateverItsName) {
  const std::string link = dir_ + "link.RAW";
  ASSERT_TRUE(CreateHardLinkA(link.c_str(), dump_.c_str(), nullptr));
  const std::string raw = gui::ReadWholeFile(dump_);
  for (const std::string& name : {dump_, link}) {
    FormatThroughDialogs(dump_, name);
    HWND replace = WaitForBox("already exists");
    ASSERT_TRUE(replace);
    gui::PressButton(replace, IDYES);
    HWND refusal = WaitForBox("The output file is the dump file itself.");
    ASSERT_TRUE(refusal) << name;
    gui::PressButton(refusal, IDOK);
    WaitIdle();
    EXPECT_EQ(gui::ReadWholeFile(dump_), raw) << name;
  }
  DeleteFileA(link.c_str());
}

TEST_F(PellucorGui, CancelInEitherDialogWritesNothing) {
  gui::PostCommand(main_, IDM_OPEN);
  HWND open = Dialog("Open");
  ASSERT_TRUE(open);
  gui::PressButton(open, IDCANCEL);
  WaitIdle();  // no Save dialog followed

  gui::PostCommand(main_, IDM_OPEN);
  open = Dialog("Open");
  ASSERT_TRUE(open);
  ASSERT_TRUE(gui::AcceptFileDialog(open, dump_));
  HWND save = Dialog("Save As");
  ASSERT_TRUE(save);
  gui::PressButton(save, IDCANCEL);
  WaitIdle();
  EXPECT_FALSE(gui::FileExists(output_));
}

TEST_F(PellucorGui, AboutBoxNamesTheProgramAndItsReleaseAndClosesWithOk) {
  gui::PostCommand(main_, IDM_ABOUT);
  HWND about = Dialog(nullptr);
  ASSERT_TRUE(about);
  EXPECT_TRUE(gui::ChildByClass(about, "Static", "Quorvel Trace file Formatter"));
  EXPECT_TRUE(gui::ChildByClass(about, "Static", "PELLUCOR"));
  // The notice line names the release.
  EXPECT_TRUE(gui::ChildByClass(about, "Static", TESSARIN_RELEASE));
  gui::PressButton(about, IDOK);
  WaitIdle();
}

}  // namespace
