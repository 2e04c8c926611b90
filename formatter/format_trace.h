// The record loop: the two header lines, then every record of the dump
// until its trailer (or its end) through RenderRecord.
#pragma once

#include <cstdint>
#include <string>

#include "dump_input.h"
#include "line_output.h"
#include "trace_record.h"

namespace pellucor {

// The program's one-line banner, without the line feed that starts its line.
extern const char kBanner[];

// The header's date (MM/DD/YY) and time (HH:MM:SS, 24-hour).
struct HeaderDate {
  std::string date;
  std::string time;
};
HeaderDate CurrentHeaderDate();

// What the front end shows while the loop runs.
class FormatProgress {
 public:
  virtual ~FormatProgress() = default;
  // Called for each record after its header is read, before its data.
  virtual void OnRecord(char marker, std::uint8_t kind, std::uint16_t length) = 0;
};

enum class FormatResult {
  kComplete,     // the trailer, or the end of the file at a record boundary
  kTruncated,    // the dump ends inside a record; the records before it are formatted
  kReadFailed,   // the dump could not be read
  kWriteFailed,  // the output could not be written
};

// Formats the whole dump into out and flushes it. Each call starts its own
// time base at its first stamped record. On kReadFailed errno tells why.
FormatResult FormatTrace(DumpInput& in, LineOutput& out, const HeaderDate& date,
                         FormatProgress* progress = nullptr);

// True for results after which the output holds every record of the dump that could be read.
inline bool Succeeded(FormatResult r) { return r == FormatResult::kComplete || r == FormatResult::kTruncated; }
// A short description of the result for messages.
const char* Describe(FormatResult r);

}  // namespace pellucor
