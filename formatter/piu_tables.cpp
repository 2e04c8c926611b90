/*
 * Holds the texts for a PIU's request codes, segmenting, chaining, response type, brackets and
 * indicators as constant data instead of branching code. The rows stay private here and are handed
 * out as tables, arrays and spans, while LookupNs searches the network services rows itself. Row
 * order carries meaning there: specific rows stand ahead of the general ones that would fit the
 * same bytes.
 */
#include "piu_tables.h"

#include "piu_layout.h"

namespace pellucor::piu {
namespace {

// Session control request code (RU byte 0).
constexpr CodeText kScRows[] = {
    {0x0D, " RC=SC,ACTLU "},  {0x0E, " RC=SC,DACTLU "}, {0x11, " RC=SC,ACTPU "},
    {0x12, " RC=SC,DACTPU "}, {0x31, " RC=SC,BIND "},   {0x32, " RC=SC,UNBIND "},
    {0x33, " RC=SC,SWITCH "}, {0xA0, " RC=SC,SDT "},    {0xA1, " RC=SC,CLEAR "},
    {0xA2, " RC=SC,STSN "},   {0xA3, " RC=SC,RQR "},
};

// Data flow control request code (RU byte 0).
constexpr CodeText kDfcRows[] = {
    {0x04, " RC=DFC,LUSTAT "}, {0x05, " RC=DFC,RTR "},    {0x70, " RC=DFC,BIS "},
    {0x83, " RC=DFC,CANCEL "}, {0x84, " RC=DFC,CHASE "},  {0xC0, " RC=DFC,SHUTD "},
    {0xC1, " RC=DFC,SHUTC "},  {0xC2, " RC=DFC,RSHUTD "}, {0xC8, " RC=DFC,BID "},
    {0xC9, " RC=DFC,SIGNAL "},
};

// Each row below with a wildcard carries one of these two texts, so a new wording here reaches all
// of its rows at once.
constexpr std::string_view kNsUnknown = " RC=NSH,XXXXX ";
constexpr std::string_view kFmh = " RC=FMD,FMH ";

// Network services header (RU bytes 0, 1, 2).
constexpr NsRow kNs[] = {
    {0x01, 0x02, 0x01, " RC=NSH,CONTACT ", false},
    {0x01, 0x02, 0x02, " RC=NSH,DISCONTACT ", false},
    {0x01, 0x02, kAny, kNsUnknown, false},
    {0x01, 0x03, 0x81, " RC=NSH,RECMS ", false},
    {0x01, 0x03, 0x82, " RC=NSH,RECTD ", false},
    {0x01, 0x03, kAny, kNsUnknown, false},
    {0x01, 0x06, 0x04, " RC=NSH,NSPE ", false},
    {0x01, 0x06, 0x81, " RC=NSH,INIT-SELF ", false},
    {0x01, 0x06, 0x83, " RC=NSH,TERM-SELF ", false},
    {0x01, 0x06, kAny, kFmh, true},
    {0x01, kAny, kAny, kFmh, true},
    {0x41, 0x02, kAny, kNsUnknown, false},
    {0x41, 0x03, 0x04, " RC=NSH,REQMS ", false},
    {0x41, 0x03, 0x84, " RC=NSH,RECFMS ", false},
    {0x41, 0x03, 0x8D, " RC=NSH,NMVT ", false},
    {0x41, 0x03, kAny, kNsUnknown, false},
    {0x41, kAny, kAny, kFmh, false},
    {0x81, 0x03, 0x87, " RC=NSH,REQECHO ", false},
    {0x81, 0x03, 0x89, " RC=NSH,ECHOTEST ", false},
    {0x81, 0x03, kAny, kFmh, true},
    {0x81, 0x86, 0x41, " RC=NSH,CDINIT ", false},
    {0x81, 0x86, 0x43, " RC=NSH,CDTERM ", false},
    {0x81, 0x86, kAny, kNsUnknown, false},
    {0x81, 0x06, 0x01, " RC=NSH,CINIT ", false},
    {0x81, 0x06, 0x02, " RC=NSH,CTERM ", false},
    {0x81, 0x06, 0x20, " RC=NSH,NOTIFY ", false},
    {0x81, 0x06, 0x27, " RC=FMD,RQCPID ", false},
    {0x81, 0x06, 0x29, " RC=NSH,CLEANUP ", false},
    {0x81, 0x06, 0x80, " RC=NSH,INIT-OTHER ", false},
    {0x81, 0x06, 0x81, " RC=NSH,INIT-SELF ", false},
    {0x81, 0x06, 0x82, " RC=NSH,TERM-OTHER ", false},
    {0x81, 0x06, 0x83, " RC=NSH,TERM-SELF ", false},
    {0x81, 0x06, 0x85, " RC=NSH,BINDF ", false},
    {0x81, 0x06, 0x86, " RC=NSH,SESSST ", false},
    {0x81, 0x06, 0x87, " RC=NSH,UNBINDF ", false},
    {0x81, 0x06, 0x88, " RC=NSH,SESSEND ", false},
    {0x81, 0x06, kAny, kFmh, true},
    {0x81, kAny, kAny, kFmh, true},
    {kAny, kAny, kAny, kFmh, true},
};

// Request (ERI, then DR1I or DR2I) or response (RTI).
constexpr ResponseRule kResponses[] = {
    {true, kRhException, " RU=RSP-"},
    {true, 0, " RU=RSP+"},
    {false, kRhException, " RU=REQ,EX "},
    {false, kRhDr1 | kRhDr2, " RU=REQ,DR "},
    {false, 0, " RU=REQ,NR "},
};

// Bracket indicators BBI, EBI and CEBI.
constexpr BracketRule kBrackets[] = {
    {kRhBeginBracket | kRhEndBracket, " BRACKET=BB/EB "},
    {kRhBeginBracket | kRhConditionalEnd, " BRACKET=BB,CEB "},
    {kRhBeginBracket, " BRACKET=BB "},
    {kRhEndBracket, " BRACKET=EB "},
    {kRhConditionalEnd, " BRACKET=CEB "},
};

// Change direction, queued response and pacing indicators.
constexpr FlagText kIndicators[] = {
    {kRh2, kRhChangeDirection, " CDI=ON "},
    {kRh1, kRhQueued, " QRI=ON "},
    {kRh1, kRhPacing, " PI=ON "},
};

// The wildcard accepts whatever byte is there; otherwise the two must be equal.
constexpr bool Matches(int want, std::uint8_t byte) { return want == kAny || want == byte; }

}  // namespace

// The same byte can have a row in one table and none in the other: 0xA0 is SDT here but is not
// among the DFC codes. The category has to be settled before a code is looked up.
const CodeTable kScCodes{kScRows, " RC=SC,XXXXX"};
const CodeTable kDfcCodes{kDfcRows, " RC=DFC,XXXXX "};
const std::string_view kNcText = " RC=NC,XXXXX ";
const std::string_view kFmdDataText = " RC=FMD,DATA ";

// The span views an array with static storage, so it stays valid for the whole run and takes its
// length from the array when a row is added.
const std::span<const NsRow> kNsRows = kNs;

// The first matching row wins, so a new row belongs above the wildcards of its group. Bytes 01 06
// 83 stop at TERM-SELF, while 01 06 10 passes the exact rows and ends at 01 06 with any third
// byte. The row for 41 with two wildcards has the same text as the last row but a false flag, so
// it can't be folded into it.
const NsRow& LookupNs(std::uint8_t ru0, std::uint8_t ru1, std::uint8_t ru2) {
  for (const auto& row : kNs)
    if (Matches(row.ru0, ru0) && Matches(row.ru1, ru1) && Matches(row.ru2, ru2)) return row;
  // The last row is all wildcards and matches in the loop already; this return names the same row,
  // so the function has a result on every path.
  return kNs[std::size(kNs) - 1];
}

// MPF: neither bit a middle segment, begin only the first, end only the last.
const std::array<std::string_view, 4> kSegmentTexts = {" SEG=MID ", " SEG=LAST ", " SEG=1ST ", " SEG=ONLY "};
// ECI in bit 0, BCI in bit 1.
const std::array<std::string_view, 4> kChainTexts = {" CHAIN=MID ", " CHAIN=LAST ", " CHAIN=1ST ", " CHAIN=ONLY "};

// A mask of 0 tests no bit, so it closes the response rows and the request rows alike; moved up,
// it would hide the others from a first-match scan.
const std::span<const ResponseRule> kResponseRules = kResponses;
// Rows with two bits precede those with one of them: for 0xC0 a first-match scan finds BB/EB
// before it gets to BB.
const std::span<const BracketRule> kBracketRules = kBrackets;
// These bits are independent, not alternatives: an RH byte 1 of 0x03 has both the queued and the
// pacing bit set.
const std::span<const FlagText> kFlagTexts = kIndicators;

}  // namespace pellucor::piu
