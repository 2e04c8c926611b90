// Kind-0 record data built field by field, for the formatter's and the
// capture-file export's tests.
#pragma once

#include <cstdint>
#include <vector>

#include "dump_format.h"

namespace pellucor::test {

// The fields of a kind-0 record that the decoder reads.
struct Piu {
  std::uint8_t flags = 0;
  std::uint8_t ruOffset = 0;
  std::uint16_t dataCount = 0;
  std::uint16_t piuCount = 0;
  std::uint8_t th0 = 0x2C, th1 = 0x00, daf = 0x02, oaf = 0x01;
  std::uint16_t snf = 0x0005;
  std::uint8_t rh0 = 0x6B, rh1 = 0x80, rh2 = 0x00;
  std::uint16_t sense[2] = {0x0810, 0x0001};
  std::vector<std::uint8_t> ru;

  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> d(46 + ruOffset, 0xEE);
    d[16] = flags;
    d[19] = ruOffset;
    dump::PutU16(&d[20], dataCount);
    dump::PutU16(&d[22], piuCount);
    d[32] = th0;
    d[33] = th1;
    d[34] = daf;
    d[35] = oaf;
    dump::PutU16(&d[36], snf);
    d[38] = rh0;
    d[39] = rh1;
    d[40] = rh2;
    dump::PutU16(&d[42], sense[0]);
    dump::PutU16(&d[44], sense[1]);
    d.insert(d.end(), ru.begin(), ru.end());
    return d;
  }
  // The PIU count that covers the RH and the whole RU.
  Piu& CountRu() {
    piuCount = static_cast<std::uint16_t>(ru.size() + 3);
    return *this;
  }
};

}  // namespace pellucor::test
