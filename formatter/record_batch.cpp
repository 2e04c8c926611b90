#include "record_batch.h"

#include <algorithm>
#include <cstring>

#include "render_context.h"
#include "render_record.h"
#include "time_stamp.h"

namespace pellucor {
namespace {

constexpr std::size_t kHeader = dump::kRecordHeaderSize;
constexpr std::size_t kLargestRecord = kHeader + 0xFFFF;

// The text bound of a record is at least five times its bytes, so the
// records read before a batch reaches its limit hold under a fifth of it.
constexpr std::size_t InputFor(std::size_t textLimit) { return textLimit / 5; }

}  // namespace

bool BatchOutput::DeliverTo(LineOutput& out) {
  // The overflow holds the text before the block's, if the batch outgrew it.
  const bool ok = out.Write({overflow_.data(), overflow_.size()}) && out.Write(Committed());
  overflow_.clear();
  DropCommitted();
  return ok;
}

bool BatchOutput::Store(const char* bytes, std::size_t size) {
  overflow_.insert(overflow_.end(), bytes, bytes + size);
  return true;
}

// Room for the records read before the limit and one largest record behind
// them; what was read past the last batch is never more.
std::size_t RecordBatch::CapacityFor(std::size_t textLimit) { return InputFor(textLimit) + kLargestRecord; }

std::uint8_t* RecordBatch::Bytes() {
  if (!bytes_) bytes_.reset(new std::uint8_t[CapacityFor(textLimit)]);
  return bytes_.get();
}

// Text for the largest batch: one that passes the limit by the largest record.
BatchOutput& RecordBatch::Text() {
  if (!text_) text_ = std::make_unique<BatchOutput>(textLimit + MaxRecordText(0xFFFF) + LineOutput::kLineSpace);
  return *text_;
}

void FormatBatch(RecordBatch& batch) {
  RenderContext r(batch.Text(), batch.timeBase ? TimeBase(*batch.timeBase) : TimeBase());
  batch.ForEachRecord([&](const TraceRecord& rec) { RenderRecord(r, rec); });
}

BatchReader::BatchReader(DumpInput& in, std::size_t textLimit) : in_(in), atOffsets_(in.CanReadAt()) {
  if (atOffsets_) {
    scanCapacity_ = RecordBatch::CapacityFor(textLimit);
    own_.reset(new std::uint8_t[scanCapacity_]);
    scan_ = own_.get();
  }
}

bool BatchReader::Hold(std::size_t need, std::size_t want) {
  // Never more than the capacity (see above); a short read means the end.
  if (need > scanCapacity_) return false;
  while (scanned_ < need && !ended_) {
    const std::size_t ask = std::min(std::max(need, want), scanCapacity_) - scanned_;
    const std::size_t got = in_.ReadDirect(scan_ + scanned_, ask);
    scanned_ += got;
    if (got < ask) ended_ = true;  // fewer only at the end or after an error
  }
  return scanned_ >= need;
}

void BatchReader::Next(RecordBatch& batch) {
  if (!atOffsets_) {
    scan_ = batch.Bytes();
    scanCapacity_ = RecordBatch::CapacityFor(batch.textLimit);
  }
  batch.offset = in_.Position() - carry_.size();
  if (!carry_.empty()) std::memcpy(scan_, carry_.data(), carry_.size());
  scanned_ = carry_.size();
  batch.cut.reset();
  batch.end = ReadStatus::kRecord;
  const std::size_t want = InputFor(batch.textLimit);
  std::size_t at = 0, text = 0;
  while (text < batch.textLimit) {
    // The marker alone tells the end of the dump, then the header, then the data.
    if (!Hold(at + 1, want) || !dump::IsMarker(scan_[at])) {
      batch.end = Status(ReadStatus::kEnd);
      break;
    }
    if (!Hold(at + kHeader, want)) {
      batch.end = Status(ReadStatus::kTruncated);
      break;
    }
    const dump::RecordHeader h = dump::DecodeHeaderAfterMarker(scan_[at], &scan_[at + 1]);
    if (!Hold(at + kHeader + h.length, want)) {
      batch.cut = h;
      batch.end = Status(ReadStatus::kTruncated);
      break;
    }
    if (!timeBase_ && IsDecodedKind(h.kind)) timeBase_ = TickCount(h.tickLow, h.tickHigh);
    at += kHeader + h.length;
    text += MaxRecordText(h.length);
  }
  carry_.assign(scan_ + at, scan_ + scanned_);
  batch.size = at;
  batch.toFetch = atOffsets_;
  batch.timeBase = timeBase_;
}

void BatchReader::Fetch(RecordBatch& batch) const {
  if (!batch.toFetch) return;
  batch.size = in_.ReadAt(batch.offset, batch.Bytes(), batch.size);
  batch.toFetch = false;
}

}  // namespace pellucor
