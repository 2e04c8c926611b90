// The WAIT FOR dialog's three lines, a label, a search and a jump back to
// the label while the search finds nothing, and the label names it proposes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "search_param_dialog.h"

namespace editor {

// Field 101 the start label, the search forms of the search dialog, field
// 102 the target label.
struct WaitForFields {
  std::string startLabel;
  SearchFields search;
  std::string targetLabel;
};

// A new WAIT FOR: both labels the proposed name, the plain search form.
WaitForFields NewWaitFor(const std::string& label);

struct WaitForLines {
  std::array<std::string, 3> lines;
  int failedField = 0;
  bool Built() const { return failedField == 0; }
};

// OK: the start label and its colon, the search line, the jump; the checks
// in that order.
WaitForLines BuildWaitFor(const WaitForFields& f);

// The two label fields; the search band's are the search dialog's.
FieldLimits WaitForLabelLimits();

// A label "L" and a decimal number that, ignoring case, no line holds
// anywhere, not even inside a longer word. Steps *counter (16-bit,
// wrapping) first; after a collision it restarts from the high 16 bits of
// tickCount and then steps on until a name is free. Empty when every one
// of the 65536 names is taken.
std::string MakeUniqueLabel(std::uint16_t* counter, std::span<const std::string> lines, std::uint32_t tickCount);

}  // namespace editor
