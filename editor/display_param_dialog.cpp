#include "display_param_dialog.h"

#include "argument_parsers.h"
#include "line_builders.h"
#include "param_dialog_ids.h"
#include "string_ids.h"

namespace editor {

DisplayFields ReadBackDisplay(const char* arguments) {
  DisplayFields f;
  if (!arguments) return f;
  char text[runner::kQuotedMax + 1];
  runner::DisplayKind kind = runner::ParseDisplay(arguments, text);
  if (kind == runner::kDisplayBad) return f;
  f.form = IDC_DISPLAY_COUNTERS + kind;
  f.text = text;
  return f;
}

ParamLine BuildDisplay(const DisplayFields& f) {
  if (f.form == IDC_DISPLAY_TEXT_FORM) return QuotedLine(IDS_KW_DISPLAY, f.text, IDC_DISPLAY_TEXT, true);
  runner::DisplayKind kind = f.form == IDC_DISPLAY_PS ? runner::kDisplayPs : runner::kDisplayCounters;
  return Finish(runner::DisplayLine(kind, ""), IDC_DISPLAY_TEXT);
}

FieldLimits DisplayFieldLimits() { return {{IDC_DISPLAY_TEXT, QuotedRoom(IDS_KW_DISPLAY)}}; }

}  // namespace editor
