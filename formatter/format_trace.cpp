#include "format_trace.h"

#include <ctime>

#include "dump_format.h"
#include "render_context.h"
#include "render_record.h"

namespace pellucor {

const char kBanner[] = " PELLUCOR - Quorvel Trace File Formatter  ver 1.0";

HeaderDate CurrentHeaderDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char date[16], time[16];
  std::strftime(date, sizeof date, "%m/%d/%y", &local);
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  return {date, time};
}

std::uint8_t ReadMarker(DumpInput& in) {
  std::uint8_t byte;
  return in.Read(&byte, 1) == 1 ? byte : dump::kTrailer;
}

namespace {

void WriteHeader(RenderContext& r, const HeaderDate& date) {
  r.Start("\n");
  r.Append(kBanner);
  r.WriteLine();
  r.Start("\n Date: ");
  r.Append(date.date);
  r.Append(" ");
  r.Append(date.time);
  r.Append("\n");
  r.WriteLine();
}

FormatResult Finish(DumpInput& in, LineOutput& out, FormatResult result) {
  if (!out.Flush()) return FormatResult::kWriteFailed;
  if (in.Failed()) return FormatResult::kReadFailed;
  return result;
}

}  // namespace

FormatResult FormatTrace(DumpInput& in, LineOutput& out, const HeaderDate& date, FormatProgress* progress) {
  RenderContext r(out);
  WriteHeader(r, date);
  for (;;) {
    if (out.Failed()) return FormatResult::kWriteFailed;
    std::uint8_t marker = ReadMarker(in);
    if (!dump::IsMarker(marker)) return Finish(in, out, FormatResult::kComplete);

    std::uint8_t rest[dump::kRecordHeaderSize - 1];
    if (in.Read(rest, sizeof rest) != sizeof rest) return Finish(in, out, FormatResult::kTruncated);
    dump::RecordHeader h = dump::DecodeHeaderAfterMarker(marker, rest);
    if (progress) progress->OnRecord(static_cast<char>(h.marker), h.kind, h.length);

    // The data where the input holds it: exactly length bytes, so nothing
    // can be read past the record's data.
    const std::uint8_t* data = nullptr;
    if (h.length) {
      data = in.Borrow(h.length);
      if (!data) return Finish(in, out, FormatResult::kTruncated);
    }

    TraceRecord rec;
    rec.marker = static_cast<char>(h.marker);
    rec.kind = h.kind;
    rec.length = h.length;
    rec.tickLow = h.tickLow;
    rec.tickHigh = h.tickHigh;
    rec.data = data;
    RenderRecord(r, rec);
  }
}

const char* Describe(FormatResult r) {
  switch (r) {
    case FormatResult::kComplete: return "complete";
    case FormatResult::kTruncated: return "the dump ends inside a record; the records before it are formatted";
    case FormatResult::kReadFailed: return "the dump could not be read";
    case FormatResult::kWriteFailed: return "the output could not be written";
  }
  return "unknown result";
}

}  // namespace pellucor
