#include "waitfor_param_dialog.h"

#include <bitset>
#include <memory>

#include "line_builders.h"
#include "param_dialog_ids.h"

namespace editor {

WaitForFields NewWaitFor(const std::string& label) { return {label, SearchFields{}, label}; }

WaitForLines BuildWaitFor(const WaitForFields& f) {
  WaitForLines out;
  std::string start = Kept(f.startLabel, kLabelFieldSize);
  if (start.empty()) return {{}, IDC_WAITFOR_START_LABEL};
  ParamLine search = BuildSearch(f.search);
  if (!search.Built()) return {{}, search.failedField};
  std::string target = Kept(f.targetLabel, kLabelFieldSize);
  if (target.empty()) return {{}, IDC_WAITFOR_TARGET_LABEL};
  out.lines = {runner::LabelLine(start), search.line, runner::IfLine(false, '=', 0, target)};
  return out;
}

FieldLimits WaitForLabelLimits() {
  return {{IDC_WAITFOR_START_LABEL, kLabelFieldSize}, {IDC_WAITFOR_TARGET_LABEL, kLabelFieldSize}};
}

namespace {

using NameSet = std::bitset<65536>;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Marks every name "L<n>" that occurs in the text: an L (either case)
// followed by the digits of n, where n is written without leading zeros.
void MarkTakenNames(const std::string& text, NameSet& taken) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != 'L' && text[i] != 'l') continue;
    std::uint32_t n = 0;
    for (std::size_t j = i + 1; j < text.size() && IsDigit(text[j]); ++j) {
      n = n * 10 + static_cast<std::uint32_t>(text[j] - '0');
      if (n > 65535) break;
      taken.set(n);
      if (n == 0) break;  // "L0" is a name, "L01" is none
    }
  }
}

}  // namespace

std::string MakeUniqueLabel(std::uint16_t* counter, std::span<const std::string> lines, std::uint32_t tickCount) {
  auto taken = std::make_unique<NameSet>();
  for (const std::string& line : lines) MarkTakenNames(line, *taken);
  ++*counter;
  if (taken->test(*counter)) {
    *counter = static_cast<std::uint16_t>(tickCount >> 16);
    for (std::uint32_t tries = 0;; ++tries) {
      if (tries == taken->size()) return {};
      ++*counter;
      if (!taken->test(*counter)) break;
    }
  }
  return "L" + std::to_string(*counter);
}

}  // namespace editor
