// Messages between the runner's windows and the editor's, which never
// include each other's headers.
#pragma once

#include <windows.h>

namespace drovik {

// Sent by the recorder to the editor before a recording is saved: the
// editor asks its question about unsaved lines (Yes saves them, No lets
// them go) and answers 1 when they stay unsaved (Cancel, or a save that
// failed), so it keeps its lines, its name and its changes; 0 otherwise.
constexpr UINT WM_ED_SETTLE_CHANGES = WM_APP + 0x13;

}  // namespace drovik
