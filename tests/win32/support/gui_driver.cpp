/*
 * Starts a program under test and works its windows from outside through Win32 enumeration and
 * window messages. A test calls Start, passes the process id to WaitForWindow or WaitForDialog,
 * and hands the window it gets to the functions that read texts, find children or press buttons.
 * Texts and list items are read with SendMessageTimeout and a five second limit, so a hung program
 * gives an empty or zero result instead of blocking the test. Commands and clicks are posted and
 * return before the program has handled them, so a test has to wait for their effect. The waits
 * for windows rest on WaitUntil.
 */
#include "gui_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace gui {

// The handles are closed last, as Kill still queries, ends and waits on the process through them.
Process::~Process() {
  Kill();
  CloseHandle(pi_.hThread);
  CloseHandle(pi_.hProcess);
}

bool Process::Running() const { return WaitForSingleObject(pi_.hProcess, 0) == WAIT_TIMEOUT; }

// *code is written only when the process has ended within the time; on a timeout it keeps the
// caller's value.
bool Process::WaitExit(int timeoutMs, DWORD* code) {
  if (WaitForSingleObject(pi_.hProcess, static_cast<DWORD>(timeoutMs)) != WAIT_OBJECT_0) return false;
  if (code) GetExitCodeProcess(pi_.hProcess, code);
  return true;
}

// TerminateProcess only sets the end going, so the wait gives the process up to five seconds to be
// gone before the caller goes on. A program killed here exits with code 99; one that had already
// ended keeps its own code.
void Process::Kill() {
  if (Running()) {
    TerminateProcess(pi_.hProcess, 99);
    WaitForSingleObject(pi_.hProcess, 5000);
  }
}

namespace {

// A start that Wine refused once and allowed on the second try is named in
// test.sh's summary through the file that lists second runs.
void RecordSecondStart(const std::string& exe, DWORD error) {
  // Null when no test is running, for instance during the set-up of a whole suite.
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "(no test)";
  std::ofstream(DosPath(TESSARIN_BINARY_DIR "/second-runs.txt"), std::ios::app)
      << name << ": CreateProcess of " << exe.substr(exe.find_last_of("\\/") + 1) << " failed (error " << error
      << "); started on the second try\n";
}

}  // namespace

std::unique_ptr<Process> Start(const std::string& exe, const std::string& args, const std::string& dir) {
  std::string cmd = "\"" + exe + "\"";
  if (!args.empty()) cmd += " " + args;
  // CreateProcessA takes the command line as a writable char pointer, hence the terminated copy in
  // a vector.
  std::vector<char> line(cmd.begin(), cmd.end());
  line.push_back('\0');
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  auto create = [&] {
    return CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                          dir.empty() ? nullptr : dir.c_str(), &si, &pi);
  };
  if (!create()) {
    // Wine on a busy machine now and then fails to start a process; a
    // program that is not there fails the same way twice.
    const DWORD error = GetLastError();
    // The error was read before this, as the sleep and the second try may both replace the
    // thread's last error.
    Sleep(200);
    if (!create()) return nullptr;
    RecordSecondStart(exe, error);
  }
  // Returns at once for a console program, which has no input queue to become idle. The result is
  // not checked: Start hands out the process either way.
  WaitForInputIdle(pi.hProcess, kDefaultTimeoutMs);
  return std::make_unique<Process>(pi);
}

std::string ProgramDir() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path, n);
  return s.substr(0, s.find_last_of("\\/") + 1);
}

// cond is checked before the clock and once more when the time is up, so a timeout of 0 still
// tests it and a change during the last sleep counts. The unsigned subtraction survives a wrap of
// the tick count: from 0xFFFFFFF0 to 0x10 gives 32 ms.
bool WaitUntil(const std::function<bool()>& cond, int timeoutMs) {
  DWORD start = GetTickCount();
  for (;;) {
    if (cond()) return true;
    if (static_cast<int>(GetTickCount() - start) >= timeoutMs) return cond();
    Sleep(10);
  }
}

std::string ClassOf(HWND w) {
  char buf[256] = "";
  GetClassNameA(w, buf, sizeof buf);
  return buf;
}

std::string TextOf(HWND w) {
  DWORD_PTR len = 0;
  if (!SendMessageTimeoutA(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &len)) return "";
  // One more for the terminator, which WM_GETTEXT counts in the buffer size but not in its result.
  // A text that grew since its length was asked is cut; if the second message times out, got stays
  // 0 and the result is empty.
  std::string buf(len + 1, '\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutA(w, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()), SMTO_ABORTIFHUNG,
                      5000, &got);
  buf.resize(got);
  return buf;
}

namespace {
struct TopSearch {
  DWORD pid;
  const char* cls;
  const char* title;
  bool visibleOnly;
  std::vector<HWND> found;
};

// Returns TRUE for a mismatch too, since FALSE would end the enumeration. The text is compared
// last because reading it sends messages to the other process, which may each take the full five
// seconds.
BOOL CALLBACK CollectTop(HWND w, LPARAM lp) {
  auto* s = reinterpret_cast<TopSearch*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  if (pid != s->pid) return TRUE;
  if (s->visibleOnly && !IsWindowVisible(w)) return TRUE;
  if (s->cls && ClassOf(w) != s->cls) return TRUE;
  if (s->title && TextOf(w) != s->title) return TRUE;
  s->found.push_back(w);
  return TRUE;
}

// cls decides the kind of search: when it is set, id is ignored; when it is null, only id counts
// and text is ignored.
struct ChildSearch {
  int id;
  const char* cls;
  const char* text;
  HWND found;
};

// Stops at the first match by returning FALSE; found stays null when the enumeration runs out.
BOOL CALLBACK FindChild(HWND w, LPARAM lp) {
  auto* s = reinterpret_cast<ChildSearch*>(lp);
  if (s->cls) {
    if (ClassOf(w) != s->cls) return TRUE;
    if (s->text && TextOf(w) != s->text) return TRUE;
  } else if (GetDlgCtrlID(w) != s->id) {
    return TRUE;
  }
  s->found = w;
  return FALSE;
}
}  // namespace

std::vector<HWND> TopWindows(DWORD pid, const char* cls, const char* title, bool visibleOnly) {
  TopSearch s{pid, cls, title, visibleOnly, {}};
  EnumWindows(CollectTop, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND WaitForWindow(DWORD pid, const char* cls, const char* title, int timeoutMs) {
  HWND found = nullptr;
  WaitUntil([&] {
    auto all = TopWindows(pid, cls, title);
    found = all.empty() ? nullptr : all.front();
    return found != nullptr;
  }, timeoutMs);
  return found;
}

HWND ChildById(HWND parent, int id) {
  ChildSearch s{id, nullptr, nullptr, nullptr};
  EnumChildWindows(parent, FindChild, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND ChildByClass(HWND parent, const char* cls, const char* text) {
  ChildSearch s{0, cls, text, nullptr};
  EnumChildWindows(parent, FindChild, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND WaitForDialog(DWORD pid, const char* title, int timeoutMs) {
  return WaitForWindow(pid, "#32770", title, timeoutMs);
}

std::string MessageBoxText(HWND box) {
  HWND text = GetDlgItem(box, 0xFFFF);
  return text ? TextOf(text) : "";
}

void PressButton(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::string AnswerMessageBox(DWORD pid, int id, int timeoutMs) {
  HWND box = WaitForDialog(pid, nullptr, timeoutMs);
  if (!box) return "";
  // Read before the button is pressed, as the box and its text are gone afterwards. The text is
  // returned even if the box is still there when the wait below ends.
  std::string text = MessageBoxText(box);
  PressButton(box, id);
  WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); }, timeoutMs);
  return text;
}

// False only when no name field appears in time. The name is sent and OK is posted after it, so
// true does not mean that the dialog has closed or taken the name.
bool AcceptFileDialog(HWND dialog, const std::string& name) {
  HWND edit = nullptr;
  // The Explorer-style dialog keeps the name in ComboBoxEx32 (cmb13) > ComboBox > Edit.
  if (!WaitUntil([&] {
        HWND combo = GetDlgItem(dialog, 0x47C);
        edit = combo ? ChildByClass(combo, "Edit") : ChildById(dialog, 0x480);
        return edit != nullptr;
      }))
    return false;
  SendMessageTimeoutA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()), SMTO_ABORTIFHUNG, 5000,
                      nullptr);
  PressButton(dialog, IDOK);
  return true;
}

void PostCommand(HWND w, int id, LPARAM lParam) { PostMessageA(w, WM_COMMAND, MAKEWPARAM(id, 0), lParam); }

void TypeText(HWND w, const std::string& text) {
  // The unsigned char keeps bytes above 127 from being sign-extended: 0xE9 goes out as 0xE9, not
  // as 0xFFFFFFE9. The 1 is the repeat count.
  for (unsigned char c : text) PostMessageA(w, WM_CHAR, c, 1);
}

int ListCount(HWND list) {
  DWORD_PTR n = 0;
  SendMessageTimeoutA(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, 5000, &n);
  return static_cast<int>(n);
}

std::string ListItem(HWND list, int index) {
  // LB_GETTEXT in the A form returns one character across processes under Wine.
  DWORD_PTR len = 0;
  SendMessageTimeoutW(list, LB_GETTEXTLEN, index, 0, SMTO_ABORTIFHUNG, 5000, &len);
  // LB_ERR is -1, which shows only after the cast to a signed type; an index outside the list ends
  // here.
  if (static_cast<LONG_PTR>(len) < 0) return "";
  std::wstring w(len + 1, L'\0');
  SendMessageTimeoutW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(w.data()), SMTO_ABORTIFHUNG, 5000,
                      nullptr);
  w.resize(len);
  std::string out;
  // Characters up to 255 keep their value as one byte; those above become '?'.
  for (wchar_t c : w) out += static_cast<char>(c < 256 ? c : '?');
  return out;
}

std::string TempDir() {
  char buf[MAX_PATH];
  DWORD n = GetTempPathA(MAX_PATH, buf);
  return std::string(buf, n);
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

HWND WaitForWindowOfAnyProcess(const char* cls, const char* title, int timeoutMs) {
  HWND found = nullptr;
  WaitUntil([&] {
    found = FindWindowA(cls, title);
    return found != nullptr && IsWindowVisible(found);
  }, timeoutMs);
  return found;
}

namespace {

// The screen's pixels in rc, as 24-bit bottom-up rows; empty on failure.
std::vector<char> CapturePixels(const RECT& rc, BITMAPINFOHEADER& info) {
  int width = rc.right - rc.left;
  int height = rc.bottom - rc.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(mem, bitmap);
  BitBlt(mem, 0, 0, width, height, screen, rc.left, rc.top, SRCCOPY);
  // GetDIBits requires that the bitmap is not selected into a device context.
  SelectObject(mem, old);

  info = BITMAPINFOHEADER{};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = height;  // bottom-up rows, as BMP files keep them
  info.biPlanes = 1;
  info.biBitCount = 24;
  info.biCompression = BI_RGB;
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes (15 + 3) &
  // ~3 = 16.
  int stride = (width * 3 + 3) & ~3;
  std::vector<char> pixels(static_cast<std::size_t>(stride) * height);
  bool ok = GetDIBits(mem, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
                      DIB_RGB_COLORS) == height;
  DeleteObject(bitmap);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  if (!ok) pixels.clear();
  return pixels;
}

}  // namespace

bool SaveScreenshot(const std::string& path, HWND window) {
  RECT rc{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (window && !GetWindowRect(window, &rc)) return false;
  if (rc.right <= rc.left || rc.bottom <= rc.top) return false;
  // Wine hands a window's painting to the X server a little later, so a
  // window just shown may still be half drawn: take the picture once two
  // reads a moment apart agree.
  BITMAPINFOHEADER info{};
  std::vector<char> pixels = CapturePixels(rc, info);
  // Ends after about two seconds at the latest, and then keeps the last picture even if the window
  // is still changing. A failed capture empties pixels, which ends the loop and makes the function
  // return false.
  for (int tries = 0; tries < 20 && !pixels.empty(); ++tries) {
    Sleep(100);
    std::vector<char> again = CapturePixels(rc, info);
    if (again == pixels) break;
    pixels = std::move(again);
  }
  if (pixels.empty()) return false;

  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  // The pixels follow both headers directly: 14 + 40 = 54 bytes.
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info), sizeof info);
  out.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(out);
}

// True for a folder as well, since only the existence of attributes is tested.
bool FileExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::string> NamesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((folder + "*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(find, &found));
  FindClose(find);
  std::sort(names.begin(), names.end());
  return names;
}

void RemoveFolder(const std::string& folder) {
  // NamesIn has closed its search before the first deletion, so no open search handle holds the
  // folder.
  for (const std::string& name : NamesIn(folder)) {
    std::string path = folder + name;
    // DeleteFileA refuses a read-only file, so the attribute is cleared first. It also fails on a
    // folder, which RemoveDirectoryA then takes if it is empty; a subfolder with contents stays,
    // and so does the folder around it.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileA(path.c_str())) RemoveDirectoryA(path.c_str());
  }
  RemoveDirectoryA(folder.c_str());
}

std::string FreshFolder(const std::string& name) {
  std::string folder = TempDir() + name + "_" + std::to_string(GetCurrentProcessId()) + "\\";
  RemoveFolder(folder);
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

std::string OutputDir() {
  std::string dir = DosPath(TESSARIN_BINARY_DIR "/test-output");
  // Fails without harm when the folder exists; it makes only the last level, so the build folder
  // must be there.
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir + "\\";
}

std::string DescribeWindows(DWORD pid) {
  std::string out;
  for (HWND w : TopWindows(pid, nullptr, nullptr, false)) {
    out += ClassOf(w) + " \"" + TextOf(w) + "\"" + (IsWindowVisible(w) ? " visible" : " hidden") + "\n";
    EnumChildWindows(
        w,
        [](HWND child, LPARAM lp) -> BOOL {
          // A lambda passed as a Win32 callback cannot capture, so out arrives through the LPARAM.
          // Children without text are left out.
          auto* text = reinterpret_cast<std::string*>(lp);
          std::string t = TextOf(child);
          if (!t.empty()) *text += "  " + ClassOf(child) + " \"" + t + "\"\n";
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&out));
  }
  return out;
}

// Expects an absolute path: "/home/a" becomes "Z:\home\a".
std::string DosPath(std::string path) {
  for (char& c : path)
    if (c == '/') c = '\\';
  return "Z:" + path;
}

}  // namespace gui
