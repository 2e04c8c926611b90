// Starts the real drovik.exe and drives it through its windows: the history
// rows, the command line, the status panels, the menu commands.
#pragma once

#include <windows.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "gui_driver.h"

namespace drovik_test {

constexpr const char* kTitle = "Korvane 3270 HLLAPI Tessarin";
constexpr const char* kPrompt = " Command => ";
constexpr const char* kBlankLabel = "         ";

struct Row {
  std::string label;
  std::string text;
  bool operator==(const Row&) const = default;
};
inline void PrintTo(const Row& r, std::ostream* os) { *os << '"' << r.label << "\" \"" << r.text << '"'; }

// The folder the test scripts are written to (a Windows path ending with "\").
std::string ScriptDir();
// Writes lines, each ended by CR LF, to ScriptDir() + name; returns the path.
std::string WriteScript(const std::string& name, const std::vector<std::string>& lines);

std::string Trim(const std::string& s);

class Drovik {
 public:
  // Starts drovik.exe with args in ScriptDir() and waits for its main window.
  bool Start(const std::string& args = "");
  // Takes over a program started elsewhere whose main window is known.
  bool Attach(std::unique_ptr<gui::Process> process, HWND main);
  ~Drovik();

  gui::Process& Process() { return *process_; }
  DWORD Pid() const { return process_->Id(); }
  HWND Main() const { return main_; }
  HWND Label(int row) const;
  HWND Text(int row) const;
  HWND CommandLine() const { return Text(8); }
  HWND StatusBar() const;
  HWND Panel(int id) const;  // 1 ctr, 2 ret

  Row RowAt(int row) const;
  std::vector<Row> History() const;  // rows 0 to 7
  std::string PanelText(int id) const { return gui::TextOf(Panel(id)); }

  // Types the line and Enter into the command line.
  void Enter(const std::string& line);
  // Waits until the last history row shows that text. After a line the
  // command line keeps a space, and typed text lands beside it, so spaces
  // at either end are not compared.
  bool WaitLastRow(const std::string& text, int timeoutMs = gui::kDefaultTimeoutMs) const;

  int RunState() const;                 // 0 running, 1 idle, 2 recording, -1 no answer
  UINT MenuState(int command) const;
  bool WaitRunState(int state, int timeoutMs = gui::kDefaultTimeoutMs) const;
  void PaintNow() const;

  // Posts WM_CLOSE and waits for the program to end.
  bool Close(DWORD* code = nullptr);

 private:
  std::unique_ptr<gui::Process> process_;
  HWND main_ = nullptr;
};

}  // namespace drovik_test
