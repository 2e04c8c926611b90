#include "script_check.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "argument_parsers.h"
#include "command_table.h"
#include "label_table.h"
#include "line_splitter.h"
#include "script_reader.h"
#include "script_record.h"
#include "syntax_rule.h"

namespace drovik_run {
namespace {

using namespace runner;

constexpr char kLfOnly[] = "lines end with LF only; scripts need CR LF line ends";
// The screen width before any setcols.
constexpr std::int16_t kColumns = 80;

// One line as the reader hands it to a run.
struct ReadLine {
  std::string text;
  int fileLine;  // where it starts in the file
  bool cut;      // longer than the reader keeps
};

struct ReadScript {
  std::vector<ReadLine> lines;  // the lines a run takes
  std::string tail;             // after the last line end: left out
  int tailLine = 0;
  bool anyLineEnd = false;      // a line ended by its CR
};

bool ReadWhole(std::FILE* file, ReadScript& script) {
  char buf[kReadLimit + 1];
  int fileLine = 1;
  for (;;) {
    bool cut = false;
    const int n = ReadScriptLine(file, buf, kReadLimit, &cut);
    if (std::ferror(file)) return false;
    const std::string_view text(buf, std::strlen(buf));
    const int here = fileLine;
    // An editor counts a bare LF as a line end as well.
    fileLine += static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (n < 0) {
      script.tail = text;
      script.tailLine = here;
      return true;
    }
    if (!cut) {
      ++fileLine;
      script.anyLineEnd = true;
    }
    script.lines.push_back({std::string(text), here, cut});
  }
}

bool HoldsBareLf(const ReadScript& script) {
  if (script.tail.find('\n') != std::string::npos) return true;
  for (const ReadLine& l : script.lines)
    if (l.text.find('\n') != std::string::npos) return true;
  return false;
}

// The text after the last line end, which the reader leaves out.
std::optional<std::string> TailProblem(const ReadScript& script) {
  if (script.tail.empty()) return std::nullopt;
  std::size_t left = std::count(script.tail.begin(), script.tail.end(), '\n');
  if (script.tail.back() != '\n') ++left;
  if (left == 1) return "the last line has no CR LF, so a run leaves it out";
  return "the last " + std::to_string(left) + " lines have no CR LF, so a run leaves them out";
}

// A text in double quotes, its control characters written out, so that a
// problem stays on one line.
std::string Quoted(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (c < 0x20 || c == 0x7F) out += {'\\', 'x', kHex[c >> 4], kHex[c & 15]};
    else out += static_cast<char>(c);
  }
  return out + "\"";
}

// A label that a goto or an if can never find, or finds by part of its name.
std::optional<std::string> LabelReach(const char* line) {
  std::string_view name;
  if (!LabelNameOf(line, &name)) return std::nullopt;
  // A colon in a comment or inside a quoted text makes a label too, but
  // nobody means it as one.
  const std::size_t first = name.find_first_not_of(' ');
  if (first == std::string_view::npos || name[first] == '#' || name.find('"') != std::string_view::npos)
    return std::nullopt;
  if (name.front() == ' ') return "label " + Quoted(name) + " is not in the first column; no goto or if can reach it";
  if (name.find(' ') != std::string_view::npos)
    return "label " + Quoted(name) + " holds a blank; no goto or if can reach it";
  if (name.size() > kLabelSize - 1)
    return "label " + Quoted(name) + " is longer than 10 characters; the runner keeps only " +
           Quoted(name.substr(0, kLabelSize - 1));
  return std::nullopt;
}

// The problems of one line of the block, with its labels known.
void CheckLine(const char* line, const LabelTable& labels, std::vector<std::string>& found) {
  if (auto reach = LabelReach(line)) found.push_back(*reach);
  SplitLine split = SplitScriptLine(line);
  if (!split.hasCommand) return;
  const CommandRow* row = FindCommand(split.token);
  if (!row) {
    found.push_back("unknown keyword " + Quoted(split.token));
    return;
  }
  const std::string keyword(KeywordOf(*row));
  if (!ArgumentsParse(row->code, split.arguments, kColumns)) {
    std::string_view arguments = split.arguments;
    arguments.remove_prefix(std::min(arguments.find_first_not_of(' '), arguments.size()));
    found.push_back("syntax error: " + Quoted(keyword) +
                    (arguments.empty() ? " needs arguments" : " cannot take " + Quoted(arguments)));
    return;
  }
  const char* target = nullptr;
  IfCondition condition;
  if (row->code == kGoto) {
    target = split.arguments;
  } else if (row->code == kIf && ParseIfCondition(split.arguments, &condition)) {
    target = condition.label;
  }
  if (target && labels.FindLabel(target) == kLabelNotFound) {
    char token[kLabelTokenSize + 1];
    TakeLabelToken(target, token);
    found.push_back(keyword + ": label " + Quoted(token) + " is not in the script");
  }
}

void CheckLines(const ReadScript& script, std::vector<ScriptProblem>& problems) {
  const int count = static_cast<int>(script.lines.size());
  if (count > kMaxBlockLines)
    problems.push_back({script.lines[kMaxBlockLines].fileLine,
                        "the script has " + std::to_string(count) + " lines; the runner takes at most " +
                            std::to_string(kMaxBlockLines)});
  const int taken = std::min(count, kMaxBlockLines);
  auto block = CommandBlock::Allocate(taken);
  if (!block) {
    problems.push_back({1, "not enough memory for the script's lines"});
    return;
  }
  for (int i = 0; i < taken; ++i) block->SetLine(i, script.lines[i].text.c_str());

  LabelTable labels;
  std::vector<DuplicateLabel> duplicates;
  if (labels.Build(*block, &duplicates) == LabelBuild::kNoMemory) {
    problems.push_back({1, "not enough memory for the script's labels"});
    return;
  }
  for (const DuplicateLabel& d : duplicates) {
    std::string_view name;
    LabelNameOf(block->Slot(d.line), &name);
    problems.push_back({script.lines[d.line].fileLine, "duplicate label " + Quoted(name) + " (first on line " +
                                                           std::to_string(script.lines[d.first].fileLine) + ")"});
  }
  std::vector<std::string> found;
  for (int i = 0; i < taken; ++i) {
    const ReadLine& l = script.lines[i];
    // A line cut by the reader goes on as a line of its own.
    if (l.cut) problems.push_back({l.fileLine, "line longer than 253 characters; the runner cuts it there"});
    if (l.text.find('\n') != std::string::npos) problems.push_back({l.fileLine, kLfOnly});
    found.clear();
    CheckLine(block->Slot(i), labels, found);
    for (std::string& message : found) problems.push_back({l.fileLine, std::move(message)});
  }
}

bool Read(const std::string& path, ReadScript& script, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = std::strerror(errno);
    return false;
  }
  const bool read = ReadWhole(file, script);
  if (!read) error = std::strerror(errno ? errno : EIO);
  std::fclose(file);
  return read;
}

}  // namespace

ScriptCheck CheckScript(const std::string& path) {
  ScriptCheck check;
  ReadScript script;
  if (!Read(path, script, check.error)) return check;
  check.readable = true;
  // With no CR in the file there are no lines to speak of.
  if (!script.anyLineEnd && HoldsBareLf(script)) {
    check.problems.push_back({1, kLfOnly});
    return check;
  }
  CheckLines(script, check.problems);
  if (auto tail = TailProblem(script)) check.problems.push_back({script.tailLine, *tail});
  std::stable_sort(check.problems.begin(), check.problems.end(),
                   [](const ScriptProblem& a, const ScriptProblem& b) { return a.line < b.line; });
  return check;
}

std::optional<std::string> LineEndProblem(const std::string& path) {
  ReadScript script;
  std::string error;
  if (!Read(path, script, error)) return std::nullopt;
  if (HoldsBareLf(script)) return kLfOnly;
  return TailProblem(script);
}

}  // namespace drovik_run
