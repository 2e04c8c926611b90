// Where the fields of a path information unit lie in a kind-0 record, and
// the bits the decoder tests. 16-bit fields are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pellucor::piu {

constexpr std::size_t kFlags = 16;      // bit 0x20: the record crossed between nodes
constexpr std::size_t kRuOffset = 19;   // RU begins at kRuBase plus this
constexpr std::size_t kDataCount = 20;  // bytes dumped when the TH is not FID2
constexpr std::size_t kPiuCount = 22;   // basis of the RU count of a FID2 TH
constexpr std::size_t kTh0 = 32;
constexpr std::size_t kTh1 = 33;
constexpr std::size_t kDaf = 34;
constexpr std::size_t kOaf = 35;
constexpr std::size_t kSnf = 36;  // low byte first
constexpr std::size_t kRh0 = 38;
constexpr std::size_t kRh1 = 39;
constexpr std::size_t kRh2 = 40;
constexpr std::size_t kSense = 42;  // two halves, each low byte first
constexpr std::size_t kRuBase = 46;
// A record must reach the RU to be decoded.
constexpr std::size_t kFixedSize = kRuBase;

constexpr std::uint8_t kFlagsInterNode = 0x20;

// TH byte 0.
constexpr std::uint8_t kThFid2 = 0x20;
constexpr std::uint8_t kThBeginBiu = 0x08;  // the segment carries the RH
constexpr std::uint8_t kThEndBiu = 0x04;
constexpr std::uint8_t kThMpf = kThBeginBiu | kThEndBiu;
constexpr std::uint8_t kThEfi = 0x01;

// RH byte 0.
constexpr std::uint8_t kRhResponse = 0x80;
constexpr std::uint8_t kRhCategory = 0x60;
constexpr std::uint8_t kRhFormat = 0x08;
constexpr std::uint8_t kRhSense = 0x04;
constexpr std::uint8_t kRhBeginChain = 0x02;
constexpr std::uint8_t kRhEndChain = 0x01;
constexpr std::uint8_t kRhChain = kRhBeginChain | kRhEndChain;

// RU categories (RH byte 0 & kRhCategory).
constexpr std::uint8_t kCategorySc = 0x60;
constexpr std::uint8_t kCategoryDfc = 0x40;
constexpr std::uint8_t kCategoryNc = 0x20;
constexpr std::uint8_t kCategoryFmd = 0x00;

// RH byte 1.
constexpr std::uint8_t kRhDr1 = 0x80;
constexpr std::uint8_t kRhDr2 = 0x20;
constexpr std::uint8_t kRhException = 0x10;  // ERI of a request, RTI of a response
constexpr std::uint8_t kRhQueued = 0x02;
constexpr std::uint8_t kRhPacing = 0x01;

// RH byte 2.
constexpr std::uint8_t kRhBeginBracket = 0x80;
constexpr std::uint8_t kRhEndBracket = 0x40;
constexpr std::uint8_t kRhChangeDirection = 0x20;
constexpr std::uint8_t kRhConditionalEnd = 0x01;

}  // namespace pellucor::piu
