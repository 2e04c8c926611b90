// The records of a dump formatted on several threads, their text written
// in the dump's order. No record's text depends on another's but for the
// time base, which the reader hands on with each batch.
#pragma once

#include "format_trace.h"
#include "line_output.h"
#include "record_reader.h"

namespace pellucor {

// Formats every record after the read position into out: one thread reads
// the dump batch after batch, workers format the batches side by side, and
// the calling thread writes them in order and reports the progress of each
// record as its batch is written. Two batches a worker, each of about four
// blocks of out, are in flight at most, so memory stays flat on any dump and
// a failed write stops the reading within a few blocks. workers 0: one a
// core, up to a few. Returns how the reading ended; out.Failed() tells a
// failed write.
ReadStatus FormatRecords(DumpInput& in, LineOutput& out, FormatProgress* progress, unsigned workers = 0);

}  // namespace pellucor
