// Writing the queue as a dump file: every record of types 1 to 10, oldest
// first, then the trailer byte. The queue is only read.
#pragma once

#include "dump_output.h"
#include "trace_node.h"
#include "trace_queue.h"

namespace capture {

// The stream buffer a dump borrows from the pool while there is room for it.
constexpr std::size_t kDumpBufferSize = 512;

// One node as one dump record: the 8 header bytes, then its data.
bool WriteRecord(const TraceNode& node, DumpOutput& out);

// Writes the queued records. The walk stops at the first node whose data
// block lacks the tag (a record captured with length 0 has none); types
// outside 1 to 10 are passed over. The caller holds the queue's lock.
bool DumpQueue(const TraceQueue& queue, DumpOutput& out);

// The whole dump under the queue's lock: records and trailer. The buffer
// comes from the pool only when it fits; no record is dropped for it.
// False when any byte could not be written.
bool WriteDump(TraceQueue& queue, DumpOutput& out);

}  // namespace capture
