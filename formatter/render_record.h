// Renders one record: the blank separator line, the header line with the
// direction prefix and the time stamp, and the decoder for its kind.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "render_context.h"
#include "trace_record.h"

namespace pellucor {

using Decoder = void (*)(RenderContext&, const TraceRecord&);

// Prefixes and decoder of one kind of record.
struct KindRow {
  std::uint8_t kind;
  std::string_view received;     // marker 'R'
  std::string_view sent;         // marker 'S'
  std::string_view interNode;    // either marker, when the PIU flags say so; empty: never
  Decoder decoder;
};
extern const std::span<const KindRow> kKindRows;

// The header line's first seven characters for rec; empty for an unknown kind.
std::string_view RecordPrefix(const TraceRecord& rec);

void RenderRecord(RenderContext& r, const TraceRecord& rec);

// True for the kinds RenderRecord decodes: only their records are stamped,
// and the first of them sets the dump's time base.
bool IsDecodedKind(std::uint8_t kind);

// At most this many bytes of text come from RenderRecord for a record of
// length data bytes, whatever its kind and contents: the separator, the
// header and two decode lines, and a dump line for every 16 bytes or part.
constexpr std::size_t MaxRecordText(std::size_t length) { return kLineBytes * (5 + length / 16); }

}  // namespace pellucor
