#include "render_record.h"

#include "decoders.h"
#include "piu_layout.h"

namespace pellucor {
namespace {

// Record kind: prefixes by direction and the decoder.
constexpr KindRow kRows[] = {
    {0, "==R=>  ", "<=S==  ", "<=I=>  ", DecodePiu},
    {1, "TO WS  ", "FM WS  ", "", DecodeQel},
    {2, "RET    ", "REQ    ", "", DecodeVpl},
};

const KindRow* FindKind(std::uint8_t kind) {
  for (const auto& row : kRows)
    if (row.kind == kind) return &row;
  return nullptr;
}

}  // namespace

const std::span<const KindRow> kKindRows = kRows;

std::string_view RecordPrefix(const TraceRecord& rec) {
  const KindRow* row = FindKind(rec.kind);
  if (!row) return {};
  // A record without the flags byte is taken as one that has the bit clear.
  if (!row->interNode.empty() && rec.length > piu::kFlags && (rec.data[piu::kFlags] & piu::kFlagsInterNode))
    return row->interNode;
  return rec.marker == 'R' ? row->received : row->sent;
}

bool IsDecodedKind(std::uint8_t kind) { return FindKind(kind) != nullptr; }

void RenderContext::AppendTimeStamp(const TraceRecord& rec) {
  char stamp[24];
  int n = FormatTimeStamp(time_.Stamp(rec.tickLow, rec.tickHigh), stamp);
  Append({stamp, static_cast<std::size_t>(n)});
}

void RenderRecord(RenderContext& r, const TraceRecord& rec) {
  r.Start("");
  r.WriteLine();
  const KindRow* row = FindKind(rec.kind);
  if (!row) return;  // unknown kinds are not stamped and do not set the time base
  r.Start(RecordPrefix(rec));
  r.AppendTimeStamp(rec);
  row->decoder(r, rec);
}

}  // namespace pellucor
