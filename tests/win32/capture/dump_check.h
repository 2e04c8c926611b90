// Reading back a dump written under Wine: its records without their time
// stamps, which come from the clock, and a check that those stamps are the
// local time of day at the timer rate.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dump_format.h"

namespace capture_win32 {

struct DumpedRecord {
  char marker;
  std::uint8_t kind;
  std::vector<std::uint8_t> data;
  bool operator==(const DumpedRecord&) const = default;
};

struct Dump {
  std::vector<DumpedRecord> records;
  std::vector<std::uint32_t> ticks;
  bool wellFormed = false;  // records, one trailer, nothing after it
};

inline Dump ParseDump(const std::string& bytes) {
  Dump d;
  const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
  std::size_t at = 0, n = bytes.size();
  while (at < n && dump::IsMarker(p[at])) {
    if (n - at < dump::kRecordHeaderSize) return d;
    auto h = dump::DecodeHeaderAfterMarker(p[at], p + at + 1);
    at += dump::kRecordHeaderSize;
    if (n - at < h.length) return d;
    d.records.push_back({static_cast<char>(h.marker), h.kind, {p + at, p + at + h.length}});
    d.ticks.push_back(static_cast<std::uint32_t>(h.tickHigh) << 16 | h.tickLow);
    at += h.length;
  }
  d.wellFormed = at + 1 == n && p[at] == dump::kTrailer;
  return d;
}

// The timer count for the local time now, 1193180 / 65536 ticks a second.
inline std::uint32_t TicksNow() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  std::uint64_t ms = ((t.wHour * 60ull + t.wMinute) * 60 + t.wSecond) * 1000 + t.wMilliseconds;
  return static_cast<std::uint32_t>(ms * 1193180 / 65536 / 1000);
}

// Bytes from hexadecimal text; blanks between bytes are ignored.
inline std::vector<std::uint8_t> Hex(const char* text) {
  auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; text[i];) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<std::uint8_t>(digit(text[i]) * 16 + digit(text[i + 1])));
    i += 2;
  }
  return out;
}

}  // namespace capture_win32
