// The small host application behind every demo session: a logon screen, a
// main menu, an account inquiry and a system status screen whose batch job
// ends a while after the screen is shown.
#pragma once

#include <string>

#include "demo_screens.h"
#include "key_table.h"
#include "terminal.h"

namespace cobbret {

class DemoApplication {
 public:
  explicit DemoApplication(Terminal& terminal) : term_(terminal) {}

  // Shows the logon screen.
  void Start();
  // The host's answer to an attention key; the screen as the operator left
  // it is the input.
  void Answer(const KeyRow& key);

  // True once after the answer that started the batch job.
  bool TakeJobStarted();
  // The batch job ends: the status screen shows it, without a key.
  void EndJob();

  ScreenId Screen() const { return screen_; }

 private:
  void Show(ScreenId id, const std::string& message = "");
  void SetMessage(const std::string& message);
  void Fill(const char* field, const std::string& text);
  std::string Read(const char* field) const;
  void AnswerLogon();
  void AnswerMenu();
  void AnswerInquiry();
  void ShowStatus();

  Terminal& term_;
  ScreenId screen_ = ScreenId::kLogon;
  std::string user_;
  bool jobRunning_ = false;
  bool jobStarted_ = false;
};

}  // namespace cobbret
