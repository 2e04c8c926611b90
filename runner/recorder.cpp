#include "recorder.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "line_builders.h"
#include "recorder_keys.h"
#include "texts.h"

namespace runner {
namespace {

// The size of a file, -1 when it cannot be read.
long FileSize(const std::string& path) {
  std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
  if (!file) return -1;
  long size = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : -1;
  std::fclose(file);
  return size;
}

}  // namespace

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
  // A run going on keeps the state until it ends; then the recording has it.
  if (runner_.nRunState != RS_RUNNING) runner_.nRunState = RS_RECORDING;
  runner_.fRecording = true;
  recording_ = true;
  fe_.MinimizeMain();
  fe_.SetMainTitle(LoadText(IDS_RECORDING));
  // Without a file every line is lost, and the stop says so.
  file_ = fe_.MakeTempFile("cp").value_or("");
  pending_[0] = '\0';
  pendingLength_ = 0;
  bytesWritten_ = 0;
  linesLost_ = false;
  quotesLeftOut_ = 0;
}

bool Recorder::StopRecording() {
  if (pendingLength_ > 0) FlushKeys(false);
  fe_.SetMainTitle(LoadText(IDS_PROGRAM_TITLE));
  asking_ = true;
  // Lines typed in the editor are never dropped without a question: the
  // editor settles them first, or keeps them and its name, and then the
  // recording is saved without becoming the current script.
  ScriptRecord& current = *runner_.pScriptRec();
  ScriptRecord aside;
  ScriptRecord& named = fe_.EditorKeepsItsScript() ? aside : current;
  bool chosen = fe_.ChooseSaveScript(named);
  asking_ = false;
  if (!chosen) {
    fe_.RemoveFile(file_);
    return false;
  }
  // The temporary file holds every line only when each append worked and
  // nothing else touched it (deleted, it would have lost the lines before).
  bool intact = !linesLost_ && (bytesWritten_ == 0 || FileSize(file_) == bytesWritten_);
  long copied = fe_.CopyRecording(file_, named.Path());
  bool saved = copied > 0;
  // An empty recording copies nothing and keeps its file.
  if (saved) fe_.RemoveFile(file_);
  ReportAtStop(intact, saved, named.Path());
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
    unsigned char c = static_cast<unsigned char>(character);
    // A control character (DEL too) would end or split the script line, and
    // the session library refuses it on replay; the emulator sends the keys
    // that make them (Enter, Tab...) as special keys.
    if (c < 0x20 || c == 0x7F) return;
    if (character == '"') {
      // A sendkey text ends at the next double quote and has no escape for
      // one: left out, and the stop says so.
      ++quotesLeftOut_;
      return;
    }
    // A typed escape character is written twice, else it would replay as
    // the special key of the character after it.
    if (character == kRecordEscape) {
      const char typed[2] = {kRecordEscape, kRecordEscape};
      AddKey(typed, 2);
      return;
    }
    AddKey(&character, 1);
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
    bytesWritten_ += static_cast<long>(lines[0].size() + 2 + (withWait ? lines[1].size() + 2 : 0));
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
  // Only keys not yet written can be taken back, one key at a time: an
  // escape character and the character after it are one key (a special
  // key, or a typed escape character written twice).
  std::size_t last = 0;
  for (std::size_t i = 0; i < pendingLength_; i += last)
    last = pending_[i] == kRecordEscape && i + 1 < pendingLength_ ? 2 : 1;
  pendingLength_ -= last;
  pending_[pendingLength_] = '\0';
}

void Recorder::ReportAtStop(bool intact, bool saved, const std::string& target) {
  if (!intact) {
    Ask(IDS_REC_KEYS_LOST, BoxButtons::kOk);
  } else if (!saved && bytesWritten_ > 0) {
    char text[2 * kTextBufferSize + 2 * 260];
    std::snprintf(text, sizeof text, LoadText(IDS_REC_COPY_FAILED), target.c_str(), file_.c_str());
    Tell(text, BoxButtons::kOk);
  }
  if (quotesLeftOut_ > 0) {
    char text[kTextBufferSize + 16];
    std::snprintf(text, sizeof text, LoadText(IDS_REC_QUOTES_LEFT_OUT), quotesLeftOut_);
    Tell(text, BoxButtons::kOk);
  }
}

BoxAnswer Recorder::Ask(unsigned text, BoxButtons buttons) { return Tell(LoadText(text), buttons); }

BoxAnswer Recorder::Tell(const std::string& message, BoxButtons buttons) {
  std::string caption = LoadText(IDS_PROGRAM_TITLE);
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
