/*
 * Turns a verb's operation code into the text for its record's header line. One list of code and
 * text pairs feeds both ways of looking it up: a 256-entry index worked out at compile time, which
 * VplText reads directly, and kVplNames, built from the same rows and the same fallback text. A
 * new verb therefore needs only a row in the list.
 */
#include "vpl_names.h"

#include <array>

namespace pellucor {
namespace {

// Verb operation code: the text appended to the record's header line.
// Basic conversation verbs.
constexpr CodeText kRows[] = {
    {0x01, "  VPL = ALLOCATE"},
    {0x02, "  VPL = CONFIRM"},
    {0x03, "  VPL = CONFIRMED"},
    {0x04, "  VPL = DEALLOCATE"},
    {0x05, "  VPL = FLUSH"},
    {0x06, "  VPL = GET_ATTRIBUTES"},
    {0x07, "  VPL = POST_ON_RECEIPT"},
    {0x08, "  VPL = PREPARE_TO_RECEIVE"},
    {0x09, "  VPL = RECEIVE_AND_WAIT"},
    {0x0A, "  VPL = RECEIVE_IMMEDIATE"},
    {0x0B, "  VPL = REQUEST_TO_SEND"},
    {0x0C, "  VPL = SEND_DATA"},
    {0x0D, "  VPL = SEND_ERROR"},
    {0x0E, "  VPL = TEST"},
    // Mapped conversation verbs (no POST_ON_RECEIPT, so 0x0F apart from 0x17 on).
    {0x11, "  VPL = MC_ALLOCATE"},
    {0x12, "  VPL = MC_CONFIRM"},
    {0x13, "  VPL = MC_CONFIRMED"},
    {0x14, "  VPL = MC_DEALLOCATE"},
    {0x15, "  VPL = MC_FLUSH"},
    {0x16, "  VPL = MC_GET_ATTRIBUTES"},
    {0x17, "  VPL = MC_PREPARE_TO_RECEIVE"},
    {0x18, "  VPL = MC_RECEIVE_AND_WAIT"},
    {0x19, "  VPL = MC_RECEIVE_IMMEDIATE"},
    {0x1A, "  VPL = MC_REQUEST_TO_SEND"},
    {0x1B, "  VPL = MC_SEND_DATA"},
    {0x1C, "  VPL = MC_SEND_ERROR"},
    {0x1D, "  VPL = MC_TEST"},
    // Control-operator verbs.
    {0x21, "  VPL = ACTIVATE_DLC"},
    {0x22, "  VPL = ATTACH_LU"},
    {0x23, "  VPL = ATTACH_PU"},
    {0x24, "  VPL = CHANGE_LU"},
    {0x25, "  VPL = CNOS"},
    {0x26, "  VPL = DETACH_LU"},
    {0x27, "  VPL = DETACH_PU"},
    {0x28, "  VPL = DISPLAY"},
    // Transaction-program verbs.
    {0x29, "  VPL = GET_ALLOCATE"},
    {0x2A, "  VPL = TP_STARTED"},
    {0x2B, "  VPL = TP_ENDED"},
    {0x2C, "  VPL = TP_VALID"},
    {0x31, "  VPL = GET_TYPE"},
    {0x32, "  VPL = WAIT"},
    {0x33, "  VPL = TRANSFER_MS_DATA"},
    {0x34, "  VPL = CONVERT"},
    {0x41, "  VPL = ACCESS_LU_LU_PW"},
    {0x42, "  VPL = CREATE_TP"},
    {0x43, "  VPL = SYSLOG"},
    // Trace and LAN verbs.
    {0x51, "  VPL = TRACE_MESSAGES"},
    {0x52, "  VPL = TRACE_DATA"},
    {0x53, "  VPL = LAN_DOWN"},
    {0x54, "  VPL = LAN_UP"},
    {0x55, "  VPL = Q_ALLOCATE"},
    {0x61, "  VPL = TRACE_MESSAGES"},
    {0x62, "  VPL = TRACE_API"},
    {0x63, "  VPL = TRACE_DESTINATION"},
};

constexpr std::string_view kUnknown = "  VPL = UNKNOWN";

// Fills all 256 slots with the fallback first and then overwrites those that have a row, so the
// order of the two loops matters. Code 0x12 ends as "  VPL = MC_CONFIRM", while 0x0F, which has no
// row, keeps "  VPL = UNKNOWN". If two rows shared a code, the later one would win here.
constexpr std::array<std::string_view, 256> MakeIndex() {
  std::array<std::string_view, 256> index{};
  for (auto& text : index) text = kUnknown;
  for (const auto& row : kRows) index[row.code] = row.text;
  return index;
}

constexpr std::array<std::string_view, 256> kIndex = MakeIndex();

}  // namespace

const CodeTable kVplNames{kRows, kUnknown};

// A byte is at most 255 and the index has 256 slots, so no range check is needed.
std::string_view VplText(std::uint8_t code) { return kIndex[code]; }

}  // namespace pellucor
