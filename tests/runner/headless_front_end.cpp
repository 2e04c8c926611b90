#include "headless_front_end.h"

#include <cstdio>

runner::BoxAnswer HeadlessFrontEnd::ShowMessage(runner::BoxOwner owner, const char* text, const char* caption,
                                                runner::BoxIcon icon, runner::BoxButtons buttons) {
  boxes.push_back({owner, text, caption, icon, buttons});
  return buttons == runner::BoxButtons::kYesNo ? answer : runner::BoxAnswer::kOk;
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
