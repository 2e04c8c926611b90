/*
 * Builds the fixed list of trace records behind the golden dump. GoldenRecords runs Make on its
 * first call; Make lays out PIU records with Piu, whose RU bytes come from Bind, Ebcdic or
 * literals, and fills the others with Block. The golden test feeds the list to the capture queue
 * and takes its time stamps from the same list by position, so the order matters as much as the
 * bytes. Changing a written record changes the dump that is compared with the checked-in files.
 */
#include "golden_records.h"

#include <algorithm>
#include <string>

#include "dump_format.h"

namespace pellucor::test {
namespace {

// EBCDIC for the letters, digits and blanks of s.
std::vector<std::uint8_t> Ebcdic(const std::string& s) {
  std::vector<std::uint8_t> out;
  for (char c : s) {
    if (c >= 'A' && c <= 'I') out.push_back(static_cast<std::uint8_t>(0xC1 + (c - 'A')));
    else if (c >= 'J' && c <= 'R') out.push_back(static_cast<std::uint8_t>(0xD1 + (c - 'J')));
    else if (c >= 'S' && c <= 'Z') out.push_back(static_cast<std::uint8_t>(0xE2 + (c - 'S')));
    else if (c >= 'a' && c <= 'i') out.push_back(static_cast<std::uint8_t>(0x81 + (c - 'a')));
    else if (c >= 'j' && c <= 'r') out.push_back(static_cast<std::uint8_t>(0x91 + (c - 'j')));
    else if (c >= 's' && c <= 'z') out.push_back(static_cast<std::uint8_t>(0xA2 + (c - 's')));
    else if (c >= '0' && c <= '9') out.push_back(static_cast<std::uint8_t>(0xF0 + (c - '0')));
    else out.push_back(0x40);
  }
  return out;
}

// Make names only the fields it changes. Designated initializers must follow the declaration
// order, so moving a member here can break them.
struct PiuFields {
  std::uint8_t flags = 0, th0 = 0x2C, rh0 = 0x6B, rh1 = 0x80, rh2 = 0x00;
  std::uint16_t snf = 1;
  std::uint32_t sense = 0;  // shown high half first, each half high byte first
  std::vector<std::uint8_t> ru;
  bool countRh = true;
};

std::vector<std::uint8_t> Piu(const PiuFields& f) {
  std::vector<std::uint8_t> d(46 + f.ru.size(), 0);
  std::copy(f.ru.begin(), f.ru.end(), d.begin() + 46);
  d[16] = f.flags;
  // The first count covers the RU alone, the second also the 3 RH bytes if countRh is set: the 29
  // bytes of Bind give 29 and 32.
  dump::PutU16(&d[20], static_cast<std::uint16_t>(f.ru.size()));
  dump::PutU16(&d[22], static_cast<std::uint16_t>(f.ru.size() + (f.countRh ? 3 : 0)));
  d[32] = f.th0;
  d[34] = 0x02;  // DAF
  d[35] = 0x01;  // OAF
  dump::PutU16(&d[36], f.snf);
  d[38] = f.rh0;
  d[39] = f.rh1;
  d[40] = f.rh2;
  dump::PutU16(&d[42], static_cast<std::uint16_t>(f.sense >> 16));
  dump::PutU16(&d[44], static_cast<std::uint16_t>(f.sense));
  return d;
}

std::vector<std::uint8_t> Block(std::size_t size, std::size_t codeAt, std::uint8_t code) {
  std::vector<std::uint8_t> d(size);
  // The product is cut to a byte, so the pattern repeats after 256 bytes. codeAt must be below
  // size, as the code then replaces one pattern byte.
  for (std::size_t i = 0; i < size; ++i) d[i] = static_cast<std::uint8_t>(i * 7);
  d[codeAt] = code;
  return d;
}

std::vector<std::uint8_t> Bind() {
  std::vector<std::uint8_t> ru = {0x31, 0x01, 0x03, 0x03, 0xB1, 0xB0, 0x30, 0x80, 0x00, 0x00,
                                  0x85, 0x85, 0x00, 0x00, 0x02, 0x80, 0x00, 0x00, 0x00, 0x00,
                                  0x18, 0x50, 0x00, 0x7E, 0x00, 0x00, 0x00, 0x00, 0x00};
  return ru;
}

std::vector<GoldenRecord> Make() {
  std::vector<GoldenRecord> r;
  r.push_back({2, 0x0001FFF0, Piu({.ru = Bind()})});
  // 41 ticks later the stamp is 0x00020019: the low word has gone from 0xFFF0 to 0x0019 and the
  // high word has risen by one.
  r.push_back({1, 0x0001FFF0 + 41, Piu({.rh0 = 0xEB, .rh1 = 0x80, .ru = {0x31}})});
  r.push_back({7, 0x00020020, Block(52, 8, 0x16)});
  r.push_back({8, 0x00020021, Block(48, 8, 0x13)});
  r.push_back({4, 0x00020030, Piu({.th0 = 0x28, .rh0 = 0x02, .rh1 = 0x80, .rh2 = 0x80, .snf = 2,
                                   .ru = Ebcdic("Logon applid TSO user ALICE 0123456789")})});
  // Only the first segment of the chain has an RH, so the counts of the middle and last ones leave
  // it out, though Piu still stores the default RH bytes in the record.
  r.push_back({6, 0x00020031, Piu({.th0 = 0x20, .snf = 3, .ru = Ebcdic("middle of the chain"), .countRh = false})});
  r.push_back({3, 0x00020032, Piu({.flags = 0x20, .th0 = 0x24, .snf = 4, .ru = Ebcdic("END"), .countRh = false})});
  r.push_back({10, 0x00020100, Block(40, 16, 0x0C)});
  r.push_back({9, 0x00020101, Block(24, 16, 0x1B)});
  r.push_back({11, 0x00020102, Block(10, 0, 0)});  // never written
  r.push_back({1, 0x00020200, Piu({.rh0 = 0xEF, .rh1 = 0x90, .sense = 0x08010000, .ru = {0x08, 0x01, 0x00, 0x00, 0x31}})});
  r.push_back({2, 0x00020300, Piu({.rh0 = 0x4B, .rh1 = 0x80, .rh2 = 0x40, .ru = {0x04, 0x00, 0x01, 0x00, 0x00}})});
  r.push_back({5, 0x00020400, Piu({.th0 = 0x1C, .ru = Block(20, 0, 0xAB)})});
  r.push_back({2, 0x00030000, Piu({.flags = 0x20, .rh0 = 0x0B, .rh1 = 0x13, .rh2 = 0xA1, .ru = {0x01, 0x02, 0x02}})});
  return r;
}

}  // namespace

const std::vector<GoldenRecord>& GoldenRecords() {
  // Built once and kept until the program ends, so references to the records stay valid and asking
  // for each time stamp does not rebuild the list.
  static const std::vector<GoldenRecord> records = Make();
  return records;
}

}  // namespace pellucor::test
