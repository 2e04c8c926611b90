// A run: a chain of private messages posted to the main window, one line
// a step, so the message queue is served between two lines.
#include <cstring>
#include <string>

#include "command_table.h"
#include "runner.h"
#include "texts.h"

namespace runner {

Runner::Runner(RunnerFrontEnd& frontEnd, HllapiEntryPoint hllapi)
    : fe_(frontEnd), hllapi_(hllapi), scriptRec_(std::make_unique<ScriptRecord>()) {}

Runner::~Runner() = default;

BoxAnswer Runner::Message(BoxOwner owner, unsigned text, const char* caption, BoxIcon icon, BoxButtons buttons) {
  // LoadText shares one buffer, so the caption is copied first.
  std::string captionText = caption ? caption : LoadText(IDS_PROGRAM_TITLE);
  std::string messageText = LoadText(text);
  return fe_.ShowMessage(owner, messageText.c_str(), captionText.c_str(), icon, buttons);
}

void Runner::OnRunFile() {
  if (ReadFile() != 0) {
    // A /f start-up run whose script could not be loaded has set the state
    // already; nothing runs, so the program must be idle again.
    if (nRunState == RS_RUNNING && !cmdBlock_) nRunState = RS_IDLE;
    return;
  }
  OnRunBlock();
}

void Runner::OnRunBlock() {
  nRunState = RS_RUNNING;
  fe_.EnableCommandLine(false);
  if (!cmdBlock_) cmdBlock_ = CommandBlock::Allocate(0);
  labels_ = std::make_unique<LabelTable>();
  LabelBuild built = cmdBlock_ ? labels_->Build(*cmdBlock_) : LabelBuild::kNoMemory;
  if (built != LabelBuild::kComplete) {
    Message(BoxOwner::kMainWindow, built == LabelBuild::kDuplicate ? IDS_DUPLICATE_LABELS : IDS_NO_MEMORY,
            LoadText(IDS_CAPTION_CP), BoxIcon::kStop);
    fe_.PostRunMessage(WM_RUN_END);
    return;
  }
  fe_.EnableCancel(true);
  nCurLine = 0;
  OnRunStep();
}

void Runner::OnRunStep() {
  int lines = cmdBlock_ ? cmdBlock_->Lines() : 0;
  if (nCurLine < lines)
    RunStep();
  else
    OnRunEnd();
}

void Runner::OnRunEnd() {
  // Both blocks go, whoever made them; releasing owned memory cannot fail.
  cmdBlock_.reset();
  labels_.reset();
  fCancelRun = false;
  nRunState = fRecording ? RS_RECORDING : RS_IDLE;
  fe_.EnableCancel(false);
  fe_.EnableCommandLine(true);
  fe_.FocusCommandLine();
  if (fCloseAfterRun) fe_.PostClose();
}

void Runner::RunStep() {
  fe_.PumpMessages();
  if (fCancelRun) {
    fe_.PostRunMessage(WM_RUN_END);
    return;
  }
  // The block may have gone while messages were served.
  if (!cmdBlock_ || nCurLine < 0 || nCurLine >= cmdBlock_->Lines()) {
    fe_.PostRunMessage(WM_RUN_END);
    return;
  }
  const char* line = cmdBlock_->Slot(nCurLine);
  fe_.SetCommandLineText(line[0] ? line : " ");
  fe_.PostCommandLineEnter();
}

void Runner::CompleteLine(std::int16_t result, int code, bool fromRun) {
  if (fe_.IsOptionChecked(Option::kShowStatus)) fe_.RepaintStatus();

  if (result == kEndResult) {
    bool wasRunning = RunActive();
    nRunState = RS_IDLE;
    if (fe_.IsEditorOpen()) fe_.CloseEditor();
    if (!fe_.IsEditorOpen()) {
      fe_.PostClose();
    } else if (wasRunning) {
      // The editor stayed open, so the program does too: finish the run
      // properly rather than leave it half running.
      OnRunEnd();
    }
    return;
  }
  if (result < 0) {
    if (RunActive()) {
      Message(BoxOwner::kCommandLine, IDS_RUN_ERROR, nullptr, BoxIcon::kNone);
      fe_.PostRunMessage(WM_RUN_END);
    } else {
      Message(BoxOwner::kCommandLine, IDS_SYNTAX_ERROR, nullptr, BoxIcon::kNone);
    }
    return;
  }
  if (!RunActive()) return;
  if (code == kConnect && ret == 1) {
    Message(BoxOwner::kMainWindow, IDS_CONNECT_FAILED, nullptr, BoxIcon::kStop);
    fe_.PostRunMessage(WM_RUN_END);
    return;
  }
  if (fromRun) {
    ++nCurLine;
    fe_.PostRunMessage(WM_RUN_STEP);
  }
}

void Runner::OnCommandLineEnter(bool fromRun) {
  std::string text = fe_.CommandLineText();
  if (text.size() > static_cast<std::size_t>(kMaxLineLength)) text.resize(kMaxLineLength);
  int code = kNoCode;
  if (!text.empty()) {
    displayText_[0] = '\0';
    std::int16_t result = ExecuteLine(text.c_str(), &code, displayText_);
    CompleteLine(result, code, fromRun);
  }
  fe_.ScrollHistory();
  if (code == kDisplay && ret == 2) {
    fe_.SetCommandLabel(LoadText(IDS_BLANK_LABEL));
    fe_.SetCommandLineText(displayText_);
    fe_.ScrollHistory();
  }
}

}  // namespace runner
