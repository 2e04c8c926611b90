// The decode tables themselves: unique codes, no row hidden behind an
// earlier one, texts in the shape the lines rely on.
#include <gtest/gtest.h>

#include <set>

#include "piu_tables.h"
#include "qel_names.h"
#include "render_record.h"
#include "vpl_names.h"

namespace pellucor::test {
namespace {

// insert() reports false for a code already in the set, so each repeated row fails with its table
// and code. The unknown text must exist because lookups fall back to it.
void ExpectUniqueCodes(const CodeTable& table, const char* name) {
  std::set<int> seen;
  for (const auto& row : table.rows) EXPECT_TRUE(seen.insert(row.code).second) << name << " code " << int(row.code);
  EXPECT_FALSE(table.unknown.empty()) << name;
}

TEST(DecodeTables, CodesAreUnique) {
  ExpectUniqueCodes(kQelNames, "QEL");
  ExpectUniqueCodes(kVplNames, "VPL");
  ExpectUniqueCodes(piu::kScCodes, "SC");
  ExpectUniqueCodes(piu::kDfcCodes, "DFC");
  std::set<int> kinds;
  for (const auto& row : kKindRows) EXPECT_TRUE(kinds.insert(row.kind).second);
}

TEST(DecodeTables, NameTablesKeepTheirPrefixes) {
  EXPECT_EQ(kQelNames.rows.size(), 16u);
  for (const auto& row : kQelNames.rows) {
    EXPECT_EQ(row.text.substr(0, 8), "  QEL = ");
    // 20 to 35 is sixteen codes. With sixteen rows and no code used twice, every code in the range
    // has a name.
    EXPECT_TRUE(row.code >= 20 && row.code <= 35);
  }
  for (const auto& row : kVplNames.rows) {
    EXPECT_EQ(row.text.substr(0, 8), "  VPL = ");
    EXPECT_EQ(VplText(row.code), row.text);
  }
  EXPECT_EQ(VplText(0x00), "  VPL = UNKNOWN");
}

TEST(DecodeTables, RequestCodeTextsAreFramedByBlanks) {
  for (const auto* table : {&piu::kScCodes, &piu::kDfcCodes})
    for (const auto& row : table->rows) {
      EXPECT_EQ(row.text.substr(0, 4), " RC=");
      EXPECT_EQ(row.text.back(), ' ') << row.text;
    }
  // The one unknown text that ends without a blank.
  EXPECT_EQ(piu::kScCodes.unknown, " RC=SC,XXXXX");
  // The trailing blank adds to the one before CHAIN, so known codes are followed by two blanks and
  // an unknown SC code by one.
  EXPECT_EQ(piu::kDfcCodes.unknown, " RC=DFC,XXXXX ");
}

// A wildcard covers everything, but a specific code does not cover a wildcard, so a general row
// may follow a specific one and not the reverse.
bool Covers(int general, int specific) { return general == piu::kAny || general == specific; }

TEST(DecodeTables, EveryNsRowCanMatch) {
  const auto& rows = piu::kNsRows;
  // Each row is compared with those before it; a row is hidden when one earlier row covers all
  // three of its bytes.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      bool hidden = Covers(rows[j].ru0, rows[i].ru0) && Covers(rows[j].ru1, rows[i].ru1) &&
                    Covers(rows[j].ru2, rows[i].ru2);
      EXPECT_FALSE(hidden) << "row " << i << " " << rows[i].text << " is hidden by row " << j;
    }
    EXPECT_EQ(rows[i].text.substr(0, 4), " RC=");
  }
  // The last row takes every code the others do not name.
  EXPECT_EQ(rows.back().ru0, piu::kAny);
  EXPECT_EQ(rows.back().ru1, piu::kAny);
  EXPECT_EQ(rows.back().ru2, piu::kAny);
}

TEST(DecodeTables, RulesEndInACatchAll) {
  EXPECT_EQ(piu::kResponseRules[piu::kResponseRules.size() - 1].anyOf, 0);
  bool responseCatchAll = false;
  for (const auto& rule : piu::kResponseRules)
    if (rule.response && rule.anyOf == 0) responseCatchAll = true;
  EXPECT_TRUE(responseCatchAll);
  // A mask of 0 asks for no bits, so such a rule would match any RH.
  for (const auto& rule : piu::kBracketRules) EXPECT_NE(rule.allOf, 0);
}

}  // namespace
}  // namespace pellucor::test
