#include "if_param_dialog.h"

#include <cstring>

#include "argument_parsers.h"
#include "line_builders.h"
#include "param_dialog_ids.h"

namespace editor {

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

FieldLimits IfFieldLimits() { return {{IDC_IF_VALUE, kInt16FieldSize}, {IDC_IF_LABEL, kLabelFieldSize}}; }

}  // namespace editor
