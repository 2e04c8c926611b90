// Verb parameter lists: the verb by the code at byte 16, then every byte.
#include "decoders.h"
#include "vpl_names.h"

namespace pellucor {
namespace {
constexpr std::size_t kCodeOffset = 16;
}  // namespace

void DecodeVpl(RenderContext& r, const TraceRecord& rec) {
  if (rec.length <= kCodeOffset) {
    ShowShortRecord(r, rec, "  VPL = SHORT RECORD");
    return;
  }
  r.Append(VplText(rec.data[kCodeOffset]));
  r.WriteLine();
  WriteWideDump(r, rec.data, rec.length);
}

}  // namespace pellucor
