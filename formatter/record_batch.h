// A run of consecutive records of a dump, read in one piece so that it can
// be formatted apart from the records around it, and its text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "dump_format.h"
#include "dump_input.h"
#include "line_output.h"
#include "record_reader.h"
#include "trace_record.h"

namespace pellucor {

// Where a batch's text is formatted. Its block has room for a whole batch,
// so the text stays where it was formatted until it is written; should a
// batch outgrow it anyway, the full blocks go to the overflow first.
class BatchOutput : public LineOutput {
 public:
  explicit BatchOutput(std::size_t blockSize) : LineOutput(blockSize) {}

  // Writes the text into out and empties this output; false when out failed.
  bool DeliverTo(LineOutput& out);

 protected:
  bool Store(const char* bytes, std::size_t size) override;

 private:
  std::vector<char> overflow_;
};

class RecordBatch {
 public:
  // Records whose text together stays about within textLimit bytes.
  explicit RecordBatch(std::size_t textLimit) : textLimit(textLimit) {}
  RecordBatch(const RecordBatch&) = delete;
  RecordBatch& operator=(const RecordBatch&) = delete;

  // Room for the records of a batch with this text limit.
  static std::size_t CapacityFor(std::size_t textLimit);
  // The block of bytes and the text, each made when first needed, by the
  // thread that fills it: a batch never used costs nothing.
  std::uint8_t* Bytes();
  BatchOutput& Text();

  // Calls fn with each record in turn.
  template <typename Fn>
  void ForEachRecord(Fn fn) const;

  const std::size_t textLimit;
  // Whole records as the dump holds them, headers and data, from offset in
  // the input on; when toFetch, still to be read there.
  std::size_t size = 0;
  std::uint64_t offset = 0;
  bool toFetch = false;
  std::optional<dump::RecordHeader> cut;  // a record the dump ends inside: not formatted
  std::optional<std::uint32_t> timeBase;  // the dump's, once a record has set it
  ReadStatus end = ReadStatus::kRecord;   // how reading stopped after it; kRecord: more follow

 private:
  std::unique_ptr<std::uint8_t[]> bytes_;
  std::unique_ptr<BatchOutput> text_;
};

template <typename Fn>
void RecordBatch::ForEachRecord(Fn fn) const {
  // Bounded by size as well, should a fetch have found the file changed.
  for (std::size_t at = 0; at + dump::kRecordHeaderSize <= size;) {
    const std::uint8_t* bytes = bytes_.get();
    const dump::RecordHeader h = dump::DecodeHeaderAfterMarker(bytes[at], &bytes[at + 1]);
    if (at + dump::kRecordHeaderSize + h.length > size) break;
    TraceRecord rec;
    rec.marker = static_cast<char>(h.marker);
    rec.kind = h.kind;
    rec.length = h.length;
    rec.tickLow = h.tickLow;
    rec.tickHigh = h.tickHigh;
    rec.data = h.length ? &bytes[at + dump::kRecordHeaderSize] : nullptr;
    fn(rec);
    at += dump::kRecordHeaderSize + h.length;
  }
}

// Formats the batch's records into its text, as RenderRecord would one
// after another through one context.
void FormatBatch(RecordBatch& batch);

// Reads a dump batch after batch in blocks of its own, looking at no more
// than the record headers, and keeps the time base from one to the next.
// From an input that can be read at any offset it reads into a block of
// its own that stays in its cache, and leaves the batch's bytes to Fetch on
// the thread that formats them, so the reading in order copies each byte
// only once and the other copies run side by side.
class BatchReader {
 public:
  BatchReader(DumpInput& in, std::size_t textLimit);

  // The next records: at least one unless the dump ends.
  void Next(RecordBatch& batch);
  // Reads the bytes of a batch that Next left toFetch; any thread.
  void Fetch(RecordBatch& batch) const;

 private:
  // True once the scan block holds need bytes, reading at least up to want.
  bool Hold(std::size_t need, std::size_t want);
  ReadStatus Status(ReadStatus ok) const { return in_.Failed() ? ReadStatus::kReadFailed : ok; }

  DumpInput& in_;
  const bool atOffsets_;             // the input can be read at any offset
  std::unique_ptr<std::uint8_t[]> own_;  // the scan block when atOffsets_
  std::uint8_t* scan_ = nullptr;     // where the next records are read: own_ or a batch's bytes
  std::size_t scanCapacity_ = 0;
  std::size_t scanned_ = 0;          // bytes in the scan block
  bool ended_ = false;               // the input has given all it has
  std::vector<std::uint8_t> carry_;  // read past the last batch's records
  std::optional<std::uint32_t> timeBase_;
};

}  // namespace pellucor
