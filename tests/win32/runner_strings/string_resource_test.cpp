/*
 * Checks that the string resource in the test program's own module holds the same texts as the
 * built-in list, first by direct reads, then through runner::LoadText.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "texts.h"

namespace {

bool LoadFromResource(unsigned number, char* buf, std::size_t size) {
  return LoadStringA(GetModuleHandleA(nullptr), number, buf, static_cast<int>(size)) > 0;
}

TEST(RunnerStringResource, EveryEntryReadsBackAsTheListHasIt) {
  ASSERT_FALSE(runner::BuiltInTexts().empty());
  for (const runner::TextEntry& e : runner::BuiltInTexts()) {
    char buf[runner::kTextBufferSize] = "";
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), e.number, buf, sizeof buf), 0) << e.number;
    EXPECT_STREQ(buf, e.text) << e.number;
  }
}

TEST(RunnerStringResource, LoadTextFromTheResource) {
  runner::SetTextLoader(LoadFromResource);
  // EXPECT rather than ASSERT, so that a mismatch still reaches the reset below and
  // LoadFromResource does not stay installed.
  EXPECT_STREQ(runner::LoadText(508), "Tessarin's copy of the\nPresentation Space is empty.");
  EXPECT_STREQ(runner::LoadText(526), "  ctr = %d");
  EXPECT_STREQ(runner::LoadText(281), "WAIT FOR");
  EXPECT_STREQ(runner::LoadText(4242), "String not found");
  runner::SetTextLoader(nullptr);
}

}  // namespace
