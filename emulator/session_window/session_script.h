// The scripted mode of the session window (/keys FILE): a file of steps,
// one a line, that the window carries out as if the user had chosen them.
//   start       Start recording
//   stop        Stop recording
//   keys TEXT   presses the keys of TEXT (keystroke notation, "@" escape)
//   close       closes the window
// Blank lines are skipped; a line ends at CR LF or LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "keystrokes.h"

namespace session_window {

struct ScriptStep {
  enum Kind { kStart, kStop, kKeys, kClose } kind;
  std::vector<cobbret::Key> keys;  // kKeys
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  int errorLine = 0;  // the first line that is no step (1-based), 0 when none
};

ParsedScript ParseSessionScript(std::string_view text);

}  // namespace session_window
