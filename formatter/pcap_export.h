// A dump as a capture file that network analysers open as SNA: one PPP
// frame (protocol 0x004D) per PIU record, holding the PIU in wire order, its
// time from the record's tick count and its direction in the PPP control
// byte. Queue elements and verb lists have no frame; they are counted.
#pragma once

#include <cstdint>

#include "dump_input.h"
#include "pcap_writer.h"
#include "piu_frame.h"
#include "record_clock.h"
#include "record_reader.h"

namespace pellucor {

constexpr std::uint16_t kPppProtocolSna = 0x004D;
constexpr std::uint8_t kPppAddress = 0xFF;
// The control byte: unnumbered information, with the poll/final bit set on
// what the workstation sent, so a filter can tell the two directions apart.
constexpr std::uint8_t kPppControlReceived = 0x03;
constexpr std::uint8_t kPppControlSent = 0x13;
// The largest frame: PPP header, TH, RH, sense and a 16-bit RU count.
constexpr std::uint32_t kPcapSnapLength = 4 + PiuFrame::kMaxHead + 0xFFFF;

struct PcapExportCounts {
  std::uint64_t frames = 0;  // PIU records written as frames
  std::uint64_t qel = 0;     // queue elements passed over
  std::uint64_t vpl = 0;     // verb parameter lists passed over
  std::uint64_t other = 0;   // records of any other kind passed over
  std::uint64_t clamped = 0; // frames dated outside what the file holds, given the nearest time it does
};

struct PcapExportResult {
  // kEnd when the dump was read to its end; otherwise why reading stopped
  // (the records before it are exported).
  ReadStatus read = ReadStatus::kEnd;
  bool written = true;  // every byte reached the output
  PcapExportCounts counts;
};

// The four PPP header bytes in front of a record's PIU.
void PppHeader(char marker, std::uint8_t out[4]);

// Writes the file header and a frame for every PIU record, then flushes.
PcapExportResult ExportPcap(DumpInput& in, PcapWriter& out, RecordClock clock);

}  // namespace pellucor
