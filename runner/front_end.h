// What the runner core needs from its front end: the map of everything it
// asks of the platform. The Win32 main window implements it with real
// windows and posted messages; tests and the native tools with plain code.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace runner {

struct ScriptRecord;

// Private messages of a run, posted to the main window.
enum RunMessage : unsigned {
  WM_RUN_STEP = 0x464,
  WM_RUN_END = 0x465,
  WM_RUN_FILE = 0x467,
  WM_RUN_BLOCK = 0x469,
};

// The Options menu's two check marks; both start checked.
enum class Option { kShowStatus, kRunIconized };

enum class BoxOwner { kMainWindow, kCommandLine, kNone };
enum class BoxIcon { kNone, kStop, kQuestion };
enum class BoxButtons { kOk, kYesNo };
enum class BoxAnswer { kOk, kYes, kNo };

class RunnerFrontEnd {
 public:
  virtual ~RunnerFrontEnd() = default;

  virtual BoxAnswer ShowMessage(BoxOwner owner, const char* text, const char* caption, BoxIcon icon,
                                BoxButtons buttons) = 0;

  virtual bool IsOptionChecked(Option option) = 0;
  virtual void SetOptionChecked(Option option, bool checked) = 0;

  // Posting to the main window.
  virtual void PostRunMessage(RunMessage message) = 0;
  virtual void PostClose() = 0;

  // The command line (row 8) and the history above it.
  virtual std::string CommandLineText() = 0;
  virtual void SetCommandLineText(const char* text) = 0;
  virtual void SetCommandLabel(const char* text) = 0;
  // Moves the command line's label and text into the history and leaves a
  // single space in the command line.
  virtual void ScrollHistory() = 0;
  // Posts an Enter (WM_CHAR 13) with lParam 1 to the command line, which
  // runs its text when the front end serves it.
  virtual void PostCommandLineEnter() = 0;
  virtual void EnableCommandLine(bool enable) = 0;
  virtual void FocusCommandLine() = 0;

  virtual void EnableCancel(bool enable) = 0;
  // Shows the counters' current values, or blank panels while "Show Status"
  // is unchecked.
  virtual void RepaintStatus() = 0;
  virtual void ShowPsWindow() = 0;

  virtual bool IsEditorOpen() = 0;
  // Sends WM_CLOSE to the editor; it may refuse and stay open.
  virtual void CloseEditor() = 0;

  // Takes every waiting message and dispatches it (between two run lines).
  virtual void PumpMessages() = 0;

  // The full path of a start-up script name, searched the way the platform
  // opens files; nothing when no such file exists.
  virtual std::optional<std::string> FindScriptFile(const char* name) = 0;

  // --- Keystroke recording ---------------------------------------------------
  virtual void SetMainTitle(const char* text) = 0;
  virtual void MinimizeMain() = 0;
  // Makes a new, empty file of a unique name with the prefix in the
  // system's folder for temporary files; its full path, or nothing when
  // none can be made.
  virtual std::optional<std::string> MakeTempFile(const char* prefix) = 0;
  // Opens the file for writing, writes each line followed by CR LF at its
  // end and closes it again; false when it cannot be opened (a file that
  // has gone is not made anew) or a write fails.
  virtual bool AppendLines(const std::string& path, std::span<const std::string> lines) = 0;
  // The editor's Save As chooser for scripts: on OK the record names the
  // chosen file and its fChanged is clear; false when cancelled.
  virtual bool ChooseSaveScript(ScriptRecord& record) = 0;
  // Before a recording is saved: when the editor holds unsaved lines, it
  // asks its question about them (Yes saves them, No lets them go). True
  // when the user chose Cancel there: the editor keeps its lines, name and
  // changes, and the recording is saved without becoming the current script.
  virtual bool EditorKeepsItsScript() = 0;
  // Creates target (replacing any file of that name) and copies source into
  // it: the bytes copied, or a negative number when the copy fails.
  virtual long CopyRecording(const std::string& source, const std::string& target) = 0;
  virtual void RemoveFile(const std::string& path) = 0;
};

// Harmless defaults: no boxes (answered with the first button), both
// options checked, nothing posted anywhere.
class NullFrontEnd : public RunnerFrontEnd {
 public:
  BoxAnswer ShowMessage(BoxOwner, const char*, const char*, BoxIcon, BoxButtons buttons) override {
    return buttons == BoxButtons::kYesNo ? BoxAnswer::kYes : BoxAnswer::kOk;
  }
  bool IsOptionChecked(Option option) override {
    return option == Option::kShowStatus ? showStatus_ : runIconized_;
  }
  void SetOptionChecked(Option option, bool checked) override {
    (option == Option::kShowStatus ? showStatus_ : runIconized_) = checked;
  }
  void PostRunMessage(RunMessage) override {}
  void PostClose() override {}
  std::string CommandLineText() override { return commandLine_; }
  void SetCommandLineText(const char* text) override { commandLine_ = text; }
  void SetCommandLabel(const char*) override {}
  void ScrollHistory() override { commandLine_ = " "; }
  void PostCommandLineEnter() override {}
  void EnableCommandLine(bool) override {}
  void FocusCommandLine() override {}
  void EnableCancel(bool) override {}
  void RepaintStatus() override {}
  void ShowPsWindow() override {}
  bool IsEditorOpen() override { return false; }
  void CloseEditor() override {}
  void PumpMessages() override {}
  std::optional<std::string> FindScriptFile(const char*) override { return std::nullopt; }
  void SetMainTitle(const char*) override {}
  void MinimizeMain() override {}
  std::optional<std::string> MakeTempFile(const char*) override { return std::nullopt; }
  bool AppendLines(const std::string&, std::span<const std::string>) override { return false; }
  bool ChooseSaveScript(ScriptRecord&) override { return false; }
  bool EditorKeepsItsScript() override { return false; }
  long CopyRecording(const std::string&, const std::string&) override { return -1; }
  void RemoveFile(const std::string&) override {}

 protected:
  std::string commandLine_;
  bool showStatus_ = true;
  bool runIconized_ = true;
};

}  // namespace runner
