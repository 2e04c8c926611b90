// Drives the real editor window of a running drovik.exe: its two lists,
// its menu commands, and what it shows.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "drovik_driver.h"

namespace editor_test {

constexpr const char* kEditorTitle = "Korvane 3270 HLLAPI Command Editor";
constexpr int kScriptList = 81;
constexpr int kKeywordList = 80;

// The title the editor shows for a script name ("" for none).
std::string TitleFor(const std::string& name);

class Editor {
 public:
  explicit Editor(drovik_test::Drovik& d) : d_(d) {}

  // Chooses "&Editor!" in the main window and waits for the editor.
  bool Open();
  HWND Window() const { return ed_; }
  HWND Scripts() const { return GetDlgItem(ed_, kScriptList); }
  HWND Keywords() const { return GetDlgItem(ed_, kKeywordList); }
  std::vector<HWND> EditorWindows() const;

  std::vector<std::string> Entries() const;
  std::vector<std::string> KeywordItems() const;
  // Selects the 1-based line numbers (and only them), as clicks would.
  void Select(const std::vector<int>& lines) const;
  std::vector<int> SelectedLines() const;
  // Makes the keyword current and double-clicks it.
  bool DoubleClickKeyword(const std::string& keyword) const;
  // Selects the line alone and double-clicks it.
  void DoubleClickLine(int line) const;
  // Keys through the program's message loop to the control with the focus.
  void PostKey(HWND control, WPARAM key) const;

  void Command(int id) const { gui::PostCommand(ed_, id); }
  UINT MenuState(int command) const;
  bool Grayed(int command) const { return (MenuState(command) & MF_GRAYED) != 0; }
  // What opening the File (0) or Edit (1) popup tells the editor.
  void HighlightPopup(int index) const;
  bool Changed() const;
  int Focus() const;
  bool HasProgramIcon() const;
  void PaintNow() const;
  std::string Title() const { return gui::TextOf(ed_); }

  // Waits for the script list to hold exactly these entries.
  bool WaitEntries(const std::vector<std::string>& entries) const;
  bool WaitClosed() const;
  // Answers the next message box of the editor (captioned with the
  // editor's name) with button id and returns its text ("" when none came).
  std::string AnswerBox(int id) const;
  // Closes the editor; a question about changes is answered with answer.
  bool Close(int answer = IDNO) const;

  // Loads a file with File > Open.
  bool OpenFile(const std::string& path) const;

 private:
  drovik_test::Drovik& d_;
  HWND ed_ = nullptr;
};

// drovik.exe started in the test scripts' folder, with its editor open.
class EditorSession : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d.Start());
    ASSERT_TRUE(ed.Open());
  }

  drovik_test::Drovik d;
  Editor ed{d};
};

}  // namespace editor_test
