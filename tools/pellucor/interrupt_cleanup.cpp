#include "interrupt_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>

namespace pellucor_tool {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Read by the handler, so written only while the signals are blocked.
char g_path[PATH_MAX];
bool g_installed = false;

sigset_t Interrupts() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kSignals) sigaddset(&set, s);
  return set;
}

void OnInterrupt(int signal) {
  if (g_path[0]) unlink(g_path);
  // Ended by the signal itself once the handler returns.
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void Install() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  action.sa_mask = Interrupts();
  for (int s : kSignals) {
    struct sigaction old {};
    sigaction(s, nullptr, &old);
    // A job started with the signal ignored (nohup, a background job) keeps it so.
    if (old.sa_handler != SIG_IGN) sigaction(s, &action, nullptr);
  }
  g_installed = true;
}

}  // namespace

void RemoveOnInterrupt(const std::string& path) {
  HoldInterrupts held;
  if (path.size() < sizeof g_path) {
    std::memcpy(g_path, path.c_str(), path.size() + 1);
  } else {
    g_path[0] = '\0';
  }
  if (!g_installed && !path.empty()) Install();
}

HoldInterrupts::HoldInterrupts() {
  const sigset_t interrupts = Interrupts();
  sigprocmask(SIG_BLOCK, &interrupts, &old_);
}

HoldInterrupts::~HoldInterrupts() { sigprocmask(SIG_SETMASK, &old_, nullptr); }

}  // namespace pellucor_tool
