// Keystroke recording: the keys that the emulator reports from a host
// session window become sendkey and wait lines in a temporary file, which
// is copied to a script file of the user's choice when the recording stops.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "front_end.h"
#include "runner.h"

namespace runner {

// The longest pending key text; a sendkey line of it fits a script line.
constexpr std::size_t kMaxPendingKeys = 233;

class Recorder {
 public:
  Recorder(Runner& runner, RunnerFrontEnd& frontEnd) : runner_(runner), fe_(frontEnd) {}

  // --- The emulator's messages ---------------------------------------------
  // WM_REC_START may begin a recording while none is on, also during a run
  // (which goes on; the recording has the state once the run ends); the
  // caller then moves the focus and starts it.
  bool MayStart() const { return !recording_ && !asking_; }
  // WM_REC_KEY: keys count only while a recording is on. While the recorder
  // asks the user something (the session-closed question, Save As), the
  // messages that arrive meanwhile are ignored: the recording is ending.
  void OnKey(char character, unsigned group, unsigned code);
  // WM_REC_STOP: saves the recording, then the program is idle again.
  void OnStop();
  // WM_REC_SESSION_CLOSED: asks whether to save; true when the answer was
  // Yes and the caller must post WM_REC_STOP to the main window.
  bool OnSessionClosed();

  // --- The recorder's operations -------------------------------------------
  void StartRecording();
  // True when the recording was copied into the chosen script file.
  bool StopRecording();
  void DiscardRecording();
  void RecordKey(char character, unsigned group, unsigned code);
  void FlushKeys(bool withWait);

  // --- State ---------------------------------------------------------------
  bool Recording() const { return recording_; }
  const char* PendingKeys() const { return pending_; }
  // The temporary file of the last recording ("" before the first).
  const std::string& RecordingFile() const { return file_; }

 private:
  void AddKey(const char* key, std::size_t length);
  void Backspace();
  void EndRecording();
  // What the stop has to tell: keys lost (intact false), keys kept only in
  // the temporary file (not saved), typed characters a script cannot carry.
  void ReportAtStop(bool intact, bool saved, const std::string& target);
  BoxAnswer Ask(unsigned text, BoxButtons buttons);
  BoxAnswer Tell(const std::string& message, BoxButtons buttons);

  Runner& runner_;
  RunnerFrontEnd& fe_;
  char pending_[kMaxPendingKeys + 1] = "";
  std::size_t pendingLength_ = 0;
  std::string file_;
  bool recording_ = false;
  long bytesWritten_ = 0;    // what the temporary file must hold
  bool linesLost_ = false;
  unsigned quotesLeftOut_ = 0;  // typed double quotes, which no sendkey text can hold
  bool asking_ = false;  // a question or the Save As dialog is open
};

}  // namespace runner
