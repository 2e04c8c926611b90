// A classic capture file (the libpcap format): a 24-byte file header, then
// per frame a 16-byte header (seconds, microseconds, bytes held, bytes the
// frame had on the wire) and the bytes held. Written in this machine's byte
// order, which the magic number tells readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace pellucor {

// Link type 9: PPP, where a frame starts with the address 0xFF, the control
// byte and the two-byte protocol number.
constexpr std::uint32_t kLinkTypePpp = 9;
constexpr std::size_t kPcapFileHeaderSize = 24;
constexpr std::size_t kPcapFrameHeaderSize = 16;

class PcapWriter {
 public:
  explicit PcapWriter(std::size_t bufferSize = 1 << 16);
  virtual ~PcapWriter() = default;
  PcapWriter(const PcapWriter&) = delete;
  PcapWriter& operator=(const PcapWriter&) = delete;

  void WriteFileHeader(std::uint32_t linkType, std::uint32_t snapLength);
  // One frame of held bytes in pieces; wireSize is at least their total.
  struct Piece {
    const std::uint8_t* bytes;
    std::size_t size;
  };
  // A time the file cannot hold (before 1970, or past the 32-bit seconds
  // in 2106) is written as the nearest one it can, and counted.
  void WriteFrame(std::int64_t microsSinceEpoch, std::initializer_list<Piece> pieces, std::size_t wireSize);
  std::uint64_t ClampedFrames() const { return clampedFrames_; }

  // Hands on everything written; false once any delivery has failed.
  bool Flush();
  bool Failed() const { return failed_; }

 protected:
  // Takes a block of bytes; false when they could not all be stored.
  virtual bool Store(const std::uint8_t* bytes, std::size_t size) = 0;

 private:
  void Put(const void* bytes, std::size_t size);
  template <typename T>
  void PutValue(T value) {
    Put(&value, sizeof value);
  }

  std::vector<std::uint8_t> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
  std::uint64_t clampedFrames_ = 0;
};

// The latest time a frame header holds: 2106-02-07 06:28:15.999999 UTC.
constexpr std::int64_t kPcapLatestMicros = std::int64_t{0xFFFFFFFF} * 1'000'000 + 999'999;

// Collects the file in memory (tests, benchmarks).
class PcapMemoryWriter : public PcapWriter {
 public:
  using PcapWriter::PcapWriter;
  const std::string& Bytes() const { return bytes_; }

 protected:
  bool Store(const std::uint8_t* bytes, std::size_t size) override {
    bytes_.append(reinterpret_cast<const char*>(bytes), size);
    return true;
  }

 private:
  std::string bytes_;
};

// Writes to an open stdio stream (a file opened in binary mode, or stdout).
class PcapFileWriter : public PcapWriter {
 public:
  explicit PcapFileWriter(std::FILE* file, std::size_t bufferSize = 1 << 16) : PcapWriter(bufferSize), file_(file) {}

 protected:
  bool Store(const std::uint8_t* bytes, std::size_t size) override {
    return std::fwrite(bytes, 1, size, file_) == size;
  }

 private:
  std::FILE* file_;
};

}  // namespace pellucor
