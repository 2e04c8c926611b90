// Driving another process's windows from a test: start it, find its windows
// with bounded polling, read texts, press buttons, answer boxes and dialogs.
// Everything waits with a timeout; nothing sleeps for a fixed time.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace gui {

// Generous, as waits only run out when something is wrong; a loaded two-core
// machine can take seconds to start a Wine process.
constexpr int kDefaultTimeoutMs = 30000;

// A started program; terminated on destruction if it is still running.
class Process {
 public:
  Process(const PROCESS_INFORMATION& pi) : pi_(pi) {}
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  DWORD Id() const { return pi_.dwProcessId; }
  bool Running() const;
  // Waits for the program to end; false on timeout. The exit code goes to *code.
  bool WaitExit(int timeoutMs = kDefaultTimeoutMs, DWORD* code = nullptr);
  void Kill();

 private:
  PROCESS_INFORMATION pi_;
};

// Starts "exe args" in dir (empty: the current directory) and waits for it to
// be idle. A CreateProcess that fails is tried once more (and the second
// start listed for test.sh's summary); null when it fails again.
std::unique_ptr<Process> Start(const std::string& exe, const std::string& args,
                               const std::string& dir = "");

// The folder of the running test program (where the programs under test are built).
std::string ProgramDir();

// Polls cond every 10 ms until it holds or the time is up.
bool WaitUntil(const std::function<bool()>& cond, int timeoutMs = kDefaultTimeoutMs);

// Top-level windows of a process, optionally filtered by class and exact title
// (null: any). Only visible ones when visibleOnly.
std::vector<HWND> TopWindows(DWORD pid, const char* cls = nullptr, const char* title = nullptr,
                             bool visibleOnly = true);
HWND WaitForWindow(DWORD pid, const char* cls, const char* title = nullptr,
                   int timeoutMs = kDefaultTimeoutMs);

std::string ClassOf(HWND w);
// The window's text through WM_GETTEXT (works across processes, unlike GetWindowText).
std::string TextOf(HWND w);
// First descendant with that control id, or null.
HWND ChildById(HWND parent, int id);
// First descendant of that class (and exact text, unless null), or null.
HWND ChildByClass(HWND parent, const char* cls, const char* text = nullptr);

// Message boxes and dialogs are class "#32770".
HWND WaitForDialog(DWORD pid, const char* title = nullptr, int timeoutMs = kDefaultTimeoutMs);
// The message text of a message box (its static with id 0xFFFF).
std::string MessageBoxText(HWND box);
// "Presses" a button by posting its BN_CLICKED to the dialog (never BM_CLICK,
// which deadlocks when the click opens another box).
void PressButton(HWND dialog, int id);
// Waits for a message box of pid, checks nothing, answers it with button id
// and returns its text ("" when none came).
std::string AnswerMessageBox(DWORD pid, int id, int timeoutMs = kDefaultTimeoutMs);

// Puts a file name into an open/save common dialog and presses OK.
bool AcceptFileDialog(HWND dialog, const std::string& name);

// Posts a menu or control command to a window.
void PostCommand(HWND w, int id, LPARAM lParam = 0);
// Types a text into a control with WM_CHAR messages (posted).
void TypeText(HWND w, const std::string& text);

// List box access that works across processes under Wine.
int ListCount(HWND list);
std::string ListItem(HWND list, int index);

// Unix path of a file in the test's temporary folder, and its Windows form.
std::string TempDir();
std::string ReadWholeFile(const std::string& path);
bool FileExists(const std::string& path);
// The names of the files and folders in folder (a path ending with its
// separator), sorted.
std::vector<std::string> NamesIn(const std::string& folder);
// Every top-level window of a process with its class, title, visibility
// and the texts of its children: what a test prints when a program hangs.
std::string DescribeWindows(DWORD pid);
// A folder of this process's own in the Windows temporary folder
// (name_PID\), made empty: Wine reuses process ids, and the prefix keeps
// what an earlier process of the same id left there.
std::string FreshFolder(const std::string& name);
// Deletes the folder, its files and its empty subfolders.
void RemoveFolder(const std::string& folder);
// The folder the tests leave their screenshots in (build/win32/test-output\),
// made if missing.
std::string OutputDir();
// A Unix path (of the build or the sources) as a Windows path on Wine's Z: drive.
std::string DosPath(std::string path);

// A top-level window of any process with that class and exact title (null:
// any), e.g. a box that a helper program such as the help viewer shows.
HWND WaitForWindowOfAnyProcess(const char* cls, const char* title, int timeoutMs = kDefaultTimeoutMs);

// Saves what the screen shows of a window (with its frame), or of the whole
// screen when window is null, as a 24-bit BMP file.
bool SaveScreenshot(const std::string& path, HWND window = nullptr);

}  // namespace gui
