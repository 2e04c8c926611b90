#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "capture_test_support.h"
#include "dump_file.h"

using namespace capture_test;

namespace {

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string TempPath(const char* name) { return ::testing::TempDir() + name; }

}  // namespace

// The file gets exactly the dump, untranslated (0x0A stays one byte), and an
// existing longer file is emptied first.
TEST(DumpFile, ReplacesTheFileWithTheDump) {
  std::string path = TempPath("capture_dump_file.raw");
  { std::ofstream(path, std::ios::binary) << std::string(5000, 'x'); }
  QueueUnderTest q;
  const std::uint8_t bytes[] = {0x0D, 0x0A, 0x1A};
  q->Vintrel(9, sizeof bytes, bytes);
  ASSERT_EQ(capture::DumpToFile(*q, path.c_str()), 1);
  EXPECT_EQ(ReadFile(path), Dump(*q));
  std::remove(path.c_str());
}

TEST(DumpFile, AFileThatCannotBeCreatedGivesZero) {
  QueueUnderTest q;
  EXPECT_EQ(capture::DumpToFile(*q, TempPath("no-such-folder/x.raw").c_str()), 0);
}

// /dev/full takes the open and refuses every write, like a full disk.
TEST(DumpFile, AFullDiskGivesZero) {
  if (!std::fopen("/dev/full", "wb")) GTEST_SKIP() << "no /dev/full here";
  QueueUnderTest q;
  const std::uint8_t byte = 1;
  EXPECT_EQ(capture::DumpToFile(*q, "/dev/full"), 0) << "even the lone trailer must fail";
  q->Vintrel(1, 1, &byte);
  EXPECT_EQ(capture::DumpToFile(*q, "/dev/full"), 0);
}
