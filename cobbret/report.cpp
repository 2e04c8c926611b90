/*
 * Hands each problem to one process-wide sink, which never becomes null because a null argument
 * selects the standard error writer.
 */
#include "report.h"

#include <cstdio>

namespace cobbret {
namespace {

void ToStandardError(const std::string& text) { std::fprintf(stderr, "cobbret: %s\n", text.c_str()); }

ReportSink g_sink = ToStandardError;

}  // namespace

void SetReportSink(ReportSink sink) { g_sink = sink ? sink : ToStandardError; }

void Report(const std::string& text) { g_sink(text); }

}  // namespace cobbret
