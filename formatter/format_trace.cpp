/*
 * Runs one formatting of a dump from the header lines to the result code. FormatTrace writes the
 * header through a RenderContext, passes the records to FormatRecords, and leaves it to Finish to
 * flush the output and settle the result. A failed write outranks a failed read, and both outrank
 * a complete or truncated ending.
 */
#include "format_trace.h"

#include <cerrno>
#include <ctime>

#include "format_pipeline.h"
#include "common/local_time.h"
#include "render_context.h"

namespace pellucor {

const char kBanner[] = " PELLUCOR - Quorvel Trace File Formatter  ver 1.0";

HeaderDate CurrentHeaderDate() {
  const std::tm local = common::LocalTime(std::time(nullptr));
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
  if (in.Failed()) {
    errno = in.Error();  // the reading's reason, from whichever thread read
    return FormatResult::kReadFailed;
  }
  return result;
}

}  // namespace

FormatResult FormatTrace(DumpInput& in, LineOutput& out, const HeaderDate& date, FormatProgress* progress) {
  {
    // The context keeps a pointer into out's line space, which moves on as the batches are
    // written, so its scope closes before the records start.
    RenderContext r(out);
    WriteHeader(r, date);
  }
  const ReadStatus end = FormatRecords(in, out, progress);
  if (out.Failed()) return FormatResult::kWriteFailed;
  // A record cut short by the end of the dump is not rendered.
  return Finish(in, out, end == ReadStatus::kEnd ? FormatResult::kComplete : FormatResult::kTruncated);
}

const char* Describe(FormatResult r) {
  switch (r) {
    case FormatResult::kComplete: return "complete";
    case FormatResult::kTruncated: return "the dump ends inside a record; the records before it are formatted";
    case FormatResult::kReadFailed: return "the dump could not be read";
    case FormatResult::kWriteFailed: return "the output could not be written";
  }
  // Reached only by a value outside the enumeration.
  return "unknown result";
}

}  // namespace pellucor
