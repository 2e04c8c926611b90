#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "texts.h"

namespace {

bool LoadFromResource(unsigned number, char* buf, std::size_t size) {
  return LoadStringA(GetModuleHandleA(nullptr), number, buf, static_cast<int>(size)) > 0;
}

struct Entry {
  unsigned number;
  const char* text;
};

const Entry kAll[] = {
#define RUNNER_STRING(name, number, text) {number, text},
#include "runner_strings.inc"
#undef RUNNER_STRING
};

TEST(RunnerStringResource, EveryEntryReadsBackAsTheListHasIt) {
  for (const Entry& e : kAll) {
    char buf[runner::kTextBufferSize] = "";
    ASSERT_GT(LoadStringA(GetModuleHandleA(nullptr), e.number, buf, sizeof buf), 0) << e.number;
    EXPECT_STREQ(buf, e.text) << e.number;
  }
}

TEST(RunnerStringResource, LoadTextFromTheResource) {
  runner::SetTextLoader(LoadFromResource);
  EXPECT_STREQ(runner::LoadText(508), "Tessarin's copy of the\nPresentation Space is empty.");
  EXPECT_STREQ(runner::LoadText(526), "  ctr = %d");
  EXPECT_STREQ(runner::LoadText(281), "WAIT FOR");
  EXPECT_STREQ(runner::LoadText(4242), "String not found");
  runner::SetTextLoader(nullptr);
}

}  // namespace
