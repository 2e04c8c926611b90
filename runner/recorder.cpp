#include "recorder.h"

#include <cstring>
#include <string>

#include "line_builders.h"
#include "recorder_keys.h"
#include "texts.h"

namespace runner {

// --- The emulator's messages -------------------------------------------------

void Recorder::OnKey(char character, unsigned group, unsigned code) {
  // Without a recording there is no file the key belongs to.
  if (recording_ && !asking_) RecordKey(character, group, code);
}

void Recorder::OnStop() {
  if (asking_) return;
  if (recording_) {
    StopRecording();
    EndRecording();
  } else if (runner_.nRunState == RS_RECORDING) {
    // Started with /r and stopped before any recording began.
    runner_.nRunState = RS_IDLE;
  }
}

bool Recorder::OnSessionClosed() {
  if (asking_) return false;
  if (!recording_) {
    if (runner_.nRunState == RS_RECORDING) runner_.nRunState = RS_IDLE;
    return false;
  }
  if (Ask(IDS_REC_SESSION_CLOSED, BoxButtons::kYesNo) == BoxAnswer::kYes) return true;
  DiscardRecording();
  return false;
}

// --- The recorder's operations -------------------------------------------------

void Recorder::StartRecording() {
  runner_.nRunState = RS_RECORDING;
  runner_.fRecording = true;
  recording_ = true;
  fe_.MinimizeMain();
  fe_.SetMainTitle(LoadText(IDS_RECORDING));
  // Without a file every line is lost, and the stop says so.
  file_ = fe_.MakeTempFile("cp").value_or("");
  pending_[0] = '\0';
  pendingLength_ = 0;
  linesWritten_ = 0;
  linesLost_ = false;
}

bool Recorder::StopRecording() {
  if (pendingLength_ > 0) FlushKeys(false);
  fe_.SetMainTitle(LoadText(IDS_PROGRAM_TITLE));
  asking_ = true;
  bool chosen = fe_.ChooseSaveScript(*runner_.pScriptRec());
  asking_ = false;
  if (!chosen) {
    fe_.RemoveFile(file_);
    return false;
  }
  long copied = fe_.CopyRecording(file_, runner_.ScriptPath());
  bool saved = copied > 0;
  // An empty recording copies nothing and keeps its file; lines that did
  // not make it into the script are worth a word.
  if (saved) fe_.RemoveFile(file_);
  if (linesLost_ || (!saved && linesWritten_ > 0)) Ask(IDS_REC_KEYS_LOST, BoxButtons::kOk);
  return saved;
}

void Recorder::DiscardRecording() {
  fe_.SetMainTitle(LoadText(IDS_PROGRAM_TITLE));
  fe_.RemoveFile(file_);
  pending_[0] = '\0';
  pendingLength_ = 0;
  EndRecording();
}

void Recorder::RecordKey(char character, unsigned group, unsigned code) {
  if (character) {
    // A control character would end or split the script line; the
    // emulator sends the keys that make them (Enter, Tab...) as special keys.
    if (static_cast<unsigned char>(character) >= 0x20) AddKey(&character, 1);
    return;
  }
  const RecordKeyRow* key = FindRecordKey(group, code);
  if (!key) return;
  if (group == kBackspaceGroup && key->mnemonic == kBackspaceMnemonic) {
    Backspace();
    return;
  }
  const char special[2] = {kRecordEscape, key->mnemonic};
  AddKey(special, 2);
  if (group == kAttentionGroup) FlushKeys(true);
}

void Recorder::FlushKeys(bool withWait) {
  std::string lines[2];
  lines[0] = SendKeyLine(pending_);
  if (withWait) lines[1] = WaitLine();
  if (fe_.AppendLines(file_, std::span<const std::string>(lines, withWait ? 2 : 1)))
    ++linesWritten_;
  else
    linesLost_ = true;
  pending_[0] = '\0';
  pendingLength_ = 0;
}

// --- Helpers --------------------------------------------------------------------

void Recorder::AddKey(const char* key, std::size_t length) {
  // A special key never straddles two lines.
  if (pendingLength_ + length > kMaxPendingKeys) FlushKeys(false);
  std::memcpy(pending_ + pendingLength_, key, length);
  pendingLength_ += length;
  pending_[pendingLength_] = '\0';
}

void Recorder::Backspace() {
  // Only keys not yet written can be taken back.
  if (pendingLength_ == 0) return;
  --pendingLength_;
  if (pendingLength_ > 0 && pending_[pendingLength_ - 1] == kRecordEscape) --pendingLength_;
  pending_[pendingLength_] = '\0';
}

BoxAnswer Recorder::Ask(unsigned text, BoxButtons buttons) {
  // LoadText shares one buffer, so the caption is copied first.
  std::string caption = LoadText(IDS_PROGRAM_TITLE);
  std::string message = LoadText(text);
  asking_ = true;
  BoxAnswer answer = fe_.ShowMessage(BoxOwner::kMainWindow, message.c_str(), caption.c_str(), BoxIcon::kStop, buttons);
  asking_ = false;
  return answer;
}

void Recorder::EndRecording() {
  recording_ = false;
  runner_.fRecording = false;
  // A run started from the editor during the recording keeps its state.
  if (runner_.nRunState != RS_RUNNING) runner_.nRunState = RS_IDLE;
}

}  // namespace runner
