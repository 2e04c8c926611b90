// The Win32 output file (pellucor.exe's formatted file, LZCopyOnto's copy)
// under Wine: it takes the target's place only when committed, and the dump
// is told apart from it by file identity.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/output_file.h"
#include "gui_driver.h"

namespace common {
namespace {

class OutputFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = gui::FreshFolder("pellucor_output");
    std::ofstream(Path("old.FMT"), std::ios::binary) << "a good old output";
  }
  void TearDown() override { gui::RemoveFolder(dir_); }
  std::string Path(const char* name) const { return dir_ + name; }
  std::string Read(const char* name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::vector<std::string> Names() const { return gui::NamesIn(dir_); }
  std::string dir_;
};

TEST_F(OutputFileTest, AnAbandonedOutputLeavesTheTargetAsItWas) {
  {
    OutputFile out;
    ASSERT_TRUE(out.Open(Path("old.FMT").c_str()));
    std::fputs("half a formatted fi", out.stream());
    EXPECT_EQ(Names().size(), 2u);  // the target and the temporary file beside it
  }
  EXPECT_EQ(Read("old.FMT"), "a good old output");
  EXPECT_EQ(Names(), std::vector<std::string>{"old.FMT"});
}

TEST_F(OutputFileTest, ACommittedOutputReplacesOrCreatesTheTarget) {
  for (const char* name : {"old.FMT", "new.FMT"}) {
    OutputFile out;
    ASSERT_TRUE(out.Open(Path(name).c_str()));
    std::fputs("the whole formatted file", out.stream());
    ASSERT_TRUE(out.Commit());
    EXPECT_EQ(Read(name), "the whole formatted file");
  }
  EXPECT_EQ(Names().size(), 2u);
  OutputFile nowhere;
  EXPECT_FALSE(nowhere.Open((dir_ + "no such folder\\x.FMT").c_str()));
}

TEST_F(OutputFileTest, TheDumpIsKnownByItsIdentityNotItsName) {
  ASSERT_TRUE(CreateHardLinkA(Path("link.FMT").c_str(), Path("old.FMT").c_str(), nullptr));
  std::ofstream(Path("other.FMT"), std::ios::binary) << "a good old output";
  std::FILE* dump = std::fopen(Path("old.FMT").c_str(), "rb");
  ASSERT_NE(dump, nullptr);
  EXPECT_TRUE(IsSameFile(dump, Path("old.FMT").c_str()));
  EXPECT_TRUE(IsSameFile(dump, (dir_ + ".\\OLD.fmt").c_str()));
  EXPECT_TRUE(IsSameFile(dump, Path("link.FMT").c_str()));
  EXPECT_FALSE(IsSameFile(dump, Path("other.FMT").c_str()));
  EXPECT_FALSE(IsSameFile(dump, Path("missing.FMT").c_str()));
  std::fclose(dump);
}

}  // namespace
}  // namespace common
