/*
 * Checks the exports of vintrel.dll: that ordinals and names lead to the same addresses, and what
 * the two simple entry points return.
 */
#include <gtest/gtest.h>

#include "vintrel_library.h"

using namespace capture_win32;

TEST(VintrelExports, OrdinalsOneToThreeAreWepVintrelAndStartTraceDump) {
  VintrelLibrary lib;
  ASSERT_TRUE(lib.Loaded());
  EXPECT_EQ(reinterpret_cast<void*>(lib.wep), Export<void*>(lib.module, "WEP"));
  EXPECT_EQ(reinterpret_cast<void*>(lib.vintrel), Export<void*>(lib.module, "VINTREL"));
  EXPECT_EQ(reinterpret_cast<void*>(lib.startTraceDump), Export<void*>(lib.module, "STARTTRACEDUMP"));
  // Ordinal 4 must find nothing, which pins the numbering to end at 3.
  EXPECT_EQ(Export<void*>(lib.module, MAKEINTRESOURCEA(4)), nullptr);
}

TEST(VintrelExports, WepAndVintrelReturnOne) {
  VintrelLibrary lib;
  ASSERT_TRUE(lib.Loaded());
  const std::uint8_t byte = 0x2D;
  EXPECT_EQ(lib.vintrel(1, 1, &byte), 1);
  EXPECT_EQ(lib.vintrel(0, 0, nullptr), 1);
  // The temporary vector lives until the whole statement ends, so the pointer stays valid during
  // the call.
  EXPECT_EQ(lib.vintrel(1, 60000, std::vector<std::uint8_t>(60000).data()), 1) << "too large for the pool";
  EXPECT_EQ(lib.wep(0), 1);
}
