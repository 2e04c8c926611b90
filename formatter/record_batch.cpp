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
// The least a read asks for once the batch has had what was judged enough.
constexpr std::size_t kTopUp = 4096;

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

BatchReader::BatchReader(DumpInput& in, std::size_t textLimit)
    : in_(in), scanCapacity_(RecordBatch::CapacityFor(textLimit)) {}

bool BatchReader::Hold(std::size_t need, std::size_t want) {
  // Never more than the capacity (see above); a short read means the end.
  if (need > scanCapacity_) return false;
  while (scanned_ < need && !ended_) {
    // Past what was judged enough, small reads, so little is read too far.
    const std::size_t ask = std::min(std::max({need, want, scanned_ + kTopUp}), scanCapacity_) - scanned_;
    const std::size_t got = in_.ReadDirect(scan_ + scanned_, ask);
    scanned_ += got;
    if (got < ask) ended_ = true;  // fewer only at the end or after an error
  }
  return scanned_ >= need;
}

void BatchReader::Next(RecordBatch& batch) {
  std::uint8_t* block = batch.Bytes();
  if (carry_) std::memcpy(block, scan_ + carryFrom_, carry_);
  scan_ = block;
  scanned_ = carry_;
  batch.cut.reset();
  batch.end = ReadStatus::kRecord;
  std::size_t at = 0, text = 0;
  while (text < batch.textLimit) {
    const auto want = at + static_cast<std::size_t>(static_cast<double>(batch.textLimit - text) * bytesPerText_);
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
  if (text >= batch.textLimit) bytesPerText_ = static_cast<double>(at) / static_cast<double>(text);
  carryFrom_ = at;
  carry_ = scanned_ - at;
  batch.size = at;
  batch.timeBase = timeBase_;
}

}  // namespace pellucor
