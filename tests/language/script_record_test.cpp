/*
 * Checks that a script path is split into a directory and a name of at most 12 characters, and
 * that joining the two gives the path back.
 */
#include <gtest/gtest.h>

#include <string>

#include "script_record.h"

namespace {

struct PathCase {
  std::string path;
  const char* dir;   // null: refused
  const char* name;
};

TEST(ScriptRecordSetPath, SplitsAtTheLastSeparatorAndKeepsTheWholePath) {
  // With this directory the path is accepted; two more characters in the directory, 256 in total,
  // get it refused.
  const std::string longDir = "C:\\" + std::string(250, 'd') + "\\";  // 254 characters
  const PathCase cases[] = {
      {"C:\\SCRIPTS\\DEMO.HCS", "C:\\SCRIPTS\\", "DEMO.HCS"},
      {"/tmp/run/demo.hcs", "/tmp/run/", "demo.hcs"},
      {"C:\\a/b\\c.hcs", "C:\\a/b\\", "c.hcs"},
      {"DEMO.HCS", "", "DEMO.HCS"},
      {"/x/ABCDEFGH.HCS", "/x/", "ABCDEFGH.HCS"},
      // Longer than an 8.3 name: its head stays with the directory.
      {"/x/a-rather-long-name.hcs", "/x/a-rather-l", "ong-name.hcs"},
      {longDir + "X.HCS", longDir.c_str(), "X.HCS"},
      {longDir + "D\\X.HCS", nullptr, nullptr},
      {"", nullptr, nullptr},
      {"C:\\SCRIPTS\\", nullptr, nullptr},
      {"/", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    runner::ScriptRecord rec;
    // A path set beforehand shows that a refused one leaves both fields as they were.
    rec.SetPath("/old/OLD.HCS");
    bool ok = rec.SetPath(c.path);
    EXPECT_EQ(ok, c.dir != nullptr) << c.path;
    EXPECT_STREQ(rec.szDir, c.dir ? c.dir : "/old/") << c.path;
    EXPECT_STREQ(rec.szName, c.name ? c.name : "OLD.HCS") << c.path;
    // Characters of a long name that moved into the directory field still come back in their
    // place.
    EXPECT_EQ(rec.Path(), ok ? c.path : "/old/OLD.HCS");
  }
}

}  // namespace
