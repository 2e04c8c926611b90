// Reads a dump record by record: the header, then the data where the
// input's buffer holds it.
#pragma once

#include <cstdint>

#include "dump_format.h"
#include "dump_input.h"
#include "trace_record.h"

namespace pellucor {

enum class ReadStatus {
  kRecord,      // a whole record was read
  kEnd,         // the trailer, any other non-marker byte, or the end of the file at a record boundary
  kTruncated,   // the dump ends inside a record
  kReadFailed,  // the dump could not be read
};

// The next marker byte; 0xFF when nothing more can be read.
std::uint8_t ReadMarker(DumpInput& in);

class RecordReader {
 public:
  explicit RecordReader(DumpInput& in) : in_(in) {}

  // The next record's header; kRecord when one was read.
  ReadStatus NextHeader(dump::RecordHeader& header);
  // The data of the record whose header was read last. rec and its data stay
  // valid until the next call. When the dump ends inside the data (kTruncated),
  // rec holds the part that was read.
  ReadStatus ReadData(const dump::RecordHeader& header, TraceRecord& rec);

 private:
  ReadStatus Status(ReadStatus ok) const { return in_.Failed() ? ReadStatus::kReadFailed : ok; }

  DumpInput& in_;
};

}  // namespace pellucor
