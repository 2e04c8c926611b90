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
  // Whole records as the dump holds them, headers and data.
  std::size_t size = 0;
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

// Reads a dump batch after batch, each straight into the batch's own block,
// looking at no more than the record headers, and keeps the time base from
// one to the next. Each byte of the dump is copied once, but for what a read
// took past the batch's last record, which goes to the front of the next
// batch: the reads ask for about what the batch will hold, judged by the
// batches before it, so that stays a small part.
class BatchReader {
 public:
  BatchReader(DumpInput& in, std::size_t textLimit);

  // The next records: at least one unless the dump ends. What was read past
  // them is taken from the batch at the next call, so until then nothing
  // may write to it.
  void Next(RecordBatch& batch);

 private:
  // True once the scan block holds need bytes, reading at least up to want.
  bool Hold(std::size_t need, std::size_t want);
  ReadStatus Status(ReadStatus ok) const { return in_.Failed() ? ReadStatus::kReadFailed : ok; }

  DumpInput& in_;
  std::uint8_t* scan_ = nullptr;     // the block of the batch being read
  std::size_t scanCapacity_ = 0;
  std::size_t scanned_ = 0;          // bytes in the scan block
  bool ended_ = false;               // the input has given all it has
  std::size_t carryFrom_ = 0;        // in the scan block, read past the last batch's records
  std::size_t carry_ = 0;            // bytes of them
  std::optional<std::uint32_t> timeBase_;
  // Dump bytes per byte of text bound in the batches so far; at first the
  // most there can be, as every record's bound is at least five times its bytes.
  double bytesPerText_ = 0.2;
};

}  // namespace pellucor
