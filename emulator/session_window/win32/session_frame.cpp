#include "session_frame.h"

#include <atomic>
#include <utility>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "pc_keys.h"
#include "runner_link.h"
#include "screen_view.h"
#include "session_hosting.h"
#include "session_keys.h"
#include "session_script.h"
#include "session_worker.h"

namespace session_window {
namespace {

enum : int {
  kCmdStartRecording = 1,
  kCmdStopRecording = 2,
  kCmdExit = 3,
  kCmdCopy = 4,
  kCmdFirstKey = 100,  // the Keys menu: kCmdFirstKey + index into MenuKeys()
};

// The next step of the scripted mode.
constexpr UINT WM_SCRIPT_STEP = WM_APP + 1;
// The worker has a new screen or keys the host took or refused.
constexpr UINT WM_SESSION_CHANGED = WM_APP + 2;

struct Session {
  SessionOptions options;
  std::unique_ptr<SessionHosting> hosting;
  std::unique_ptr<SessionWorker> worker;
  std::atomic<bool> changePosted{false};
  RunnerLink link;
  HWND screen = nullptr;
  HWND status = nullptr;
  ScreenPicture picture;
  ParsedScript script;
  std::size_t nextStep = 0;
  bool stepWaiting = false;  // the next step waits for the keys before it
  // What waits until the host has had every key typed before it: the end
  // of a recording, so that it holds those keys.
  std::vector<void (*)(HWND)> afterKeys;
};

// The window's HLLAPI entry: its calls go through the session host.
SessionHosting* g_hosting = nullptr;

void HLLAPI_CALL WindowEntry(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode) {
  g_hosting->Call(function, data, length, returnCode);
}

std::string ProgramDir() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string dir(path, n < MAX_PATH ? n : 0);
  std::size_t slash = dir.find_last_of("\\/");
  return slash == std::string::npos ? "" : dir.substr(0, slash + 1);
}

Session* SessionOf(HWND hwnd) { return reinterpret_cast<Session*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA)); }

std::string Title(const Session& s) {
  std::string title = std::string("Host Session ") + s.options.shortName;
  return s.link.Recording() ? title + " - Recording" : title;
}

void Tell(HWND hwnd, const std::string& text) {
  MessageBoxA(hwnd, text.c_str(), Title(*SessionOf(hwnd)).c_str(), MB_OK | MB_ICONEXCLAMATION);
}

void ShowTitle(HWND hwnd) { SetWindowTextA(hwnd, Title(*SessionOf(hwnd)).c_str()); }

// --- Keys ---------------------------------------------------------------------

// The key goes to the worker; what the host made of it comes back with
// the next change.
void Press(HWND hwnd, const cobbret::Key& key) { SessionOf(hwnd)->worker->Press(key); }

void PressMnemonic(HWND hwnd, char mnemonic) {
  if (const cobbret::KeyRow* row = cobbret::FindKey(mnemonic)) Press(hwnd, cobbret::Key{row, 0});
}

// Keys the host took go to the recorder, in the order they were typed;
// the ones it refused only beep, so the recording replays what the host
// took.
void TakeOutcomes(HWND hwnd) {
  Session& s = *SessionOf(hwnd);
  bool refused = false;
  for (const KeyOutcome& outcome : s.worker->TakeOutcomes()) {
    if (!outcome.taken) {
      refused = true;
      continue;
    }
    if (!s.link.Recording()) continue;
    auto recorded = RecordedFor(outcome.key);
    if (recorded && !s.link.Key(*recorded)) {
      ShowTitle(hwnd);
      Tell(hwnd, "The runner's window has gone; the recording ended with it.");
    }
  }
  if (refused) MessageBeep(MB_OK);
}

std::string StatusText(const Session& s) {
  if (s.picture.screen.connected) return s.picture.screen.oia;
  return std::string(1, s.options.shortName) + " Not connected";
}

LRESULT OnSessionChanged(HWND hwnd) {
  Session& s = *SessionOf(hwnd);
  s.changePosted = false;
  TakeOutcomes(hwnd);
  bool selected = s.picture.selected;
  s.picture.screen = s.worker->Screen();
  s.picture.selected = selected;
  PictureChanged(s.screen);
  SetWindowTextA(s.status, StatusText(s).c_str());
  if (!s.worker->Idle()) return 0;
  for (auto then : std::exchange(s.afterKeys, {})) then(hwnd);
  if (s.stepWaiting) {
    s.stepWaiting = false;
    PostMessageA(hwnd, WM_SCRIPT_STEP, 0, 0);
  }
  return 0;
}

// Runs then now, or once the keys typed before are with the host.
void AfterTheKeys(HWND hwnd, void (*then)(HWND)) {
  Session& s = *SessionOf(hwnd);
  if (s.worker->Idle() && s.afterKeys.empty())
    then(hwnd);
  else
    s.afterKeys.push_back(then);
}

void CopyToClipboard(HWND hwnd) {
  std::string text = SessionOf(hwnd)->picture.CopyText();
  // Another program may hold the clipboard open for a moment.
  bool open = false;
  for (int tries = 0; tries < 50 && !(open = OpenClipboard(hwnd)); ++tries) Sleep(10);
  if (!open) {
    MessageBeep(MB_OK);
    return;
  }
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
    char* p = static_cast<char*>(GlobalLock(memory));
    std::copy(text.begin(), text.end(), p);
    p[text.size()] = '\0';
    GlobalUnlock(memory);
    if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
  }
  CloseClipboard();
}

// --- Recording ------------------------------------------------------------------

void StartRecording(HWND hwnd) {
  Session& s = *SessionOf(hwnd);
  if (s.link.Recording()) return;
  if (!s.link.Start(hwnd)) {
    Tell(hwnd, "No Tessarin runner is running, so nothing can be recorded. Start drovik.exe first.");
    return;
  }
  ShowTitle(hwnd);
}

void StopRecording(HWND hwnd) {
  Session& s = *SessionOf(hwnd);
  if (!s.link.Recording()) return;
  s.link.Stop();
  ShowTitle(hwnd);
}

// --- The scripted mode ------------------------------------------------------------

void LoadScript(HWND hwnd) {
  Session& s = *SessionOf(hwnd);
  std::ifstream in(s.options.keyFile, std::ios::binary);
  if (!in) {
    Tell(hwnd, "Cannot read the key file " + s.options.keyFile + ".");
    return;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  s.script = ParseSessionScript(text);
  if (s.script.errorLine) {
    char line[32];
    std::snprintf(line, sizeof line, "%d", s.script.errorLine);
    Tell(hwnd, s.options.keyFile + ", line " + line + ": not a step (start, stop, keys TEXT or close).");
  }
  PostMessageA(hwnd, WM_SCRIPT_STEP, 0, 0);
}

// Each step waits until the host has had the keys before it, as a user
// waits for them to show.
LRESULT OnScriptStep(HWND hwnd) {
  Session& s = *SessionOf(hwnd);
  if (s.nextStep >= s.script.steps.size()) return 0;
  if (!s.worker->Idle()) {
    s.stepWaiting = true;
    return 0;
  }
  const ScriptStep& step = s.script.steps[s.nextStep++];
  switch (step.kind) {
    case ScriptStep::kStart: StartRecording(hwnd); break;
    case ScriptStep::kStop: StopRecording(hwnd); break;
    case ScriptStep::kKeys:
      for (const cobbret::Key& key : step.keys) Press(hwnd, key);
      break;
    case ScriptStep::kClose: PostMessageA(hwnd, WM_CLOSE, 0, 0); return 0;
  }
  PostMessageA(hwnd, WM_SCRIPT_STEP, 0, 0);
  return 0;
}

// --- Message handlers -------------------------------------------------------------

HMENU BuildMenu() {
  HMENU session = CreatePopupMenu();
  AppendMenuA(session, MF_STRING, kCmdStartRecording, "&Start recording");
  AppendMenuA(session, MF_STRING, kCmdStopRecording, "S&top recording");
  AppendMenuA(session, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(session, MF_STRING, kCmdExit, "E&xit");
  HMENU edit = CreatePopupMenu();
  AppendMenuA(edit, MF_STRING, kCmdCopy, "&Copy\tCtrl+C");
  HMENU keys = CreatePopupMenu();
  std::span<const char> menuKeys = MenuKeys();
  for (std::size_t i = 0; i < menuKeys.size(); ++i)
    if (const cobbret::KeyRow* row = cobbret::FindKey(menuKeys[i]))
      AppendMenuA(keys, MF_STRING | (i > 0 && i % 18 == 0 ? MF_MENUBARBREAK : 0), kCmdFirstKey + i, row->name);
  HMENU bar = CreateMenu();
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(session), "&Session");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(edit), "&Edit");
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(keys), "&Keys");
  return bar;
}

LRESULT OnCreate(HWND hwnd, const CREATESTRUCTA* cs) {
  Session& s = *static_cast<Session*>(cs->lpCreateParams);
  SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&s));
  s.screen = CreateWindowA(kScreenClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kScreenId)), cs->hInstance, nullptr);
  s.status = CreateWindowA(kStatusClass, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, hwnd,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusId)), cs->hInstance, nullptr);
  SIZE cell = ScreenCell(s.screen);
  const int statusHeight = cell.cy + 6;
  RECT rc{0, 0, kColumns * cell.cx, kRows * cell.cy + statusHeight};
  MoveWindow(s.screen, 0, 0, rc.right, kRows * cell.cy, FALSE);
  MoveWindow(s.status, 0, kRows * cell.cy, rc.right, statusHeight, FALSE);
  AdjustWindowRect(&rc, WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX), TRUE);
  SetWindowPos(hwnd, nullptr, 0, 0, rc.right - rc.left, rc.bottom - rc.top, SWP_NOMOVE | SWP_NOZORDER);

  s.hosting = std::make_unique<SessionHosting>(ProgramDir());
  g_hosting = s.hosting.get();
  if (!s.hosting->Problem().empty())
    Tell(hwnd, "The sessions cannot be shared with other programs: " + s.hosting->Problem() + ".");
  s.worker = std::make_unique<SessionWorker>(WindowEntry, s.options.shortName, [&s, hwnd] {
    if (!s.changePosted.exchange(true)) PostMessageA(hwnd, WM_SESSION_CHANGED, 0, 0);
  });
  if (!s.worker->Connected()) {
    char text[128];
    std::snprintf(text, sizeof text, "Cannot connect to host session %c (return code %u).", s.options.shortName,
                  s.worker->ConnectResult());
    Tell(hwnd, text);
  }
  s.picture.screen = s.worker->Screen();
  ShowPicture(s.screen, &s.picture);
  SetWindowTextA(s.status, StatusText(s).c_str());
  if (!s.options.keyFile.empty()) LoadScript(hwnd);
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, WPARAM virtualKey, LPARAM lParam) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  if (control && (virtualKey == 'C' || virtualKey == VK_INSERT)) {
    CopyToClipboard(hwnd);
    return 0;
  }
  char mnemonic = MnemonicForKeyDown(virtualKey, GetKeyState(VK_SHIFT) < 0);
  if (!mnemonic) return DefWindowProcA(hwnd, WM_KEYDOWN, virtualKey, lParam);
  PressMnemonic(hwnd, mnemonic);
  return 0;
}

// F10 without Alt comes as a system key, whose release would open the menu
// bar; here it is PF10 (PF22 with Shift) like the other function keys.
LRESULT OnSysKey(HWND hwnd, UINT msg, WPARAM virtualKey, LPARAM lParam) {
  constexpr LPARAM kAltDown = 1 << 29;  // the key's context code
  if (virtualKey != VK_F10 || (lParam & kAltDown)) return DefWindowProcA(hwnd, msg, virtualKey, lParam);
  return msg == WM_SYSKEYDOWN ? OnKeyDown(hwnd, virtualKey, lParam) : 0;
}

LRESULT OnChar(HWND hwnd, WPARAM character) {
  // Control characters come from keys handled as key-downs (Enter, Tab...);
  // DEL (Ctrl+Backspace) is no key of a 3270.
  if (character >= 0x20 && character <= 0xFF && character != 0x7F) Press(hwnd, cobbret::Key{nullptr, static_cast<char>(character)});
  return 0;
}

LRESULT OnCommand(HWND hwnd, int command) {
  switch (command) {
    case kCmdStartRecording: StartRecording(hwnd); break;
    case kCmdStopRecording: AfterTheKeys(hwnd, StopRecording); break;
    case kCmdExit: PostMessageA(hwnd, WM_CLOSE, 0, 0); break;
    case kCmdCopy: CopyToClipboard(hwnd); break;
    default: {
      std::span<const char> menuKeys = MenuKeys();
      std::size_t index = static_cast<std::size_t>(command - kCmdFirstKey);
      if (command >= kCmdFirstKey && index < menuKeys.size()) PressMnemonic(hwnd, menuKeys[index]);
      break;
    }
  }
  return 0;
}

LRESULT OnInitMenuPopup(HWND hwnd) {
  bool recording = SessionOf(hwnd)->link.Recording();
  HMENU bar = GetMenu(hwnd);
  EnableMenuItem(bar, kCmdStartRecording, MF_BYCOMMAND | (recording ? MF_GRAYED : MF_ENABLED));
  EnableMenuItem(bar, kCmdStopRecording, MF_BYCOMMAND | (recording ? MF_ENABLED : MF_GRAYED));
  return 0;
}

void CloseNow(HWND hwnd) {
  Session& s = *SessionOf(hwnd);
  if (s.link.Recording()) s.link.SessionClosed();
  DestroyWindow(hwnd);
}

LRESULT OnClose(HWND hwnd) {
  AfterTheKeys(hwnd, CloseNow);
  return 0;
}

LRESULT OnDestroy(HWND hwnd) {
  Session& s = *SessionOf(hwnd);
  SetWindowLongPtrA(s.screen, GWLP_USERDATA, 0);
  s.worker.reset();
  s.hosting.reset();
  g_hosting = nullptr;
  PostQuitMessage(0);
  return 0;
}

LRESULT CALLBACK SessionProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: return OnCreate(hwnd, reinterpret_cast<const CREATESTRUCTA*>(lParam));
    case WM_KEYDOWN: return OnKeyDown(hwnd, wParam, lParam);
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return OnSysKey(hwnd, msg, wParam, lParam);
    case WM_CHAR: return OnChar(hwnd, wParam);
    case WM_COMMAND: return OnCommand(hwnd, LOWORD(wParam));
    case WM_INITMENUPOPUP: return OnInitMenuPopup(hwnd);
    case WM_SESSION_CHANGED: return OnSessionChanged(hwnd);
    case WM_SCREEN_CLICK: SessionOf(hwnd)->worker->MoveCursor(static_cast<int>(wParam)); return 0;
    case WM_CLOSE: return OnClose(hwnd);
    case WM_DESTROY: return OnDestroy(hwnd);
    case WM_SCRIPT_STEP: return OnScriptStep(hwnd);
    default: return DefWindowProcA(hwnd, msg, wParam, lParam);
  }
}

}  // namespace

bool RegisterSessionClass(HINSTANCE instance) {
  if (!RegisterScreenClasses(instance)) return false;
  WNDCLASSA wc{};
  wc.lpfnWndProc = SessionProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = kSessionClass;
  return RegisterClassA(&wc) != 0;
}

HWND CreateSessionWindow(HINSTANCE instance, const SessionOptions& options) {
  // The window owns its state for its whole life, which is the program's.
  static Session session;
  session.options = options;
  std::string title = std::string("Host Session ") + options.shortName;
  return CreateWindowA(kSessionClass, title.c_str(), WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX),
                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, BuildMenu(), instance,
                       &session);
}

}  // namespace session_window
