/*
 * Checks the reading of script lines from a byte stream and the counting of them. A CR ends a line
 * and takes the following byte with it, and a line holds at most 253 characters. Reading returns
 * the length, with -1 for the end, and counting must agree with the number of lines that reading
 * delivers.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "script_reader.h"

namespace {

// A temporary file holding the given bytes, open for reading.
struct ByteFile {
  // The temporary file is opened in binary mode, so CR and LF arrive unchanged. Rewinding is
  // needed both to start at the first byte and to switch the stream from writing to reading.
  explicit ByteFile(const std::string& bytes) : file(std::tmpfile()) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
  }
  ~ByteFile() { std::fclose(file); }
  std::FILE* file;
};

std::vector<std::string> ReadAll(const std::string& bytes) {
  ByteFile f(bytes);
  std::vector<std::string> lines;
  char buf[runner::kReadLimit + 1];
  int n;
  // An empty line returns 0 and must not end the loop; -1 alone does.
  while ((n = runner::ReadScriptLine(f.file, buf)) != -1) {
    EXPECT_EQ(static_cast<std::size_t>(n), std::string(buf).size());
    lines.push_back(buf);
  }
  return lines;
}

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lines;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class ReadScriptLineTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadScriptLineTest, ReadsTheLines) {
  EXPECT_EQ(ReadAll(GetParam().bytes), GetParam().lines);
  // A fresh file, as ReadAll has used up and closed its own.
  ByteFile f(GetParam().bytes);
  EXPECT_EQ(runner::CountScriptLines(f.file), static_cast<int>(GetParam().lines.size()));
}

const std::string k300(300, 'x');

// The character that follows a full line is lost. Of 300 characters, 253 form the first line, one
// is dropped and 46 form the next; of 260 LFs, 253 and 6 remain.
INSTANTIATE_TEST_SUITE_P(
    Rules, ReadScriptLineTest,
    testing::Values(
        ReadCase{"CrLfEndsLines", "connect \"A\"\r\nwait\r\n", {"connect \"A\"", "wait"}},
        ReadCase{"ByteAfterCrIsSkippedWhateverItIs", "ab\rXcd\r\n", {"ab", "cd"}},
        ReadCase{"BareLfIsOrdinary", "a\nb\r\n", {"a\nb"}},
        ReadCase{"LastLineWithoutCrIsDropped", "one\r\ntwo", {"one"}},
        ReadCase{"CrAtTheVeryEndStillEndsTheLine", "one\r", {"one"}},
        ReadCase{"EmptyLinesStay", "\r\n\r\nx\r\n", {"", "", "x"}},
        ReadCase{"EmptyFile", "", {}},
        ReadCase{"LineOf253IsKept", std::string(253, 'a') + "\r\n", {std::string(253, 'a')}},
        // 254 characters: the 254th is dropped, the CR LF is left as an empty line.
        ReadCase{"The254thCharacterIsDropped", std::string(253, 'a') + "b\r\n", {std::string(253, 'a'), ""}},
        ReadCase{"LongLineGoesOnAsNextLine", k300 + "\r\n", {std::string(253, 'x'), std::string(46, 'x')}},
        ReadCase{"LfOnlyFileIsCutAt253", std::string(260, '\n') + "\r\n",
                 {std::string(253, '\n'), std::string(6, '\n')}}),
    [](const testing::TestParamInfo<ReadCase>& i) { return i.param.name; });

// Counting covers the whole file from its start, so it gives 3 and not 2 after one line has been
// read. It then restores the position, and the next read continues with "b".
TEST(CountScriptLines, KeepsTheFilePosition) {
  ByteFile f("a\r\nb\r\nc\r\n");
  char buf[runner::kReadLimit + 1];
  ASSERT_EQ(runner::ReadScriptLine(f.file, buf), 1);
  EXPECT_EQ(runner::CountScriptLines(f.file), 3);
  ASSERT_EQ(runner::ReadScriptLine(f.file, buf), 1);
  EXPECT_STREQ(buf, "b");
}

}  // namespace
