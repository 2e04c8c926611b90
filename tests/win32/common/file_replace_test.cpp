// LZCopyOnto: the target holds exactly the copied bytes afterwards, and a
// copy that fails leaves the target and its folder as they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "file_replace.h"
#include "gui_driver.h"

namespace {

// Each test gets a fresh folder, so Names() shows just what that test and the copy put there. That
// is how a leftover working file would be noticed.
class FileReplace : public testing::Test {
 protected:
  void SetUp() override { dir_ = gui::FreshFolder("file_replace"); }
  void TearDown() override { gui::RemoveFolder(dir_); }

  std::string Path(const char* name) const { return dir_ + name; }
  static void Write(const std::string& path, const std::string& bytes) {
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the copy starts. Binary mode keeps \r\n as two bytes, which the expected sizes count
    // on.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Names() const { return gui::NamesIn(dir_); }

 private:
  std::string dir_;
};

TEST_F(FileReplace, AShorterCopyReplacesALongerFileWithNothingLeftBeside) {
  Write(Path("new.hcs"), "end\r\n");
  Write(Path("old.hcs"), "wait\r\nwait\r\nwait\r\nend\r\n");
  // A successful copy returns the number of bytes: "end\r\n" is 3 + 2 = 5. The old file had 3 * 6
  // + 5 = 23, so a copy written over it without truncation would leave 18 old bytes behind.
  EXPECT_EQ(file_replace::LZCopyOnto(Path("new.hcs"), Path("old.hcs")), 5);
  EXPECT_EQ(Read(Path("old.hcs")), "end\r\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"new.hcs", "old.hcs"}));
}

TEST_F(FileReplace, ANewTargetIsMade) {
  Write(Path("new.hcs"), "end\r\n");
  EXPECT_EQ(file_replace::LZCopyOnto(Path("new.hcs"), Path("made.hcs")), 5);
  EXPECT_EQ(Read(Path("made.hcs")), "end\r\n");
}

TEST_F(FileReplace, AFailedCopyLeavesTheTargetAndItsFolderAsTheyWere) {
  Write(Path("old.hcs"), "wait\r\nend\r\n");
  // Failure is reported as a negative number, so the test asks for the sign and not for a
  // particular error.
  EXPECT_LT(file_replace::LZCopyOnto(Path("missing.hcs"), Path("old.hcs")), 0);
  EXPECT_EQ(Read(Path("old.hcs")), "wait\r\nend\r\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"old.hcs"}));
}

TEST_F(FileReplace, ATargetThatCannotBeReplacedIsKeptAndTheCopyRemoved) {
  Write(Path("new.hcs"), "end\r\n");
  // A directory in the target's place makes the replacement fail although the source can be read.
  ASSERT_TRUE(CreateDirectoryA(Path("folder").c_str(), nullptr));
  EXPECT_LT(file_replace::LZCopyOnto(Path("new.hcs"), Path("folder")), 0);
  EXPECT_EQ(GetFileAttributesA(Path("folder").c_str()) & FILE_ATTRIBUTE_DIRECTORY, DWORD{FILE_ATTRIBUTE_DIRECTORY});
  EXPECT_EQ(Names(), (std::vector<std::string>{"folder", "new.hcs"}));
  RemoveDirectoryA(Path("folder").c_str());
}

}  // namespace
