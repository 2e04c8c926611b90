#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "script_reader.h"
#include "script_writer.h"

namespace {

using Lines = std::vector<std::string>;

std::string Bytes(std::FILE* file) {
  std::rewind(file);
  std::string bytes;
  for (int c; (c = std::fgetc(file)) != EOF;) bytes += static_cast<char>(c);
  return bytes;
}

TEST(EdWriteLine, WritesTheTextAndCrLfAndNothingWithoutAFile) {
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(runner::EdWriteLine(file, "sendkey \"@E\""), 2);
  EXPECT_EQ(runner::EdWriteLine(file, ""), 2);
  EXPECT_EQ(Bytes(file), "sendkey \"@E\"\r\n\r\n");
  std::fclose(file);
  EXPECT_EQ(runner::EdWriteLine(nullptr, "wait"), 0);
}

// What the writer writes the reader reads back unchanged, up to the
// longest line the reader keeps.
TEST(ScriptFile, LinesWrittenAreTheLinesRead) {
  const Lines lines = {"connect \"A\"",
                       "",
                       "sendkey \"hello@E\"",
                       "a\nbare LF stays inside the line",
                       "\ttab, 'quotes' and \"@@\"",
                       std::string(runner::kReadLimit - 1, 'x'),
                       "end"};
  std::FILE* file = std::tmpfile();
  ASSERT_NE(file, nullptr);
  for (const std::string& line : lines) ASSERT_EQ(runner::EdWriteLine(file, line.c_str()), 2);

  std::rewind(file);
  EXPECT_EQ(runner::CountScriptLines(file), static_cast<int>(lines.size()));
  Lines read;
  char buf[runner::kReadLimit + 1];
  for (int n; (n = runner::ReadScriptLine(file, buf)) != -1;) read.emplace_back(buf, n);
  EXPECT_EQ(read, lines);
  std::fclose(file);
}

}  // namespace
