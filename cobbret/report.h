// Problems the user has to hear of, such as a configuration entry that
// cannot be used. The library itself cannot tell where its user looks:
// by default they go to standard error; the DLL shows them instead.
#pragma once

#include <string>

namespace cobbret {

using ReportSink = void (*)(const std::string& text);

// Where reports go from now on; null restores standard error.
void SetReportSink(ReportSink sink);

// One problem, as a single line without a line end.
void Report(const std::string& text);

}  // namespace cobbret
