// Queue elements: the name by the code at byte 8, then the first 48 bytes.
#include "decoders.h"
#include "qel_names.h"

namespace pellucor {
namespace {
constexpr std::size_t kCodeOffset = 8;
constexpr std::size_t kDumped = 48;
}  // namespace

void DecodeQel(RenderContext& r, const TraceRecord& rec) {
  if (rec.length <= kCodeOffset) {
    ShowShortRecord(r, rec, "  QEL = SHORT RECORD");
    return;
  }
  r.Append(kQelNames.Lookup(rec.data[kCodeOffset]));
  r.WriteLine();
  WriteWideDump(r, rec.data, rec.length < kDumped ? rec.length : kDumped);
}

}  // namespace pellucor
