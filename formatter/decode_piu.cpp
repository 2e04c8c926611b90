// SNA path information units: the TH line, the segment and address line,
// the request-code line and the RU dump.
#include "dump_format.h"
#include "decoders.h"
#include "piu_layout.h"
#include "piu_tables.h"

namespace pellucor {
namespace {

using namespace piu;

// Counts are unsigned 16-bit and wrap below zero; the dump is cut to the data.
std::uint16_t Subtract(std::uint16_t count, std::uint16_t minus) {
  return static_cast<std::uint16_t>(count - minus);
}

// Fields of the TH and RH in their digits, no blanks between.
template <std::size_t N>
void AppendPacked(RenderContext& r, const std::uint8_t* d, const std::size_t (&offsets)[N]) {
  r.AppendHexAt(d, offsets);
}

void AppendCount(RenderContext& r, std::uint16_t count) {
  static constexpr char kLowerHex[] = "0123456789abcdef";
  char digits[4];
  for (int i = 3; i >= 0; --i, count >>= 4) digits[i] = kLowerHex[count & 0x0F];
  r.Append({digits, 4});
}

// The request-code text, and whether the RU is shown with its characters.
std::string_view RequestCode(const std::uint8_t* d, std::size_t ruAt, std::size_t ruSize, bool& column) {
  const std::uint8_t rh0 = d[kRh0];
  // An RU too short for its code bytes names nothing: the unknown texts.
  auto ru = [&](std::size_t i) -> int { return i < ruSize ? d[ruAt + i] : -1; };
  switch (rh0 & kRhCategory) {
    case kCategorySc:
      return ru(0) < 0 ? kScCodes.unknown : kScCodes.Lookup(static_cast<std::uint8_t>(ru(0)));
    case kCategoryDfc:
      return ru(0) < 0 ? kDfcCodes.unknown : kDfcCodes.Lookup(static_cast<std::uint8_t>(ru(0)));
    case kCategoryNc:
      return kNcText;
    default:
      break;
  }
  if (!(rh0 & kRhFormat)) {
    column = true;
    return kFmdDataText;
  }
  if (ruSize < 3) {
    column = true;
    return kNsRows.back().text;
  }
  const NsRow& row = LookupNs(d[ruAt], d[ruAt + 1], d[ruAt + 2]);
  column = row.column;
  return row.text;
}

void WriteRequestLine(RenderContext& r, const std::uint8_t* d, std::size_t ruAt, std::size_t ruSize,
                      bool& column) {
  const std::uint8_t rh0 = d[kRh0], rh1 = d[kRh1], rh2 = d[kRh2];
  const bool response = rh0 & kRhResponse;
  for (const auto& rule : kResponseRules) {
    if (rule.response == response && (rule.anyOf == 0 || (rh1 & rule.anyOf))) {
      r.Start(rule.text);
      break;
    }
  }
  r.Append(RequestCode(d, ruAt, ruSize, column));
  r.Append(kChainTexts[rh0 & kRhChain]);
  for (const auto& rule : kBracketRules) {
    if ((rh2 & rule.allOf) == rule.allOf) {
      r.Append(rule.text);
      break;
    }
  }
  for (const auto& flag : kFlagTexts)
    if (d[flag.offset] & flag.mask) r.Append(flag.text);
  r.WriteLine();
}

}  // namespace

void DecodePiu(RenderContext& r, const TraceRecord& rec) {
  if (rec.length < kFixedSize) {
    ShowShortRecord(r, rec, "  PIU = SHORT RECORD");
    return;
  }
  const std::uint8_t* d = rec.data;
  const std::uint8_t th0 = d[kTh0];
  // The RU as far as the record holds it.
  const std::size_t ruAt = kRuBase + d[kRuOffset];
  const std::size_t ruSize = rec.length > ruAt ? rec.length - ruAt : 0;

  std::uint16_t count;
  bool column = false;
  if (!(th0 & kThFid2)) {
    count = dump::GetU16(d + kDataCount);
    r.WriteLine();
  } else {
    const bool hasRh = th0 & kThBeginBiu;
    count = dump::GetU16(d + kPiuCount);
    if (hasRh) count = Subtract(count, 3);  // the RH is counted in the PIU

    r.Append("    #:");
    AppendCount(r, count);
    r.Append("  TH:");
    AppendPacked(r, d, {kTh0, kTh1, kDaf, kOaf, kSnf + 1, kSnf});
    if (hasRh) {
      r.Append("  RH:");
      AppendPacked(r, d, {kRh0, kRh1, kRh2});
      // Sense data exists only behind an RH that says so.
      if (d[kRh0] & kRhSense) {
        r.Append("  SNC:");
        AppendPacked(r, d, {kSense + 1, kSense, kSense + 3, kSense + 2});
        count = Subtract(count, 4);
      }
    }
    r.WriteLine();

    r.Start(kSegmentTexts[(th0 & kThMpf) >> 2]);
    if (th0 & kThEfi) r.Append("  EFI=ON");
    r.Append("  DAF:");
    AppendPacked(r, d, {kDaf});
    r.Append("  OAF:");
    AppendPacked(r, d, {kOaf});
    r.Append("  SEQ:");
    AppendPacked(r, d, {kSnf + 1, kSnf});
    r.WriteLine();

    if (hasRh)
      WriteRequestLine(r, d, ruAt, ruSize, column);
    else
      column = true;  // a middle or last segment carries only RU data
  }

  const std::size_t dumped = count < ruSize ? count : ruSize;
  if (dumped == 0) return;
  r.BeginDump();
  r.Start(" RU: ");
  if (column) {
    r.DumpBytes(DumpStyle::kChar, d + ruAt, dumped);
    r.FinishCharDump();
  } else {
    r.DumpBytes(DumpStyle::kWideHex, d + ruAt, dumped);
  }
  r.WriteLine();
}

}  // namespace pellucor
