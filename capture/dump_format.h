// The trace dump file (.RAW): the one format shared by the capture library,
// which writes it, and the formatter, which reads it.
//
// A dump is the queued records, oldest first, then one trailer byte 0xFF.
// No header, count or checksum. Every multi-byte field is little-endian and
// the bytes are written untranslated.
//
// Record layout (kRecordHeaderSize + length bytes):
//   offset 0  1 byte   marker    'R' received or 'S' sent
//   offset 1  2 bytes  length    data bytes, unsigned
//   offset 3  2 bytes  tickLow   low word of the tick count at capture
//   offset 5  2 bytes  tickHigh  high word of the tick count at capture
//   offset 7  1 byte   kind      how the data is decoded (RecordKind)
//   offset 8  length   data      the captured bytes, without the capture tag
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace dump {

constexpr std::uint8_t kMarkerReceived = 'R';
constexpr std::uint8_t kMarkerSent = 'S';
// The reader stops at the first marker byte that is neither 'R' nor 'S';
// the writer ends every dump with this one.
constexpr std::uint8_t kTrailer = 0xFF;

constexpr std::size_t kRecordHeaderSize = 8;
constexpr std::size_t kOffsetMarker = 0;
constexpr std::size_t kOffsetLength = 1;
constexpr std::size_t kOffsetTickLow = 3;
constexpr std::size_t kOffsetTickHigh = 5;
constexpr std::size_t kOffsetKind = 7;

enum RecordKind : std::uint8_t {
  kKindPiu = 0,  // SNA path information unit
  kKindQel = 1,  // queue element
  kKindVpl = 2,  // verb parameter list
};

// Marker and kind of a record, from the type code the emulator traced it with.
struct RecordClass {
  std::uint8_t marker;
  std::uint8_t kind;
};

// Types 1 to 10 are written: odd types were received, even ones sent;
// 1-6 are path information units, 7-8 queue elements, 9-10 verb parameter
// lists. Other types are kept in the queue but never written.
constexpr std::optional<RecordClass> ClassifyType(int type) {
  if (type < 1 || type > 10) return std::nullopt;
  std::uint8_t marker = (type % 2 == 1) ? kMarkerReceived : kMarkerSent;
  std::uint8_t kind = type <= 6 ? kKindPiu : (type <= 8 ? kKindQel : kKindVpl);
  return RecordClass{marker, kind};
}

constexpr bool IsMarker(std::uint8_t byte) { return byte == kMarkerReceived || byte == kMarkerSent; }

// Little-endian 16-bit fields.
inline void PutU16(std::uint8_t* at, std::uint16_t value) {
  at[0] = static_cast<std::uint8_t>(value & 0xFF);
  at[1] = static_cast<std::uint8_t>(value >> 8);
}
inline std::uint16_t GetU16(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

// The 8 header bytes of one record.
struct RecordHeader {
  std::uint8_t marker = kMarkerReceived;
  std::uint16_t length = 0;
  std::uint16_t tickLow = 0;
  std::uint16_t tickHigh = 0;
  std::uint8_t kind = kKindPiu;
};

inline void EncodeHeader(const RecordHeader& h, std::uint8_t out[kRecordHeaderSize]) {
  out[kOffsetMarker] = h.marker;
  PutU16(out + kOffsetLength, h.length);
  PutU16(out + kOffsetTickLow, h.tickLow);
  PutU16(out + kOffsetTickHigh, h.tickHigh);
  out[kOffsetKind] = h.kind;
}

// Decodes the 7 bytes that follow a marker byte already read.
inline RecordHeader DecodeHeaderAfterMarker(std::uint8_t marker, const std::uint8_t rest[kRecordHeaderSize - 1]) {
  RecordHeader h;
  h.marker = marker;
  h.length = GetU16(rest + kOffsetLength - 1);
  h.tickLow = GetU16(rest + kOffsetTickLow - 1);
  h.tickHigh = GetU16(rest + kOffsetTickHigh - 1);
  h.kind = rest[kOffsetKind - 1];
  return h;
}

}  // namespace dump
