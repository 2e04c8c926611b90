// The session window: a host session's screen, the keys typed into it sent
// to the host and, while recording, to the runner; its menu starts and
// stops a recording and offers the keys a PC keyboard lacks.
#pragma once

#include <windows.h>

#include <string>

namespace session_window {

constexpr char kSessionClass[] = "HostSessionWindow";

struct SessionOptions {
  char shortName = 'A';
  std::string keyFile;  // /keys FILE: the scripted steps, empty when none
};

bool RegisterSessionClass(HINSTANCE instance);
HWND CreateSessionWindow(HINSTANCE instance, const SessionOptions& options);

}  // namespace session_window
