/*
 * Hex dump output shared by the decoders, with each dump ending its own last line.
 */
#include "decoders.h"

namespace pellucor {

void WriteWideDump(RenderContext& r, const std::uint8_t* bytes, std::size_t count) {
  r.Start("     ");
  // Clears the byte position an earlier dump left, which would break the first line early.
  r.BeginDump();
  r.DumpBytes(DumpStyle::kWideHex, bytes, count);
  r.WriteLine();
}

void ShowShortRecord(RenderContext& r, const TraceRecord& rec, std::string_view notice) {
  r.Append(notice);
  r.WriteLine();
  WriteWideDump(r, rec.data, rec.length);
}

}  // namespace pellucor
