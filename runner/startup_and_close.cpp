// Start-up options and closing the main window.
#include <cstdio>
#include <cstring>
#include <string>

#include "runner.h"
#include "texts.h"

namespace runner {

void Runner::ParseArguments(const char* text, std::size_t* pos) {
  std::size_t p = *pos;
  while (text[p] == ' ') ++p;
  std::size_t start = p;
  while (text[p] && text[p] != ' ') ++p;
  std::string word(text + start, p - start);
  *pos = p;
  if (word.size() < 2) {
    // A lone character selects nothing; it resets like an unknown option.
    if (!word.empty()) nRunState = RS_IDLE;
    return;
  }
  // The first character ("/" or "-" or anything) is not looked at.
  switch (word[1]) {
    case 'f': {
      std::string name = word.substr(2);
      auto path = name.empty() ? std::nullopt : fe_.FindScriptFile(name.c_str());
      // Only a path that fits the record makes the script current.
      if (path && scriptRec_->SetPath(*path)) nRunState = RS_RUNNING;
      break;
    }
    case 'r':
      nRunState = RS_RECORDING;
      break;
    case 's': {
      // The character after the "s"; with none it is the word's end, a
      // NUL, which ends the line at the first quote: connect ", a syntax
      // error, never a session with a made-up name.
      char line[kTextBufferSize];
      std::snprintf(line, sizeof line, "%s \"%c\"", BuiltInText(IDS_KW_CONNECT), word.size() > 2 ? word[2] : '\0');
      fe_.SetCommandLineText(line);
      OnCommandLineEnter(false);
      break;
    }
    default:
      nRunState = RS_IDLE;
      break;
  }
}

void Runner::ApplyStartupOptions(const char* text) {
  std::size_t pos = 0;
  std::size_t length = std::strlen(text);
  while (pos < length) {
    ParseArguments(text, &pos);
    while (pos < length && text[pos] == ' ') ++pos;
  }
  if (nRunState == RS_RUNNING) fe_.PostRunMessage(WM_RUN_FILE);
}

bool Runner::OnClose() {
  if (RunActive()) {
    if (Message(BoxOwner::kMainWindow, IDS_CLOSE_WHILE_RUNNING, nullptr, BoxIcon::kQuestion,
                BoxButtons::kYesNo) == BoxAnswer::kYes) {
      fCancelRun = true;
      fCloseAfterRun = true;
    }
    return false;
  }
  if (fe_.IsEditorOpen()) fe_.CloseEditor();
  return !fe_.IsEditorOpen();
}

}  // namespace runner
