/*
 * Drives a running drovik.exe from outside, through its window. Start launches the program and
 * Attach takes over one already launched; both wait until the window answers a query, and the
 * other methods rely on the handles they set. Rows and panels are read from child controls, while
 * run state, menu state and painting go through a private message with a time limit, so a hung
 * program cannot block the test for good.
 */
#include "drovik_driver.h"

#include <fstream>

#include "private_messages.h"
#include "resources/drovik/resource.h"

namespace drovik_test {

// The folder is kept between calls; creating it again just fails, and that result is ignored.
std::string ScriptDir() {
  std::string dir = gui::TempDir() + "drovik\\";
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

std::string WriteScript(const std::string& name, const std::vector<std::string>& lines) {
  std::string path = ScriptDir() + name;
  // Binary mode, so that each line ends in exactly one \r\n and not \r\r\n.
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
  return path;
}

bool Drovik::Start(const std::string& args) {
  process_ = gui::Start(gui::ProgramDir() + "drovik.exe", args, ScriptDir());
  if (!process_) return false;
  main_ = gui::WaitForWindow(Pid(), "CP", kTitle);
  // The window exists before its start-up options are through; the query
  // is answered only once WM_CREATE is over.
  return main_ != nullptr && gui::WaitUntil([&] { return RunState() >= 0; });
}

// Takes ownership of the process, so the destructor closes this one as well.
bool Drovik::Attach(std::unique_ptr<gui::Process> process, HWND main) {
  process_ = std::move(process);
  main_ = main;
  return gui::WaitUntil([&] { return RunState() >= 0; });
}

Drovik::~Drovik() {
  if (process_ && process_->Running()) Close();
}

// The controls of the rows have consecutive ids, so row 7 is the base id plus 7.
HWND Drovik::Label(int row) const { return GetDlgItem(main_, IDC_ROW_LABEL + row); }
HWND Drovik::Text(int row) const { return GetDlgItem(main_, IDC_ROW_TEXT + row); }
HWND Drovik::StatusBar() const { return GetDlgItem(main_, IDC_STATUS_BAR); }
HWND Drovik::Panel(int id) const { return GetDlgItem(StatusBar(), id); }

Row Drovik::RowAt(int row) const { return {gui::TextOf(Label(row)), gui::TextOf(Text(row))}; }

std::vector<Row> Drovik::History() const {
  std::vector<Row> rows;
  for (int i = 0; i < 8; ++i) rows.push_back(RowAt(i));
  return rows;
}

void Drovik::Enter(const std::string& line) { gui::TypeText(CommandLine(), line + "\r"); }

// Strips spaces only. A string of nothing but spaces gives an empty one; for "  ab " first is 2
// and the last match 3, so 2 characters are kept.
std::string Trim(const std::string& s) {
  std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool Drovik::WaitLastRow(const std::string& text, int timeoutMs) const {
  return gui::WaitUntil([&] { return Trim(gui::TextOf(Text(7))) == Trim(text); }, timeoutMs);
}

// Gives -1 when no answer comes within 2 seconds, which is why Start and Attach wait for a value
// of 0 or more.
int Drovik::RunState() const {
  DWORD_PTR answer = 0;
  if (!SendMessageTimeoutA(main_, drovik::WM_QUERY_RUNNER, drovik::kQueryRunState, 0, SMTO_ABORTIFHUNG, 2000,
                           &answer))
    return -1;
  return static_cast<int>(answer);
}

UINT Drovik::MenuState(int command) const {
  DWORD_PTR answer = 0;
  SendMessageTimeoutA(main_, drovik::WM_QUERY_RUNNER, drovik::kQueryMenuState, command, SMTO_ABORTIFHUNG, 2000,
                      &answer);
  return static_cast<UINT>(answer);
}

bool Drovik::WaitRunState(int state, int timeoutMs) const {
  return gui::WaitUntil([&] { return RunState() == state; }, timeoutMs);
}

// Sent and not posted, so the call waits up to 2 seconds for the window to handle it before a
// screenshot is taken.
void Drovik::PaintNow() const {
  SendMessageTimeoutA(main_, drovik::WM_QUERY_RUNNER, drovik::kQueryPaintNow, 0, SMTO_ABORTIFHUNG, 2000, nullptr);
}

// WM_CLOSE is posted so that the wait for the exit, with its own time limit, is the only place
// this can block.
bool Drovik::Close(DWORD* code) {
  PostMessageA(main_, WM_CLOSE, 0, 0);
  return process_->WaitExit(gui::kDefaultTimeoutMs, code);
}

}  // namespace drovik_test
