// The script runner's state and its operations: the interpreter, the run
// as a chain of posted messages, and the command line's Enter.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cobbret_api.h"
#include "argument_parsers.h"
#include "front_end.h"
#include "label_table.h"
#include "script_record.h"

namespace runner {

enum RunState : std::int16_t { RS_RUNNING = 0, RS_IDLE = 1, RS_RECORDING = 2 };

// Results of ExecuteLine besides the new ret and 1.
constexpr std::int16_t kNoCommand = 99;
constexpr std::int16_t kLineError = -1;
constexpr std::int16_t kEndResult = -50;
// "No command code": the line held no command or an unknown keyword.
constexpr int kNoCode = 0;

constexpr std::size_t kPsBufferSize = 25000;
constexpr std::size_t kDisplayTextSize = 256;
constexpr std::size_t kStringArgSize = 256;

class Runner {
 public:
  Runner(RunnerFrontEnd& frontEnd, HllapiEntryPoint hllapi);
  ~Runner();
  Runner(const Runner&) = delete;
  Runner& operator=(const Runner&) = delete;

  // --- The interpreter ---------------------------------------------------
  // Runs one line. code receives the matched command code (kNoCode when
  // none); display receives the text of a display of the text form.
  std::int16_t ExecuteLine(const char* line, int* code, char display[kDisplayTextSize]);
  std::int16_t ExecuteInternal(int code, const char* arguments, char display[kDisplayTextSize]);
  std::int16_t CallHllapi(const char* arguments, int code);
  // With evaluation: the new nCurLine for the condition, or kLabelNotFound
  // when the chosen label is missing.
  int ParseIf(const IfCondition& condition);

  // --- The run (handlers of the main window's private messages) ----------
  void OnRunFile();
  void OnRunBlock();
  void OnRunStep();
  void OnRunEnd();
  void RunStep();
  void CompleteLine(std::int16_t result, int code, bool fromRun);

  // --- The command line ---------------------------------------------------
  // Enter in the command line: fromRun is the lParam (1 from RunStep, 0
  // from the /s start-up option or typed).
  void OnCommandLineEnter(bool fromRun);

  // --- The frame ---------------------------------------------------------
  // Handles one start-up option at *pos of text and moves *pos past it.
  void ParseArguments(const char* text, std::size_t* pos);
  // Handles all start-up options; afterwards posts WM_RUN_FILE if /f named
  // an existing script.
  void ApplyStartupOptions(const char* text);
  // WM_CLOSE: true when the main window may be destroyed now.
  bool OnClose();
  // Hands over a block made elsewhere (the editor's selection); the runner
  // frees it when the run ends. The caller then posts WM_RUN_BLOCK.
  void TakeBlock(std::unique_ptr<CommandBlock> block);
  // The full path of the current script.
  std::string ScriptPath() const;
  // Loads the current script into the command block (0 ready, -1 not loaded).
  int ReadFile();

  // --- State -------------------------------------------------------------
  std::int16_t nRunState = RS_IDLE;
  // A recording is on; a run that ends meanwhile returns to RS_RECORDING.
  bool fRecording = false;
  bool fCancelRun = false;
  bool fCloseAfterRun = false;
  std::int16_t nCurLine = 0;
  std::int16_t ctr = 0;
  std::int16_t ret = 0;
  std::int16_t nColumns = 0;

  ScriptRecord* pScriptRec() { return scriptRec_.get(); }
  CommandBlock* pCmdBlock() { return cmdBlock_.get(); }
  const LabelTable* pLabelBlock() const { return labels_.get(); }
  // The copy of the presentation space: null before the first copyps or copystrg.
  const char* pPsBuffer() const { return psBuffer_.get(); }

 private:
  bool RunActive() const { return nRunState == RS_RUNNING; }
  char* PsBuffer();
  BoxAnswer Message(BoxOwner owner, unsigned text, const char* caption, BoxIcon icon,
                    BoxButtons buttons = BoxButtons::kOk);

  RunnerFrontEnd& fe_;
  HllapiEntryPoint hllapi_;
  std::unique_ptr<ScriptRecord> scriptRec_;
  std::unique_ptr<CommandBlock> cmdBlock_;
  std::unique_ptr<LabelTable> labels_;
  IfCondition ifCondition_;  // the current if line's, as the syntax rule read it
  std::unique_ptr<char[]> psBuffer_;
  char stringArg_[kStringArgSize] = "";
  char displayText_[kDisplayTextSize] = "";
};

}  // namespace runner
