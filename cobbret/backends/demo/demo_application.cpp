/*
 * Plays the host's side of the demo dialogue as a small state machine whose state is the current
 * screen. Answer picks a handler by key and screen; the handler reads the operator's fields
 * straight from the presentation space, then calls Show to paint the next screen. Show clears the
 * old contents, so input must be read before it and fields filled after it. Two flags carry the
 * batch job: one for the status text, the other to tell the caller once that a job has begun. The
 * caller keeps the time and reports the end through EndJob.
 */
#include "demo_application.h"

#include <algorithm>
#include <cctype>

namespace cobbret {
namespace {

std::string Upper(std::string text) {
  // The lambda takes unsigned char because toupper is undefined for negative values other than
  // EOF, which a plain char above 0x7F may be.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string Trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  // An all-blank field gives an empty string. For "  AB " first is 2 and the last non-blank is 3,
  // so two characters are kept.
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void DemoApplication::Start() { Show(ScreenId::kLogon); }

void DemoApplication::Show(ScreenId id, const std::string& message) {
  // Set before anything is filled: Fill looks field names up on screen_, not on the screen just
  // painted.
  screen_ = id;
  PaintScreen(term_.ps, id);
  SetMessage(message);
  if (id == ScreenId::kMenu) Fill("user", "USER " + user_);
  term_.Home();
}

void DemoApplication::SetMessage(const std::string& message) { Fill("message", message); }

void DemoApplication::Fill(const char* field, const std::string& text) {
  int fa = FieldByName(screen_, field);
  // A name the current screen lacks is ignored, which lets Show offer a message without knowing
  // the layout.
  if (fa >= 0) term_.ps.SetFieldText(fa, text);
}

std::string DemoApplication::Read(const char* field) const {
  int fa = FieldByName(screen_, field);
  return fa >= 0 ? Trim(term_.ps.FieldText(fa)) : "";
}

void DemoApplication::Answer(const KeyRow& key) {
  switch (key.action) {
    case KeyAction::kClear:
      // The operator cleared the screen: paint the current one afresh.
      Show(screen_);
      return;
    case KeyAction::kEnter:
      switch (screen_) {
        case ScreenId::kLogon: AnswerLogon(); return;
        case ScreenId::kMenu: AnswerMenu(); return;
        case ScreenId::kInquiry: AnswerInquiry(); return;
        case ScreenId::kStatus: ShowStatus(); return;
      }
      return;
    case KeyAction::kPf:
      // On the logon screen PF3 has nowhere to go back to and gets the "not assigned" message
      // below.
      if (key.number == 3 && screen_ != ScreenId::kLogon) {
        if (screen_ == ScreenId::kMenu)
          Show(ScreenId::kLogon, "YOU ARE LOGGED OFF.");
        else
          Show(ScreenId::kMenu);
        return;
      }
      break;
    default:
      break;
  }
  SetMessage(std::string("KEY ") + key.name + " IS NOT ASSIGNED ON THIS SCREEN.");
  // The host sent its answer without touching the input, so the modified
  // flags stay as they were; only the cursor goes home.
  term_.Home();
}

void DemoApplication::AnswerLogon() {
  std::string user = Upper(Read("userid"));
  if (user.empty()) {
    Show(ScreenId::kLogon, "ENTER YOUR USER ID.");
    return;
  }
  if (Read("password").empty()) {
    Show(ScreenId::kLogon, "ENTER YOUR PASSWORD.");
    // Show has blanked the field, so the user ID is put back, now in upper case, and only the
    // password must be typed again.
    Fill("userid", user);
    return;
  }
  user_ = user;
  Show(ScreenId::kMenu, "WELCOME, " + user_ + ". LOGON COMPLETE.");
}

void DemoApplication::AnswerMenu() {
  std::string option = Upper(Read("option"));
  if (option == "1") {
    Show(ScreenId::kInquiry, "ENTER AN ACCOUNT NUMBER.");
  } else if (option == "2") {
    jobRunning_ = true;
    // Set on each choice of option 2, even while a job runs; DemoHost then counts the job's time
    // afresh.
    jobStarted_ = true;
    ShowStatus();
  } else if (option == "X") {
    Show(ScreenId::kLogon, "YOU ARE LOGGED OFF.");
  } else if (option.empty()) {
    Show(ScreenId::kMenu, "SELECT AN OPTION.");
  } else {
    Show(ScreenId::kMenu, "INVALID OPTION " + option + ".");
  }
}

void DemoApplication::AnswerInquiry() {
  std::string account = Read("account");
  // Only digits pass. Trim removes outer blanks alone, so "12 34" is refused.
  if (account.empty() || account.find_first_not_of("0123456789") != std::string::npos) {
    Show(ScreenId::kInquiry, "ENTER AN ACCOUNT NUMBER.");
    return;
  }
  Show(ScreenId::kInquiry, "INQUIRY COMPLETE.");
  Fill("account", account);
  Fill("result1", "ACCOUNT " + account + " FOUND");
  // The last three digits name the customer: "12345" gives substr(2), "345", while "42" is taken
  // whole.
  Fill("result2", "HOLDER   DEMO CUSTOMER " + account.substr(account.size() > 3 ? account.size() - 3 : 0));
  Fill("result3", "STATUS   ACTIVE");
}

void DemoApplication::ShowStatus() {
  Show(ScreenId::kStatus);
  Fill("job", jobRunning_ ? "RUNNING" : "ENDED RC=0000");
}

bool DemoApplication::TakeJobStarted() {
  // Reading the flag clears it, so one start sets only one end time.
  bool started = jobStarted_;
  jobStarted_ = false;
  return started;
}

void DemoApplication::EndJob() {
  jobRunning_ = false;
  // On another screen nothing is painted; ShowStatus picks up jobRunning_ when the operator comes
  // back.
  if (screen_ == ScreenId::kStatus) Fill("job", "ENDED RC=0000");
}

}  // namespace cobbret
