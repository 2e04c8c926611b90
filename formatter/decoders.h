// The three decoders. Each appends to the header line that RenderRecord has
// started (prefix and time stamp) and writes every line of its record.
#pragma once

#include <cstddef>
#include <string_view>

#include "render_context.h"
#include "trace_record.h"

namespace pellucor {

void DecodePiu(RenderContext& r, const TraceRecord& rec);
void DecodeQel(RenderContext& r, const TraceRecord& rec);
void DecodeVpl(RenderContext& r, const TraceRecord& rec);

// Lines of five blanks and up to 32 bytes each in the wide hex style; one
// line of blanks when count is 0.
void WriteWideDump(RenderContext& r, const std::uint8_t* bytes, std::size_t count);

// A record too short for the fields its decoder reads: the notice on the
// header line, then every byte it has in the wide hex style.
void ShowShortRecord(RenderContext& r, const TraceRecord& rec, std::string_view notice);

}  // namespace pellucor
