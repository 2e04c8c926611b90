#include "piu_frame.h"

#include <algorithm>
#include <initializer_list>

#include "dump_format.h"
#include "piu_layout.h"

namespace pellucor {
namespace {

using namespace piu;

constexpr std::size_t kThSize = 6;

// Appends the bytes at the offsets while the record holds them; false at
// the first it does not.
bool AppendHead(PiuFrame& f, const TraceRecord& rec, std::initializer_list<std::size_t> offsets) {
  for (std::size_t at : offsets) {
    if (at >= rec.length) return false;
    f.head[f.headSize++] = rec.data[at];
  }
  return true;
}

}  // namespace

PiuFrame MakePiuFrame(const TraceRecord& rec) {
  PiuFrame f;
  const std::uint8_t* d = rec.data;
  const bool hasTh0 = rec.length > kTh0;
  const bool fid2 = hasTh0 && (d[kTh0] & kThFid2);
  const bool hasRh = fid2 && (d[kTh0] & kThBeginBiu);
  const bool hasSense = hasRh && rec.length > kRh0 && (d[kRh0] & kRhSense);

  // The RU count the formatter dumps: the data count when the TH is not
  // taken as FID2, otherwise the PIU count less the RH and sense bytes,
  // wrapping as an unsigned 16-bit count.
  std::uint16_t count = 0;
  const std::size_t countAt = fid2 ? kPiuCount : kDataCount;
  if (hasTh0) {
    count = dump::GetU16(d + countAt);
    if (hasRh) count = static_cast<std::uint16_t>(count - 3);
    if (hasSense) count = static_cast<std::uint16_t>(count - 4);
  }
  f.wireSize = kThSize + (hasRh ? 3 : 0) + (hasSense ? 4 : 0) + count;

  bool whole = AppendHead(f, rec, {kTh0, kTh1, kDaf, kOaf, kSnf + 1, kSnf});
  if (whole && hasRh) whole = AppendHead(f, rec, {kRh0, kRh1, kRh2});
  if (whole && hasSense) whole = AppendHead(f, rec, {kSense + 1, kSense, kSense + 3, kSense + 2});
  // A record that does not reach the RU has none, as the formatter shows it.
  if (!whole || rec.length < kFixedSize) return f;

  const std::size_t ruAt = kRuBase + d[kRuOffset];
  if (rec.length > ruAt) {
    f.ru = d + ruAt;
    f.ruSize = std::min<std::size_t>(count, rec.length - ruAt);
  }
  return f;
}

}  // namespace pellucor
