#include "headless_front_end.h"

#include <cstdio>

runner::BoxAnswer HeadlessFrontEnd::ShowMessage(runner::BoxOwner owner, const char* text, const char* caption,
                                                runner::BoxIcon icon, runner::BoxButtons buttons) {
  boxes.push_back({owner, text, caption, icon, buttons});
  return buttons == runner::BoxButtons::kYesNo ? answer : runner::BoxAnswer::kOk;
}

void HeadlessFrontEnd::PostRunMessage(runner::RunMessage m) {
  Posted p = m == runner::WM_RUN_STEP  ? Posted::kRunStep
             : m == runner::WM_RUN_END ? Posted::kRunEnd
             : m == runner::WM_RUN_FILE ? Posted::kRunFile
                                        : Posted::kRunBlock;
  queue.push_back({p});
}

void HeadlessFrontEnd::ScrollHistory() {
  history.push_back(label_ + commandLine_);
  commandLine_ = " ";
  label_ = " Command => ";
}

void HeadlessFrontEnd::Type(const std::string& line) {
  commandLine_ = line;
  runner_->OnCommandLineEnter(false);
}

std::optional<std::string> HeadlessFrontEnd::FindScriptFile(const char* name) {
  if (std::FILE* f = std::fopen(name, "rb")) {
    std::fclose(f);
    return std::string(name);
  }
  return std::nullopt;
}

void HeadlessFrontEnd::Run(int maxMessages) {
  while (!queue.empty() && !closed && maxMessages-- > 0) {
    Message m = queue.front();
    queue.pop_front();
    switch (m.what) {
      case Posted::kRunStep: runner_->OnRunStep(); break;
      case Posted::kRunEnd: runner_->OnRunEnd(); break;
      case Posted::kRunFile: runner_->OnRunFile(); break;
      case Posted::kRunBlock: runner_->OnRunBlock(); break;
      case Posted::kEnter: runner_->OnCommandLineEnter(true); break;
      case Posted::kCommand:
        if (m.command == runner::kCmdShowStatus) RepaintStatus();
        break;
      case Posted::kClose:
        if (runner_->OnClose()) closed = true;
        break;
    }
  }
}
