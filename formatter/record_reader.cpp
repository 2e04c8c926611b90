/*
 * Reads a dump in two steps a record: NextHeader takes marker and header, then ReadData must take
 * that header's data, because both advance the same input.
 */
#include "record_reader.h"

namespace pellucor {

std::uint8_t ReadMarker(DumpInput& in) {
  std::uint8_t byte;
  return in.Read(&byte, 1) == 1 ? byte : dump::kTrailer;
}

ReadStatus RecordReader::NextHeader(dump::RecordHeader& header) {
  const std::uint8_t marker = ReadMarker(in_);
  // ReadMarker gives the trailer for a failed read too, so Status tells the two apart.
  if (!dump::IsMarker(marker)) return Status(ReadStatus::kEnd);
  std::uint8_t rest[dump::kRecordHeaderSize - 1];
  if (in_.Read(rest, sizeof rest) != sizeof rest) return Status(ReadStatus::kTruncated);
  header = dump::DecodeHeaderAfterMarker(marker, rest);
  return ReadStatus::kRecord;
}

ReadStatus RecordReader::ReadData(const dump::RecordHeader& header, TraceRecord& rec) {
  std::size_t got = 0;
  const std::uint8_t* data = header.length ? in_.BorrowUpTo(header.length, got) : nullptr;
  rec.marker = static_cast<char>(header.marker);
  rec.kind = header.kind;
  rec.length = static_cast<std::uint16_t>(got);
  rec.tickLow = header.tickLow;
  rec.tickHigh = header.tickHigh;
  rec.data = got ? data : nullptr;
  // With length 100 and 60 bytes got, rec.length is 60 and the record counts as truncated.
  return got == header.length ? ReadStatus::kRecord : Status(ReadStatus::kTruncated);
}

}  // namespace pellucor
