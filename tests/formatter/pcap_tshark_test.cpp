// The capture-file export read back by the real tshark: for dumps written
// through the capture library's queue, for the golden dump and for odd
// records, every frame's TH, RH, sense and RU bytes, its segment, address,
// sequence and RH fields, direction and time equal what the formatter prints
// for the same record, and tshark finds nothing malformed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "dump_file.h"
#include "formatter_test_support.h"
#include "golden_records.h"
#include "piu_builder.h"
#include "shell.h"
#include "trace_queue.h"

namespace pellucor::test {
namespace {

const std::string kTool = std::string(TESSARIN_BINARY_DIR) + "/bin/pellucor";
const std::string kData = std::string(TESSARIN_SOURCE_DIR) + "/tests/data/formatter/";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string TempPath(const std::string& name) { return ::testing::TempDir() + name; }

// Runs a shell command, which must succeed; its standard output, and
// standard error in errors. The error file is the running test's own: the
// tests run side by side.
std::string Shell(const std::string& command, std::string* errors = nullptr) {
  const std::string errFile =
      TempPath(std::string("pcap_tshark_stderr_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  test_support::ShellRun run = test_support::RunShell(command + " 2>'" + errFile + "'");
  EXPECT_EQ(run.status, 0) << command << "\n" << ReadFile(errFile);
  if (errors) *errors = ReadFile(errFile);
  std::remove(errFile.c_str());
  return run.output;
}

// --- What the formatter printed for each PIU record -----------------------

struct FmtPiu {
  std::string th, rh, snc;  // as printed; empty when not shown
  std::string count;        // after "#:"
  std::string seg, daf, oaf, seq;
  bool efi = false;
  std::string request;  // the request-code line, empty when none
  std::string ru;       // the dumped RU bytes in hex
};

std::string After(const std::string& line, const std::string& tag) {
  std::size_t at = line.find(tag);
  if (at == std::string::npos) return "";
  at += tag.size();
  return line.substr(at, line.find(' ', at) - at);
}

std::vector<FmtPiu> ParseFmt(const std::string& fmt) {
  std::vector<std::string> lines;
  for (std::size_t at = 2 * kLineBytes; at + kLineBytes <= fmt.size(); at += kLineBytes) {
    std::string line = fmt.substr(at, kLineText);
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  std::vector<FmtPiu> records;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty() || i + 1 >= lines.size()) continue;
    const std::string prefix = lines[i + 1].substr(0, 7);
    if (prefix != "==R=>  " && prefix != "<=S==  " && prefix != "<=I=>  ") continue;
    FmtPiu r;
    const std::string& head = lines[i + 1];
    r.th = After(head, "TH:");
    r.rh = After(head, "RH:");
    r.snc = After(head, "SNC:");
    r.count = After(head, "#:");
    for (std::size_t j = i + 2; j < lines.size() && !lines[j].empty(); ++j) {
      const std::string& l = lines[j];
      if (l.starts_with(" SEG=")) {
        r.seg = After(l, "SEG=");
        r.efi = l.find("EFI=ON") != std::string::npos;
        r.daf = After(l, "DAF:");
        r.oaf = After(l, "OAF:");
        r.seq = After(l, "SEQ:");
      } else if (l.starts_with(" RU=")) {
        r.request = l;
      } else if (l.starts_with(" RU: ") || l.starts_with("     ")) {
        // Hex digits only: the character column stands after position 45.
        std::string hex = l.size() > 45 && l[45] == '<' ? l.substr(5, 35) : l.substr(5);
        for (char c : hex)
          if (c != ' ') r.ru += c;
      }
    }
    records.push_back(r);
  }
  return records;
}

// --- What tshark read ------------------------------------------------------

const char* const kFields[] = {
    "frame.time_epoch", "frame.len",     "frame.cap_len", "ppp.control", "sna.th.0",     "sna.th.fid",
    "sna.th.mpf",       "sna.th.efi",    "sna.th.daf",    "sna.th.oaf",  "sna.th.snf",   "sna.rh.0",
    "sna.rh.1",         "sna.rh.2",      "sna.rh.rri",    "sna.rh.ru_category",           "sna.rh.fi",
    "sna.rh.sdi",       "sna.rh.bci",    "sna.rh.eci",    "sna.rh.dr1",  "sna.rh.dr2",   "sna.rh.eri",
    "sna.rh.rti",       "sna.rh.qri",    "sna.rh.pi",     "sna.rh.bbi",  "sna.rh.ebi",   "sna.rh.cdi",
    "sna.rh.cebi",      "_ws.malformed", "_ws.expert",    "_ws.short",
};
using Fields = std::map<std::string, std::string>;

std::vector<Fields> Tshark(const std::string& pcap) {
  std::string command = "tshark -r '" + pcap + "' -o sna.defragment:FALSE -T fields -E occurrence=f";
  for (const char* f : kFields) command += std::string(" -e ") + f;
  std::string errors;
  std::string out = Shell(command, &errors);
  // tshark warns when it runs as root; anything else it says is a complaint.
  std::istringstream errLines(errors);
  for (std::string line; std::getline(errLines, line);)
    EXPECT_TRUE(line.empty() || line.starts_with("Running as user")) << line;
  std::vector<Fields> frames;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    Fields f;
    std::size_t at = 0;
    for (const char* name : kFields) {
      std::size_t tab = line.find('\t', at);
      f[name] = line.substr(at, tab == std::string::npos ? std::string::npos : tab - at);
      at = tab == std::string::npos ? line.size() : tab + 1;
    }
    frames.push_back(f);
  }
  return frames;
}

// The held bytes of every frame, in hex, straight from the file.
std::vector<std::string> FrameBytes(const std::string& pcap) {
  const std::string file = ReadFile(pcap);
  std::vector<std::string> frames;
  for (std::size_t at = 24; at + 16 <= file.size();) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(file.data() + at + 8);
    const std::size_t held = p[0] | p[1] << 8 | p[2] << 16 | std::size_t{p[3]} << 24;
    std::string hex;
    for (std::size_t i = 0; i < held; ++i) {
      char two[3];
      std::snprintf(two, sizeof two, "%02X", static_cast<std::uint8_t>(file[at + 16 + i]));
      hex += two;
    }
    frames.push_back(hex);
    at += 16 + held;
  }
  return frames;
}

int Number(const std::string& text, int base) { return text.empty() ? -1 : std::stoi(text, nullptr, base); }
int Byte(const std::string& hex, std::size_t i) { return Number(hex.substr(2 * i, 2), 16); }

// The RH bits that a request-code line names, as tshark's field values.
std::map<std::string, std::string> RequestLineBits(const std::string& line) {
  std::map<std::string, std::string> bits;
  auto has = [&](const char* text) { return line.find(text) != std::string::npos; };
  bits["sna.rh.rri"] = has(" RU=RSP") ? "1" : "0";
  if (has(" RU=RSP")) bits["sna.rh.rti"] = has("RSP-") ? "1" : "0";
  if (has(" RU=REQ")) bits["sna.rh.eri"] = has("REQ,EX") ? "1" : "0";
  if (has("REQ,NR")) bits["sna.rh.dr1"] = bits["sna.rh.dr2"] = "0";
  bits["sna.rh.ru_category"] = has("RC=SC,") ? "0x03" : has("RC=DFC,") ? "0x02" : has("RC=NC,") ? "0x01" : "0x00";
  if (has("RC=FMD,DATA")) bits["sna.rh.fi"] = "0";
  if (has("RC=FMD,FMH") || has("RC=NSH,")) bits["sna.rh.fi"] = "1";
  const std::string chain = After(line, "CHAIN=");
  bits["sna.rh.bci"] = chain == "ONLY" || chain == "1ST" ? "1" : "0";
  bits["sna.rh.eci"] = chain == "ONLY" || chain == "LAST" ? "1" : "0";
  // The flags at the end of a line cut to 78 characters count only when shown.
  const bool cut = line.size() == kLineText;
  auto flag = [&](const char* text, const char* field) {
    if (has(text)) bits[field] = "1";
    else if (!cut) bits[field] = "0";
  };
  flag(" QRI=", "sna.rh.qri");
  flag(" PI=", "sna.rh.pi");
  // tshark shows the bracket and direction bits of requests only: RH byte 2
  // of a response is reserved.
  if (has(" RU=RSP")) return bits;
  flag(" CDI=", "sna.rh.cdi");
  const std::string bracket = After(line, "BRACKET=");
  if (!cut || !bracket.empty()) {
    if (bracket == "BB/EB") bits["sna.rh.bbi"] = bits["sna.rh.ebi"] = "1";
    else if (bracket == "BB,CEB") bits["sna.rh.bbi"] = bits["sna.rh.cebi"] = "1", bits["sna.rh.ebi"] = "0";
    else if (bracket == "BB") bits["sna.rh.bbi"] = "1", bits["sna.rh.ebi"] = bits["sna.rh.cebi"] = "0";
    else if (bracket == "EB") bits["sna.rh.ebi"] = "1", bits["sna.rh.bbi"] = "0";
    else if (bracket == "CEB") bits["sna.rh.cebi"] = "1", bits["sna.rh.bbi"] = bits["sna.rh.ebi"] = "0";
    else bits["sna.rh.bbi"] = bits["sna.rh.ebi"] = bits["sna.rh.cebi"] = "0";
  }
  return bits;
}

struct Written {
  char marker;
  std::uint32_t ticks;
};

// Microseconds since the epoch of a tick count on 2024-03-09 (UTC).
std::int64_t ExpectedTime(std::uint32_t ticks) {
  return 1'709'942'400 * std::int64_t{1'000'000} + static_cast<std::int64_t>(ticks) * 1'080'000'000 / 19'663;
}

// Exports and formats the dump, and checks every frame against its record.
void CheckRoundTrip(const std::string& raw, const std::vector<Written>& pius, bool expectWhole = true) {
  const std::string pcap = raw + ".pcap", fmt = raw + ".FMT";
  Shell("TZ=UTC0 '" + kTool + "' --pcap '" + pcap + "' --date 2024-03-09 '" + raw + "'");
  Shell("'" + kTool + "' '" + raw + "' '" + fmt + "'");
  const std::vector<FmtPiu> shown = ParseFmt(ReadFile(fmt));
  const std::vector<Fields> read = Tshark(pcap);
  const std::vector<std::string> bytes = FrameBytes(pcap);
  ASSERT_EQ(shown.size(), pius.size());
  ASSERT_EQ(read.size(), pius.size());
  ASSERT_EQ(bytes.size(), pius.size());

  for (std::size_t i = 0; i < pius.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1) + " of " + raw);
    const FmtPiu& f = shown[i];
    const Fields& t = read.at(i);
    EXPECT_EQ(t.at("_ws.malformed"), "");
    EXPECT_EQ(t.at("_ws.expert"), "");
    EXPECT_EQ(t.at("ppp.control"), pius[i].marker == 'S' ? "0x13" : "0x03");
    const std::string& time = t.at("frame.time_epoch");
    EXPECT_EQ(std::stoll(time.substr(0, time.find('.'))) * 1'000'000 + std::stoll(time.substr(time.find('.') + 1, 6)),
              ExpectedTime(pius[i].ticks));

    const std::string ppp = pius[i].marker == 'S' ? "FF13004D" : "FF03004D";
    if (f.th.empty()) {
      // Not taken as FID2: the frame holds the TH bytes and the dumped bytes.
      EXPECT_EQ(bytes[i].substr(0, 8), ppp);
      EXPECT_EQ(bytes[i].substr(8 + 12), f.ru);
      continue;
    }
    EXPECT_EQ(bytes[i], ppp + f.th + f.rh + f.snc + f.ru);
    const int th0 = Byte(f.th, 0);
    EXPECT_EQ(Number(t.at("sna.th.0"), 16), th0);
    EXPECT_EQ(Number(t.at("sna.th.fid"), 16), th0 >> 4);
    const std::map<std::string, int> mpf = {{"ONLY", 3}, {"1ST", 2}, {"LAST", 1}, {"MID", 0}};
    EXPECT_EQ(Number(t.at("sna.th.mpf"), 10), mpf.at(f.seg));
    EXPECT_EQ(t.at("sna.th.efi"), f.efi ? "1" : "0");
    EXPECT_EQ(Number(t.at("sna.th.daf"), 16), Number(f.daf, 16));
    EXPECT_EQ(Number(t.at("sna.th.oaf"), 16), Number(f.oaf, 16));
    EXPECT_EQ(Number(t.at("sna.th.snf"), 10), Number(f.seq, 16));
    // The PIU's length by its count, and what the frame holds of it.
    const int count = Number(f.count, 16) - (f.snc.empty() ? 0 : 4);
    EXPECT_EQ(Number(t.at("frame.len"), 10), static_cast<int>(4 + (f.th + f.rh + f.snc).size() / 2) + count);
    EXPECT_EQ(Number(t.at("frame.cap_len"), 10), static_cast<int>(bytes[i].size() / 2));
    if (expectWhole) {
      EXPECT_EQ(t.at("_ws.short"), "");
    }

    EXPECT_EQ(f.rh.empty(), f.request.empty());
    if (f.rh.empty()) {
      EXPECT_EQ(t.at("sna.rh.0"), "");
      continue;
    }
    for (int b = 0; b < 3; ++b) EXPECT_EQ(Number(t.at("sna.rh." + std::to_string(b)), 16), Byte(f.rh, b));
    EXPECT_EQ(t.at("sna.rh.sdi"), f.snc.empty() ? "0" : "1");
    for (const auto& [field, value] : RequestLineBits(f.request)) EXPECT_EQ(t.at(field), value) << field << ": " << f.request;
  }
}

// --- Dumps ----------------------------------------------------------------

class ListedTicks : public capture::TickSource {
 public:
  explicit ListedTicks(std::vector<std::uint32_t> ticks) : ticks_(std::move(ticks)) {}
  std::uint32_t Now() override { return ticks_.at(next_++); }

 private:
  std::vector<std::uint32_t> ticks_;
  std::size_t next_ = 0;
};

struct Traced {
  std::int16_t type;
  std::vector<std::uint8_t> data;
};

// A dump written by the capture library from the traced records; the PIUs
// it holds, with their directions and ticks.
std::vector<Written> WriteQueueDump(const std::string& path, const std::vector<Traced>& traced) {
  std::vector<std::uint32_t> ticks;
  for (std::size_t i = 0; i < traced.size(); ++i) ticks.push_back(static_cast<std::uint32_t>(0x10000 + i * 37));
  ListedTicks clock(ticks);
  capture::TraceQueue queue(clock);
  std::vector<Written> pius;
  for (std::size_t i = 0; i < traced.size(); ++i) {
    queue.Vintrel(traced[i].type, static_cast<std::uint16_t>(traced[i].data.size()), traced[i].data.data());
    if (traced[i].type >= 1 && traced[i].type <= 6) pius.push_back({traced[i].type % 2 ? 'R' : 'S', ticks[i]});
  }
  EXPECT_EQ(capture::DumpToFile(queue, path.c_str()), 1);
  return pius;
}

Piu Segment(std::uint8_t th0, std::uint8_t rh0, std::uint8_t rh1, std::uint8_t rh2, std::vector<std::uint8_t> ru,
            std::uint16_t snf) {
  Piu p;
  p.th0 = th0;
  p.rh0 = rh0;
  p.rh1 = rh1;
  p.rh2 = rh2;
  p.snf = snf;
  p.daf = static_cast<std::uint8_t>(snf & 0xFF);
  p.oaf = static_cast<std::uint8_t>(0x80 | (snf >> 8));
  p.ru = std::move(ru);
  p.piuCount = static_cast<std::uint16_t>(p.ru.size() + (th0 & 0x08 ? 3 : 0) + (th0 & 0x08 && rh0 & 0x04 ? 4 : 0));
  return p;
}

TEST(PcapTshark, EverySegmentKindReadsBackAsTheFormatterShowsIt) {
  // Request/response headers of every category, direction, chain and bracket.
  const struct {
    std::uint8_t rh0, rh1, rh2;
    std::vector<std::uint8_t> ru;
  } headers[] = {
      {0x6B, 0x80, 0x00, {0x31, 0x01, 0x03, 0x03, 0xB1}},  // BIND request
      {0xEB, 0x80, 0x00, {0x31}},                          // its positive response
      {0xEF, 0x90, 0x00, {0x31}},                          // a negative response with sense data
      {0x4B, 0x10, 0xC0, {0x04, 0x00, 0x01}},              // LUSTAT, exception, begin and end bracket
      {0x2B, 0x00, 0x21, {0x00}},                          // NC, no response, CDI, conditional end
      {0x02, 0x23, 0x80, {0xC8, 0x85, 0x93, 0x93, 0x96}},  // FM data, first in chain, DR2 QRI PI
      {0x0A, 0x80, 0x00, {0x01, 0x02, 0x01}},              // FM header (CONTACT), first in chain
      {0x01, 0x20, 0x40, {0xC1, 0xC2}},                    // last in chain, end bracket
      {0x00, 0x80, 0x01, {0xC1}},                          // middle of a chain
      {0x87, 0x00, 0x00, {0x00}},                          // FM data response with sense data
  };
  std::vector<Traced> traced;
  std::uint16_t snf = 0x1234;
  for (std::uint8_t th0 : {0x2C, 0x28, 0x2D})
    for (const auto& h : headers)
      traced.push_back({static_cast<std::int16_t>(1 + snf % 6), Segment(th0, h.rh0, h.rh1, h.rh2, h.ru, snf++).Bytes()});
  for (std::uint8_t th0 : {0x20, 0x24, 0x21, 0x25}) {
    Piu p = Segment(th0, 0x00, 0x00, 0x00, {0xC1, 0xC2, 0xC3, 0x40, 0xF1}, snf++);
    p.flags = 0x20;  // crossed between nodes
    traced.push_back({static_cast<std::int16_t>(1 + snf % 6), p.Bytes()});
  }
  traced.push_back({7, Counting(30)});  // a queue element between them: no frame
  traced.push_back({2, Segment(0x2C, 0x03, 0x80, 0x00, Counting(100, 0x40), snf++).Bytes()});

  const std::string raw = TempPath("pcap_segments.RAW");
  CheckRoundTrip(raw, WriteQueueDump(raw, traced));
}

TEST(PcapTshark, TheGoldenDumpReadsBackAsTheFormatterShowsIt) {
  const std::string raw = TempPath("pcap_golden.RAW");
  std::ofstream(raw, std::ios::binary) << ReadFile(kData + "golden.RAW");
  std::vector<Written> pius;
  for (const GoldenRecord& r : GoldenRecords())
    if (r.type >= 1 && r.type <= 6) pius.push_back({r.type % 2 ? 'R' : 'S', r.ticks});
  CheckRoundTrip(raw, pius);
}

TEST(PcapTshark, OddRecordsExportAsFarAsTheyGoAndNothingIsMalformed) {
  Piu bind = Segment(0x2C, 0x6B, 0x80, 0x00, Counting(12, 0x31), 7);
  Piu longCount = bind;
  longCount.piuCount = 400;  // more than the record holds
  Piu wrapped = bind;
  wrapped.piuCount = 1;  // below the RH: wraps to 65534
  Piu senseShort = Segment(0x2C, 0xEF, 0x90, 0x00, {0x31}, 8);
  senseShort.piuCount = 5;  // below RH and sense
  Piu offsetPast = bind;
  offsetPast.ruOffset = 200;  // the RU begins past the data
  offsetPast.ru.clear();
  Piu fid1 = Segment(0x1C, 0x6B, 0x80, 0x00, Counting(20), 9);
  fid1.dataCount = 60;  // not FID2, and a data count past the data
  const std::vector<std::uint8_t> full = bind.Bytes();
  auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(full.begin(), full.begin() + n); };

  // Each record with the bytes its frame holds and the length its counts give.
  struct Odd {
    std::vector<std::uint8_t> data;
    int held, wire;
  };
  const std::vector<Odd> odd = {
      {longCount.Bytes(), 4 + 9 + 12, 4 + 9 + 397},
      {wrapped.Bytes(), 4 + 9 + 12, 4 + 9 + 65534},
      {senseShort.Bytes(), 4 + 13 + 1, 4 + 13 + 65534},
      {offsetPast.Bytes(), 4 + 9, 4 + 9 + 12},
      {fid1.Bytes(), 4 + 6 + 20, 4 + 6 + 60},
      {cut(0), 4, 4 + 6},
      {cut(20), 4, 4 + 6},
      {cut(33), 4 + 1, 4 + 9 + 12},  // TH byte 0 alone
      {cut(37), 4 + 4, 4 + 9 + 12},  // the sequence number's high byte is missing
      {cut(38), 4 + 6, 4 + 9 + 12},
      {cut(40), 4 + 8, 4 + 9 + 12},
      {cut(45), 4 + 9, 4 + 9 + 12},
      {cut(50), 4 + 9 + 4, 4 + 9 + 12},
      {full, 4 + 9 + 4, 4 + 9 + 12},  // the file ends 50 bytes into it
  };
  DumpBuilder dump;
  for (std::size_t i = 0; i < odd.size(); ++i) dump.Record(i % 2 ? 'S' : 'R', 0, odd[i].data);
  std::vector<std::uint8_t> bytes = dump.Done(false);
  bytes.resize(bytes.size() - (full.size() - 50));

  const std::string raw = TempPath("pcap_odd.RAW");
  std::ofstream(raw, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
  const std::string pcap = raw + ".pcap";
  Shell("'" + kTool + "' --pcap '" + pcap + "' '" + raw + "'");
  const std::vector<Fields> read = Tshark(pcap);
  ASSERT_EQ(read.size(), odd.size());
  for (std::size_t i = 0; i < read.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_EQ(read[i].at("_ws.malformed"), "");
    EXPECT_EQ(read[i].at("_ws.expert"), "");
    EXPECT_EQ(Number(read[i].at("frame.cap_len"), 10), odd[i].held);
    EXPECT_EQ(Number(read[i].at("frame.len"), 10), odd[i].wire);
  }
}

}  // namespace
}  // namespace pellucor::test
