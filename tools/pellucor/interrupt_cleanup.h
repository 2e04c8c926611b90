// A run ended by SIGTERM, SIGINT or SIGHUP removes the output it was still
// writing beside its target (tens or hundreds of megabytes for a large dump)
// and then ends with that signal, as it would have without the cleanup.
#pragma once

#include <signal.h>

#include <string>

namespace pellucor_tool {

// The file to remove if one of those signals ends the run; an empty path
// removes nothing. A signal that was ignored when the program started
// stays ignored.
void RemoveOnInterrupt(const std::string& path);

// Holds those signals back while it lives, so that a file is made and named
// for removal in one step: one that arrives in between ends the run once
// the file is named, and so removes it.
class HoldInterrupts {
 public:
  HoldInterrupts();
  ~HoldInterrupts();
  HoldInterrupts(const HoldInterrupts&) = delete;
  HoldInterrupts& operator=(const HoldInterrupts&) = delete;

 private:
  sigset_t old_;
};

}  // namespace pellucor_tool
