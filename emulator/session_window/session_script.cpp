/*
 * Reads the script text line by line into steps and stops at the first line that is no step,
 * returning the steps before it together with that line's number.
 */
#include "session_script.h"

#include "session_keys.h"

namespace session_window {

ParsedScript ParseSessionScript(std::string_view text) {
  ParsedScript parsed;
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Blank lines count too, so errorLine matches the line number an editor shows.
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line == "start") {
      parsed.steps.push_back({ScriptStep::kStart, {}});
    } else if (line == "stop") {
      parsed.steps.push_back({ScriptStep::kStop, {}});
    } else if (line == "close") {
      parsed.steps.push_back({ScriptStep::kClose, {}});
    } else if (line.starts_with("keys ")) {
      auto keys = cobbret::ParseKeystrokes(line.substr(5), kEscape);
      // A keys line must yield at least one key, so "keys " with nothing after it is also an
      // error.
      if (!keys || keys->empty()) {
        parsed.errorLine = number;
        return parsed;
      }
      parsed.steps.push_back({ScriptStep::kKeys, std::move(*keys)});
    } else {
      parsed.errorLine = number;
      return parsed;
    }
  }
  return parsed;
}

}  // namespace session_window
