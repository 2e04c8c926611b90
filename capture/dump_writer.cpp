/*
 * Walks the queue from its oldest node and sends each accepted record, encoded, through a buffer
 * to the output. WriteDump holds the lock throughout, DumpQueue chooses the nodes and WriteRecord
 * encodes one. The first failed write ends the walk.
 */
#include "dump_writer.h"

#include <cstring>
#include <mutex>

#include "dump_format.h"

namespace capture {

namespace {

bool HasTag(const TraceNode& node) {
  return node.data && std::memcmp(node.data, kDataTag, kDataTagSize) == 0;
}

}  // namespace

bool WriteRecord(const TraceNode& node, DumpOutput& out) {
  auto cls = dump::ClassifyType(node.type);
  // A type without a class writes nothing and still counts as success.
  if (!cls) return true;
  dump::RecordHeader header;
  header.marker = cls->marker;
  header.length = node.length;
  header.tickLow = node.tickLow;
  header.tickHigh = node.tickHigh;
  header.kind = cls->kind;
  std::uint8_t bytes[dump::kRecordHeaderSize];
  dump::EncodeHeader(header, bytes);
  return out.Write(bytes, sizeof bytes) && out.Write(RecordBytes(node), node.length);
}

bool DumpQueue(const TraceQueue& queue, DumpOutput& out) {
  for (const TraceNode* node = queue.pTraceHead; node; node = node->next) {
    if (!HasTag(*node)) break;
    if (dump::ClassifyType(node->type) && !WriteRecord(*node, out)) return false;
  }
  return true;
}

bool WriteDump(TraceQueue& queue, DumpOutput& out) {
  std::lock_guard<std::mutex> hold(queue.Lock());
  // Null when the pool has no room; BufferedOutput then takes its size as 0.
  auto* buffer = static_cast<std::uint8_t*>(queue.Pool().Allocate(kDumpBufferSize));
  BufferedOutput buffered(out, buffer, kDumpBufferSize);
  const std::uint8_t trailer = dump::kTrailer;
  bool ok = DumpQueue(queue, buffered) && buffered.Write(&trailer, 1);
  // Flush stands first so that it runs even after a failure, and before the buffer returns to the
  // pool.
  ok = buffered.Flush() && ok;
  queue.Pool().Free(buffer);
  return ok;
}

}  // namespace capture
