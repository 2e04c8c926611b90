// The library's one trace queue and the module it was loaded from, shared by
// every caller of the exports.
#pragma once

#include <windows.h>

#include "trace_queue.h"

namespace vintrel {

capture::TraceQueue& Queue();
HINSTANCE Module();

}  // namespace vintrel
