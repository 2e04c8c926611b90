/*
 * Checks the command table's rows, the lookup of a row by keyword, and the loading of numbered
 * texts. The expected codes and keywords are two arrays parallel to the table, so a row added,
 * removed or moved there needs the same change in both. Keywords are held as text numbers, which
 * ties the table to the text list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "command_table.h"
#include "texts.h"

namespace {

// Codes do not rise steadily (1006 stands before 1005), but text numbers do: row 0 has 256 and row
// 25 has 281.
TEST(CommandTable, RowsInTableOrderWithKeywords256To281) {
  const int codes[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 253, 254, 1000, 1001, 1006, 1005, 1003, 1004,
                       1007, 1008, 1101, 1102, 1103, 1104, 1105};
  const char* keywords[] = {"connect", "disconnect", "sendkey", "wait", "copyps", "search", "copystrg",
                            "setparms", "query", "reserve", "release", "querymodel", "deinit", "end",
                            "goto", "if", "setctr", "++ctr", "--ctr", "setcols", "display", "debugon",
                            "debugoff", "comment", "label", "WAIT FOR"};
  auto table = runner::CommandTable();
  // Stops the test on a wrong size, since the loop indexes the two arrays by the table's length.
  ASSERT_EQ(table.size(), 26u);
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].code, codes[i]) << i;
    EXPECT_EQ(table[i].keywordText, 256 + i) << i;
    EXPECT_EQ(runner::KeywordOf(table[i]), keywords[i]) << i;
    // A row has either both a dialog number and a procedure name or neither.
    EXPECT_EQ(table[i].paramDialog == 0, table[i].dialogProcedure == nullptr) << i;
    // The lookup finds every row by its keyword, and a keyword's prefix or
    // extension finds nothing.
    EXPECT_EQ(runner::FindCommand(keywords[i]), &table[i]) << keywords[i];
    std::string keyword = keywords[i];
    EXPECT_EQ(runner::FindCommand(keyword.substr(0, keyword.size() - 1)), nullptr) << keyword;
    EXPECT_EQ(runner::FindCommand(keyword + "s"), nullptr) << keyword;
  }
}

TEST(CommandTable, ParameterDialogsAndProcedures) {
  std::set<int> dialogs;
  for (const auto& row : runner::CommandTable()) {
    if (row.paramDialog == 0) continue;
    // The insertion reports false for a number already in the set, so two rows cannot share a
    // dialog.
    EXPECT_TRUE(dialogs.insert(row.paramDialog).second);
    EXPECT_TRUE(std::string(row.dialogProcedure).ends_with("PARAMPROC"));
  }
  EXPECT_EQ(dialogs, (std::set<int>{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 24}));
  EXPECT_STREQ(runner::FindCommand("if")->dialogProcedure, "IFPARAMPROC");
}

// An unknown number gives a readable fallback text and not a null pointer. Trailing spaces belong
// to the texts.
TEST(LoadText, KnownAndMissingNumbers) {
  EXPECT_STREQ(runner::LoadText(551), "Korvane 3270 HLLAPI Tessarin");
  EXPECT_STREQ(runner::LoadText(543), " Command => ");
  EXPECT_STREQ(runner::LoadText(152), "Backspace    ");
  EXPECT_STREQ(runner::LoadText(9999), "String not found");
  EXPECT_STREQ(runner::LoadText(0), "String not found");
}

}  // namespace
