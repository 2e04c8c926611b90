// The dialogs of labels and jumps: label, goto, if; and the comment.
#include <cstring>

#include "argument_parsers.h"
#include "label_table.h"
#include "line_builders.h"
#include "param_dialog_ids.h"
#include "param_dialogs.h"

namespace editor {

GotoFields ReadBackGoto(const char* arguments) {
  if (!arguments) return {};
  // The buffer takes a whole label token and its terminator; the cut to the field's 10 characters
  // comes afterwards.
  char token[runner::kLabelTokenSize + 1];
  runner::TakeLabelToken(arguments, token);
  return {Kept(token, kLabelFieldSize)};
}

ParamLine BuildGoto(const GotoFields& f) {
  std::string label = Kept(f.label, kLabelFieldSize);
  if (label.empty()) return FailedAt(IDC_GOTO_LABEL);
  return Finish(runner::GotoLine(label), IDC_GOTO_LABEL);
}

IfFields ReadBackIf(const char* arguments) {
  IfFields f;
  runner::IfCondition c;
  if (!arguments || !runner::ParseIfCondition(arguments, &c)) return f;
  // Only the register written exactly as the ret button's caption checks it.
  f.ctr = std::strcmp(c.registerName, LINE_TEXT_RET) != 0;
  f.op = c.op;
  f.value = NumberText(c.number);
  f.label = Kept(c.label, kLabelFieldSize);
  return f;
}

ParamLine BuildIf(const IfFields& f) {
  std::int16_t value = 0;
  if (!ReadInt16(f.value, &value)) return FailedAt(IDC_IF_VALUE);
  std::string label = Kept(f.label, kLabelFieldSize);
  if (label.empty()) return FailedAt(IDC_IF_LABEL);
  return Finish(runner::IfLine(f.ctr, f.op, value, label), IDC_IF_LABEL);
}

CommentFields ReadBackComment(const char* arguments) {
  if (!arguments) return {};
  // The blank that this dialog writes after the "#" is not part of the text.
  return {arguments[0] == ' ' ? arguments + 1 : arguments};
}

ParamLine BuildComment(const CommentFields& f) {
  return Finish(runner::CommentLine(f.text), IDC_COMMENT_TEXT);
}

LabelFields ReadBackLabel(const char* arguments) {
  if (!arguments) return {};
  std::string name = arguments;
  // A label line arrives whole, with its colon, and BuildLabel adds one again. Only one is
  // dropped: "start:" gives "start", but "a::" gives "a:".
  if (!name.empty() && name.back() == ':') name.pop_back();
  return {Kept(name, kLabelFieldSize)};
}

ParamLine BuildLabel(const LabelFields& f) {
  std::string name = Kept(f.name, kLabelFieldSize);
  if (name.empty()) return FailedAt(IDC_LABEL_NAME);
  return Finish(runner::LabelLine(name), IDC_LABEL_NAME);
}

}  // namespace editor
