#include "record_reader.h"

#include <new>

namespace pellucor {

ReadStatus RecordReader::NextHeader(dump::RecordHeader& header) {
  data_.reset();
  std::uint8_t marker;
  if (in_.Read(&marker, 1) != 1 || !dump::IsMarker(marker)) return Status(ReadStatus::kEnd);
  std::uint8_t rest[dump::kRecordHeaderSize - 1];
  if (in_.Read(rest, sizeof rest) != sizeof rest) return Status(ReadStatus::kTruncated);
  header = dump::DecodeHeaderAfterMarker(marker, rest);
  return ReadStatus::kRecord;
}

ReadStatus RecordReader::ReadData(const dump::RecordHeader& header, TraceRecord& rec) {
  data_.reset();
  if (header.length) {
    data_.reset(new (std::nothrow) std::uint8_t[header.length]);
    if (!data_) return ReadStatus::kNoMemory;
  }
  const std::size_t got = header.length ? in_.Read(data_.get(), header.length) : 0;
  rec.marker = static_cast<char>(header.marker);
  rec.kind = header.kind;
  rec.length = static_cast<std::uint16_t>(got);
  rec.tickLow = header.tickLow;
  rec.tickHigh = header.tickHigh;
  rec.data = data_.get();
  return got == header.length ? ReadStatus::kRecord : Status(ReadStatus::kTruncated);
}

ReadStatus RecordReader::Next(TraceRecord& rec) {
  dump::RecordHeader header;
  ReadStatus status = NextHeader(header);
  return status == ReadStatus::kRecord ? ReadData(header, rec) : status;
}

}  // namespace pellucor
