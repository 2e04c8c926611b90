// Reads a dump record by record: the header, then the data into a block of
// exactly the record's length, so no decoder can read past it unnoticed.
#pragma once

#include <cstdint>
#include <memory>

#include "dump_format.h"
#include "dump_input.h"
#include "trace_record.h"

namespace pellucor {

enum class ReadStatus {
  kRecord,      // a whole record was read
  kEnd,         // the trailer, any other non-marker byte, or the end of the file at a record boundary
  kTruncated,   // the dump ends inside a record
  kReadFailed,  // the dump could not be read
  kNoMemory,    // the record's data could not be held
};

class RecordReader {
 public:
  explicit RecordReader(DumpInput& in) : in_(in) {}

  // The next record's header; kRecord when one was read.
  ReadStatus NextHeader(dump::RecordHeader& header);
  // The data of the record whose header was read last. rec and its data stay
  // valid until the next call. When the dump ends inside the data (kTruncated),
  // rec holds the part that was read.
  ReadStatus ReadData(const dump::RecordHeader& header, TraceRecord& rec);
  // Both steps at once.
  ReadStatus Next(TraceRecord& rec);

 private:
  ReadStatus Status(ReadStatus ok) const { return in_.Failed() ? ReadStatus::kReadFailed : ok; }

  DumpInput& in_;
  std::unique_ptr<std::uint8_t[]> data_;
};

}  // namespace pellucor
