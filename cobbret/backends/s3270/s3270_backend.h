// A session on a real TN3270 host through the x3270 suite's scripting
// engine s3270: started by the library on a socket pair, or reached on a
// script port the configuration names. The engine does the TN3270 work;
// this backend maps keys and screen reads onto its actions and reads the
// keyboard and the connection from the status line of every reply.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend.h"
#include "backend_factory.h"
#include "options.h"
#include "script_port.h"

namespace cobbret::s3270 {

class S3270Backend : public Backend {
 public:
  S3270Backend(Options options, const BackendContext& context);
  ~S3270Backend() override;

  bool Open() override;
  void Close() override;
  bool Alive() override;
  KeyboardLock Lock() override;
  // Every reply's status line holds the keyboard.
  KeyboardLock LockAfterRead() override { return LockFromStatus(); }
  KeyStatus SendKey(const Key& key) override;
  KeyStatus SendKeys(std::span<const Key> keys) override;
  KeyboardLock WaitForHost(std::optional<Duration> timeout) override;
  std::string ScreenText(bool withAttributes) override;
  std::string ScreenPart(int from, int length, bool withAttributes) override;
  int Cursor() override;
  KeyStatus SetCursor(int pos) override;
  CopyStatus CopyString(int pos, std::string_view text) override;
  int Columns() override;
  int ScreenSize() override;
  int Model() override;

 private:
  // Runs a line of actions within the configured timeout (or until
  // deadline); the reply's status becomes the session's.
  std::optional<Reply> Run(const std::string& actions, std::optional<TimePoint> deadline);
  std::optional<Reply> Run(const std::string& actions);
  // The status now, asked of the engine.
  void Refresh();
  KeyboardLock LockFromStatus();
  void Report(const std::string& message);

  Options options_;
  char shortName_;
  Platform& platform_;
  std::unique_ptr<ScriptPort> port_;
  EngineStatus status_;
  // The keyboard is locked because a key was refused, not because the host
  // has yet to answer: the status line shows both as L.
  bool operatorError_ = false;
};

// The factory's row: null, with the reason in error, when the arguments
// are unusable.
std::unique_ptr<Backend> MakeS3270Backend(const std::string& arguments, const BackendContext& context,
                                          std::string& error);

}  // namespace cobbret::s3270
