// An editor model over an in-memory script list, a runner without a
// session library and a front end that records what the editor asks of it.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "editor.h"
#include "list_entry.h"

struct ShownMessage {
  std::string text;
  std::string caption;
  editor::Icon icon;
  editor::Buttons buttons;
};

class TestEditorFrontEnd : public editor::EditorFrontEnd {
 public:
  editor::Answer ShowMessage(const char* text, const char* caption, editor::Icon icon,
                             editor::Buttons buttons) override {
    messages.push_back({text, caption, icon, buttons});
    if (answers.empty()) return buttons == editor::Buttons::kOk ? editor::Answer::kOk : editor::Answer::kYes;
    editor::Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  void Beep() override { ++beeps; }
  void SetTitle(const char* text) override { title = text; }
  void EnableMenuItem(editor::EditorCommand command, bool enable) override { enabled[command] = enable; }
  void DrawMenuBar() override { ++menuBarDrawn; }
  bool HasClipboardText() override { return clipboard.has_value(); }
  std::optional<std::string> ClipboardText() override { return clipboard; }
  bool SetClipboardText(const std::string& text) override {
    if (clipboardFails) return false;
    clipboard = text;
    return true;
  }
  void PostSelectionChange() override { ++selectionChanges; }
  std::optional<std::string> ChooseFile(editor::FileDialogKind kind) override {
    dialogs.push_back(kind);
    if (chosen.empty()) return std::nullopt;
    auto c = chosen.front();
    chosen.pop_front();
    return c;
  }
  std::string MakeTempFile() override {
    if (tempDir.empty()) return "";
    std::string path = tempDir + "ed" + std::to_string(++temps) + ".tmp";
    std::ofstream(path, std::ios::binary).flush();
    return path;
  }
  bool CopyFileOnto(const std::string& from, const std::string& to) override {
    if (copyFails) return false;
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    out << in.rdbuf();
    return static_cast<bool>(out);
  }
  void PostRunBlock() override { ++runBlocks; }

  std::vector<ShownMessage> messages;
  std::deque<editor::Answer> answers;
  int beeps = 0;
  std::string title;
  std::map<editor::EditorCommand, bool> enabled;
  int menuBarDrawn = 0;
  std::optional<std::string> clipboard;
  bool clipboardFails = false;
  int selectionChanges = 0;
  std::vector<editor::FileDialogKind> dialogs;
  std::deque<std::optional<std::string>> chosen;
  std::string tempDir;
  int temps = 0;
  bool copyFails = false;
  int runBlocks = 0;
};

class EditorFixture : public testing::Test {
 protected:
  EditorFixture() : runner(runnerFe, nullptr), ed(list, fe, runner) {}

  // Fills the list with the lines (numbered from 1) and selects the given
  // 1-based line numbers.
  void SetLines(const std::vector<std::string>& lines, const std::vector<int>& selected = {}) {
    // Starts from an empty list, so a test can call this again with other lines.
    list.Clear();
    for (std::size_t i = 0; i < lines.size(); ++i)
      list.Append(editor::FormatEntry(static_cast<int>(i) + 1, lines[i]));
    // Select takes 0-based indexes: {3, 5} selects the entries at 2 and 4.
    for (int n : selected) list.Select(n - 1, true);
  }
  // "a", "b", ... as the lines 1 to n.
  void Letters(int n, const std::vector<int>& selected = {}) {
    std::vector<std::string> lines;
    // Three lines give "a", "b" and "c". Past 26 the characters are no longer letters.
    for (int i = 0; i < n; ++i) lines.push_back(std::string(1, static_cast<char>('a' + i)));
    SetLines(lines, selected);
  }
  // The selected line numbers (1-based).
  std::vector<int> SelectedLines() const {
    std::vector<int> s;
    for (int i : list.Selected()) s.push_back(i + 1);
    return s;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> t;
    for (const auto& e : list.Entries()) t.push_back(editor::LineTextOrEmpty(e));
    return t;
  }
  runner::ScriptRecord& Rec() { return *runner.pScriptRec(); }

  // A folder of this test's own: CTest runs tests side by side.
  static std::string TestDir() {
    std::string dir = testing::TempDir();
    // Adds a separator only if the base folder lacks one, since the test name is appended
    // directly.
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    // The current test info is null outside a running test, so call this from a test body or
    // SetUp. A parameterized test's name contains a slash, which gives nested folders, hence
    // create_directories below.
    dir += testing::UnitTest::GetInstance()->current_test_info()->name();
    // Removes what an earlier run left behind, and must come before the folder is created.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir + "/";
  }

 public:
  static void WriteFile(const std::string& path, const std::string& bytes) {
    // Binary mode keeps CR LF pairs as given, and opening replaces a file that already exists.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::string& path) {
    // Binary for the same reason as in WriteFile. A file that cannot be opened reads as an empty
    // string, so a test cannot tell it from an empty file here.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

 protected:
  // Members are built in the order of declaration. The runner takes runnerFe, and the editor takes
  // the list, fe and the runner, so runnerFe must stay before runner and ed must stay last.
  runner::NullFrontEnd runnerFe;
  runner::Runner runner;
  editor::MemoryScriptList list;
  TestEditorFrontEnd fe;
  editor::Editor ed;
};
