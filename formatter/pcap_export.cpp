#include "pcap_export.h"

namespace pellucor {

void PppHeader(char marker, std::uint8_t out[4]) {
  out[0] = kPppAddress;
  out[1] = marker == 'S' ? kPppControlSent : kPppControlReceived;
  // High byte first, so 0x004D goes out as 0x00, 0x4D.
  out[2] = static_cast<std::uint8_t>(kPppProtocolSna >> 8);
  out[3] = static_cast<std::uint8_t>(kPppProtocolSna & 0xFF);
}

PcapExportResult ExportPcap(DumpInput& in, PcapWriter& out, RecordClock clock) {
  PcapExportResult result;
  out.WriteFileHeader(kLinkTypePpp, kPcapSnapLength);
  RecordReader reader(in);
  TraceRecord rec;
  while (!out.Failed()) {
    dump::RecordHeader header;
    ReadStatus status = reader.NextHeader(header);
    if (status == ReadStatus::kRecord) status = reader.ReadData(header, rec);
    // A record the dump cuts short is exported as far as it goes, as the last.
    const bool cut = status == ReadStatus::kTruncated && header.length;
    if (status != ReadStatus::kRecord && !cut) {
      result.read = status;
      break;
    }
    // Every record moves the clock, so that no midnight goes unseen.
    const std::int64_t time = clock.Time((std::uint32_t{header.tickHigh} << 16) | header.tickLow);
    switch (header.kind) {
      case dump::kKindPiu: {
        const PiuFrame f = MakePiuFrame(rec);
        std::uint8_t ppp[4];
        PppHeader(rec.marker, ppp);
        out.WriteFrame(time, {{ppp, sizeof ppp}, {f.head, f.headSize}, {f.ru, f.ruSize}}, sizeof ppp + f.wireSize);
        ++result.counts.frames;
        break;
      }
      case dump::kKindQel: ++result.counts.qel; break;
      case dump::kKindVpl: ++result.counts.vpl; break;
      default: ++result.counts.other; break;
    }
    if (cut) {
      result.read = status;
      break;
    }
  }
  result.counts.clamped = out.ClampedFrames();
  result.written = out.Flush();
  return result;
}

}  // namespace pellucor
