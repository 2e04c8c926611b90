// Small helpers for the formatter tests: records with exactly sized data (so
// the sanitizer catches any read past them) and rendered output as lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "dump_format.h"
#include "render_context.h"
#include "trace_record.h"

namespace pellucor::test {

// A record that owns its data in a block of exactly its length.
struct OwnedRecord {
  TraceRecord rec;
  std::unique_ptr<std::uint8_t[]> bytes;

  OwnedRecord(char marker, std::uint8_t kind, const std::vector<std::uint8_t>& data,
              std::uint16_t tickLow = 0, std::uint16_t tickHigh = 0) {
    rec.marker = marker;
    rec.kind = kind;
    rec.length = static_cast<std::uint16_t>(data.size());
    rec.tickLow = tickLow;
    rec.tickHigh = tickHigh;
    if (!data.empty()) {
      bytes = std::make_unique<std::uint8_t[]>(data.size());
      std::copy(data.begin(), data.end(), bytes.get());
    }
    rec.data = bytes.get();
  }
};

// Splits written output into the 78-character texts of its lines, with the
// trailing blanks of the padding removed; checks every line's frame.
inline std::vector<std::string> SplitLines(const std::string& out) {
  EXPECT_EQ(out.size() % kLineBytes, 0u) << "output is not whole lines";
  std::vector<std::string> lines;
  for (std::size_t at = 0; at + kLineBytes <= out.size(); at += kLineBytes) {
    std::string line = out.substr(at, kLineBytes);
    EXPECT_EQ(line.substr(kLineText), "\r\n") << "line " << lines.size();
    line.resize(kLineText);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

// Runs fn against a fresh context and returns the lines it wrote.
template <typename Fn>
std::vector<std::string> Render(Fn fn) {
  StringOutput out;
  RenderContext r(out);
  fn(r);
  out.Flush();
  return SplitLines(out.Text());
}

// Bytes 0, 1, 2, ... of the given length.
inline std::vector<std::uint8_t> Counting(std::size_t n, std::uint8_t first = 0) {
  std::vector<std::uint8_t> v(n);
  for (std::size_t i = 0; i < n; ++i) v[i] = static_cast<std::uint8_t>(first + i);
  return v;
}

// A dump file's bytes: records, then (unless omitted) the trailer.
class DumpBuilder {
 public:
  DumpBuilder& Record(char marker, std::uint8_t kind, const std::vector<std::uint8_t>& data,
                      std::uint32_t ticks = 0) {
    dump::RecordHeader h;
    h.marker = static_cast<std::uint8_t>(marker);
    h.kind = kind;
    h.length = static_cast<std::uint16_t>(data.size());
    h.tickLow = static_cast<std::uint16_t>(ticks & 0xFFFF);
    h.tickHigh = static_cast<std::uint16_t>(ticks >> 16);
    std::uint8_t header[dump::kRecordHeaderSize];
    dump::EncodeHeader(h, header);
    bytes_.insert(bytes_.end(), header, header + sizeof header);
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return *this;
  }
  DumpBuilder& Raw(std::initializer_list<std::uint8_t> raw) {
    bytes_.insert(bytes_.end(), raw);
    return *this;
  }
  std::vector<std::uint8_t> Done(bool trailer = true) const {
    std::vector<std::uint8_t> out = bytes_;
    if (trailer) out.push_back(dump::kTrailer);
    return out;
  }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace pellucor::test
