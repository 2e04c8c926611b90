// The runner core's front end on real windows: message boxes, the Options
// menu, messages posted to the main window and the command line.
#pragma once

#include "front_end.h"

namespace drovik {

class Win32FrontEnd : public runner::RunnerFrontEnd {
 public:
  runner::BoxAnswer ShowMessage(runner::BoxOwner owner, const char* text, const char* caption,
                                runner::BoxIcon icon, runner::BoxButtons buttons) override;
  bool IsOptionChecked(runner::Option option) override;
  void SetOptionChecked(runner::Option option, bool checked) override;
  void PostRunMessage(runner::RunMessage message) override;
  void PostClose() override;
  std::string CommandLineText() override;
  void SetCommandLineText(const char* text) override;
  void SetCommandLabel(const char* text) override;
  void ScrollHistory() override;
  void PostCommandLineEnter() override;
  void EnableCommandLine(bool enable) override;
  void FocusCommandLine() override;
  void EnableCancel(bool enable) override;
  void RepaintStatus() override;
  void ShowPsWindow() override;
  bool IsEditorOpen() override;
  void CloseEditor() override;
  void PumpMessages() override;
  std::optional<std::string> FindScriptFile(const char* name) override;
  void SetMainTitle(const char* text) override;
  void MinimizeMain() override;
  std::optional<std::string> MakeTempFile(const char* prefix) override;
  bool AppendLines(const std::string& path, std::span<const std::string> lines) override;
  bool ChooseSaveScript(runner::ScriptRecord& record) override;
  bool EditorKeepsItsScript() override;
  long CopyRecording(const std::string& source, const std::string& target) override;
  void RemoveFile(const std::string& path) override;
};

}  // namespace drovik
