// The sample cobbret.ini that the Windows zip carries: as shipped every
// letter is a demo session and nothing is reported, and every example entry
// in its comments is one the library takes once uncommented, so a user who
// follows the comments gets a working file.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "cobbret/backends/demo/demo_options.h"
#include "cobbret/backends/s3270/options.h"
#include "cobbret/config.h"

namespace {

std::string Sample() {
  std::ifstream in(TESSARIN_SOURCE_DIR "/packaging/windows/cobbret.ini", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(SampleIni, AsShippedEveryLetterIsADemoSession) {
  const cobbret::Config config = cobbret::ParseIni(Sample());
  EXPECT_TRUE(config.problems.empty()) << config.problems.front();
  for (char letter : {'A', 'B', 'H', 'Z'}) {
    const cobbret::BackendChoice* choice = config.Find(letter);
    ASSERT_NE(choice, nullptr) << letter;
    EXPECT_EQ(choice->type, "demo") << letter;
    std::string error;
    EXPECT_TRUE(cobbret::demo::ParseOptions(choice->arguments, &error)) << letter << ": " << error;
  }
}

TEST(SampleIni, EveryExampleEntryInItsCommentsIsUsable) {
  static const std::regex example("^; ([A-Z]) = (demo|s3270)( .*)?\r?$");
  std::istringstream lines(Sample());
  int examples = 0;
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, example)) continue;
    ++examples;
    cobbret::Config config;
    EXPECT_TRUE(cobbret::AddEntry(config, line.substr(2))) << line;
    std::string error;
    const bool usable = m[2] == "demo" ? cobbret::demo::ParseOptions(m[3].str(), &error).has_value()
                                       : cobbret::s3270::ParseOptions(m[3].str(), &error).has_value();
    EXPECT_TRUE(usable) << line << ": " << error;
  }
  EXPECT_EQ(examples, 2);
}

}  // namespace
