// The dialogs whose line carries a quoted text: connect, sendkey, display.
#include "argument_parsers.h"
#include "line_builders.h"
#include "param_dialog_ids.h"
#include "param_dialogs.h"
#include "string_ids.h"

namespace editor {
namespace {

// The quoted text of an existing line, empty when there is none.
std::string QuotedArgument(const char* arguments) {
  // A null pointer means a new line with nothing to read back, so the dialog opens with an empty
  // field.
  if (!arguments) return {};
  char text[runner::kQuotedMax + 1];
  const char* pos = arguments;
  runner::ParseQuoted(&pos, text);
  return text;
}

}  // namespace

// The field shows the whole read-back text; only the built line keeps the
// first characters of the name.
ConnectFields ReadBackConnect(const char* arguments) { return {QuotedArgument(arguments)}; }

ParamLine BuildConnect(const ConnectFields& f) {
  // The same size limit is applied here and in ReadBackConnect, so the name is held to one length
  // both ways.
  return QuotedLine(IDS_KW_CONNECT, Kept(f.name, kSessionFieldSize), IDC_CONNECT_NAME, false);
}

SendKeyFields ReadBackSendKey(const char* arguments) { return {QuotedArgument(arguments)}; }

ParamLine BuildSendKey(const SendKeyFields& f) {
  return QuotedLine(IDS_KW_SENDKEY, f.keys, IDC_SENDKEY_TEXT, false);
}

DisplayFields ReadBackDisplay(const char* arguments) {
  DisplayFields f;
  if (!arguments) return f;
  char text[runner::kQuotedMax + 1];
  runner::DisplayKind kind = runner::ParseDisplay(arguments, text);
  if (kind == runner::kDisplayBad) return f;
  // The radio's id is the first radio's id plus the parsed kind, so the DisplayKind values must
  // run in the order of the radio buttons, and kDisplayBad has to be ruled out first.
  f.form = IDC_DISPLAY_COUNTERS + kind;
  f.text = text;
  return f;
}

ParamLine BuildDisplay(const DisplayFields& f) {
  if (f.form == IDC_DISPLAY_TEXT_FORM) return QuotedLine(IDS_KW_DISPLAY, f.text, IDC_DISPLAY_TEXT, true);
  runner::DisplayKind kind = f.form == IDC_DISPLAY_PS ? runner::kDisplayPs : runner::kDisplayCounters;
  return Finish(runner::DisplayLine(kind, ""), IDC_DISPLAY_TEXT);
}

}  // namespace editor
