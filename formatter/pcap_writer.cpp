#include "pcap_writer.h"

#include <algorithm>
#include <cstring>

namespace pellucor {
namespace {

constexpr std::uint32_t kMagicMicroseconds = 0xA1B2C3D4;
constexpr std::uint16_t kVersionMajor = 2;
constexpr std::uint16_t kVersionMinor = 4;

}  // namespace

// With a buffer of no bytes Put would copy nothing and loop forever; the minimum rules that out.
PcapWriter::PcapWriter(std::size_t bufferSize) : buffer_(std::max<std::size_t>(bufferSize, 64)) {}

void PcapWriter::WriteFileHeader(std::uint32_t linkType, std::uint32_t snapLength) {
  PutValue(kMagicMicroseconds);
  PutValue(kVersionMajor);
  PutValue(kVersionMinor);
  PutValue(std::int32_t{0});   // time zone: times are UTC
  PutValue(std::uint32_t{0});  // accuracy of the times
  PutValue(snapLength);
  PutValue(linkType);
}

void PcapWriter::WriteFrame(std::int64_t microsSinceEpoch, std::initializer_list<Piece> pieces,
                            std::size_t wireSize) {
  std::size_t held = 0;
  for (const Piece& p : pieces) held += p.size;
  const std::int64_t micros = std::clamp<std::int64_t>(microsSinceEpoch, 0, kPcapLatestMicros);
  if (micros != microsSinceEpoch) ++clampedFrames_;
  PutValue(static_cast<std::uint32_t>(micros / 1'000'000));
  PutValue(static_cast<std::uint32_t>(micros % 1'000'000));
  PutValue(static_cast<std::uint32_t>(held));
  PutValue(static_cast<std::uint32_t>(std::max(wireSize, held)));
  for (const Piece& p : pieces) Put(p.bytes, p.size);
}

void PcapWriter::Put(const void* bytes, std::size_t size) {
  const auto* from = static_cast<const std::uint8_t*>(bytes);
  while (size) {
    // A piece larger than the free space is split across blocks; after a failed delivery the rest
    // of it is dropped.
    if (used_ == buffer_.size() && !Flush()) return;
    const std::size_t n = std::min(size, buffer_.size() - used_);
    std::memcpy(buffer_.data() + used_, from, n);
    used_ += n;
    from += n;
    size -= n;
  }
}

bool PcapWriter::Flush() {
  if (!failed_ && used_ && !Store(buffer_.data(), used_)) failed_ = true;
  used_ = 0;
  return !failed_;
}

}  // namespace pellucor
