// The texts of the SNA decoder: request codes by RU category, segment, chain
// and bracket texts, response texts and indicator flags.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "code_table.h"

namespace pellucor::piu {

// Session control and data flow control request codes, by RU byte 0.
extern const CodeTable kScCodes;
extern const CodeTable kDfcCodes;
extern const std::string_view kNcText;
// FM data without a header: the RU is shown with its characters.
extern const std::string_view kFmdDataText;

// Function management with a header, by RU bytes 0, 1 and 2; the first row
// that matches wins. kAny matches every byte.
constexpr int kAny = -1;
struct NsRow {
  int ru0, ru1, ru2;
  std::string_view text;
  bool column;  // dump the RU with its character column
};
extern const std::span<const NsRow> kNsRows;
const NsRow& LookupNs(std::uint8_t ru0, std::uint8_t ru1, std::uint8_t ru2);

// By the MPF bits of TH byte 0, (th0 & kThMpf) >> 2.
extern const std::array<std::string_view, 4> kSegmentTexts;
// By BCI and ECI of RH byte 0.
extern const std::array<std::string_view, 4> kChainTexts;

// Request or response, by RRI of RH byte 0 and the bits of RH byte 1; the
// first rule that matches wins, a rule with anyOf 0 always matches.
struct ResponseRule {
  bool response;
  std::uint8_t anyOf;
  std::string_view text;
};
extern const std::span<const ResponseRule> kResponseRules;

// Bracket text by RH byte 2: the first rule whose bits are all set.
struct BracketRule {
  std::uint8_t allOf;
  std::string_view text;
};
extern const std::span<const BracketRule> kBracketRules;

// Indicators shown when their bit is set, in this order.
struct FlagText {
  std::size_t offset;
  std::uint8_t mask;
  std::string_view text;
};
extern const std::span<const FlagText> kFlagTexts;

}  // namespace pellucor::piu
