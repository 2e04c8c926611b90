#include "headless_front_end.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "script_record.h"
#include "script_writer.h"

runner::BoxAnswer HeadlessFrontEnd::ShowMessage(runner::BoxOwner owner, const char* text, const char* caption,
                                                runner::BoxIcon icon, runner::BoxButtons buttons) {
  boxes.push_back({owner, text, caption, icon, buttons});
  // The preset answer applies to Yes/No boxes alone; other boxes are answered with OK.
  return buttons == runner::BoxButtons::kYesNo ? answer : runner::BoxAnswer::kOk;
}

void HeadlessFrontEnd::ScrollHistory() {
  // The row must be stored before label and text are reset for the next command.
  history.push_back(label_ + commandLine_);
  commandLine_ = " ";
  label_ = " Command => ";
}

void HeadlessFrontEnd::Type(const std::string& line) {
  commandLine_ = line;
  runner_->OnCommandLineEnter(false);
}

std::optional<std::string> HeadlessFrontEnd::FindScriptFile(const char* name) {
  if (std::FILE* f = std::fopen(name, "rb")) {
    std::fclose(f);
    return std::string(name);
  }
  return std::nullopt;
}

// Tries hexadecimal numbers from 1 up to FFFF and takes the first name not in use. The file is
// created empty at once, so a second call with the same prefix moves on to the next number.
std::optional<std::string> HeadlessFrontEnd::MakeTempFile(const char* prefix) {
  for (int n = 1; n < 0x10000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "%s%X.tmp", prefix, n);
    std::string path = tempDir + name;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
      std::fclose(f);
      continue;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return std::nullopt;
    std::fclose(f);
    return path;
  }
  return std::nullopt;
}

bool HeadlessFrontEnd::AppendLines(const std::string& path, std::span<const std::string> lines) {
  return runner::AppendScriptLines(path, lines);
}

bool HeadlessFrontEnd::ChooseSaveScript(runner::ScriptRecord& record) {
  ++saveDialogs;
  // Runs before the answer is read, so the callback may still change saveAs. A path that the
  // record refuses ends like Cancel, with fChanged untouched.
  if (onSaveDialog) onSaveDialog();
  if (!saveAs || !record.SetPath(*saveAs)) return false;
  record.fChanged = 0;
  return true;
}

long HeadlessFrontEnd::CopyRecording(const std::string& source, const std::string& target) {
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  std::ifstream in(source, std::ios::binary);
  if (!out || !in) return -1;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  out << bytes;
  // An empty source gives 0, which is a success; -1 is the failure.
  return out ? static_cast<long>(bytes.size()) : -1;
}
