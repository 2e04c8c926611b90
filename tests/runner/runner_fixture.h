// A runner wired to the headless front end and the recording entry point.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_front_end.h"
#include "recording_hllapi.h"
#include "runner.h"

class RunnerFixture : public testing::Test {
 protected:
  RunnerFixture() : runner(fe, RecordingHllapi::Entry()) { fe.Attach(&runner); }

  std::int16_t Exec(const char* line, int* code = nullptr) {
    int c = 0;
    display[0] = '\0';
    std::int16_t r = runner.ExecuteLine(line, &c, display);
    if (code) *code = c;
    return r;
  }

  // Runs the lines as the editor's selection would: a block, then WM_RUN_BLOCK.
  void RunBlock(const std::vector<std::string>& lines) {
    auto block = runner::CommandBlock::Allocate(static_cast<int>(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) block->SetLine(static_cast<int>(i), lines[i].c_str());
    runner.TakeBlock(std::move(block));
    fe.PostRunMessage(runner::WM_RUN_BLOCK);
    fe.Run();
  }

  // A folder of this test's own: CTest runs tests side by side.
  static std::string TestDir() {
    std::string dir = testing::TempDir();
    if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
    dir += testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(dir);
    return dir + "/";
  }

  // Writes a script file and runs it through WM_RUN_FILE.
  void RunFile(const std::string& bytes) {
    std::string dir = TestDir();
    std::FILE* f = std::fopen((dir + "t.hcs").c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    runner.pScriptRec()->SetPath(dir + "t.hcs");
    fe.PostRunMessage(runner::WM_RUN_FILE);
    fe.Run();
  }

  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> t;
    for (const auto& b : fe.boxes) t.push_back(b.text);
    return t;
  }

  RecordingHllapi hllapi;
  HeadlessFrontEnd fe;
  runner::Runner runner;
  char display[runner::kDisplayTextSize] = "";
};
