#include "format_trace.h"

#include <ctime>

#include "dump_format.h"
#include "local_time.h"
#include "record_reader.h"
#include "render_context.h"
#include "render_record.h"

namespace pellucor {

const char kBanner[] = " PELLUCOR - Quorvel Trace File Formatter  ver 1.0";

HeaderDate CurrentHeaderDate() {
  const std::tm local = LocalTime(std::time(nullptr));
  char date[16], time[16];
  std::strftime(date, sizeof date, "%m/%d/%y", &local);
  std::strftime(time, sizeof time, "%H:%M:%S", &local);
  return {date, time};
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
  RecordReader reader(in);
  for (;;) {
    if (out.Failed()) return FormatResult::kWriteFailed;
    dump::RecordHeader h;
    ReadStatus status = reader.NextHeader(h);
    if (status == ReadStatus::kRecord) {
      if (progress) progress->OnRecord(static_cast<char>(h.marker), h.kind, h.length);
      TraceRecord rec;
      status = reader.ReadData(h, rec);
      if (status == ReadStatus::kRecord) {
        RenderRecord(r, rec);
        continue;
      }
    }
    // A record cut short by the end of the dump is not rendered.
    return Finish(in, out, status == ReadStatus::kEnd ? FormatResult::kComplete : FormatResult::kTruncated);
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
