#include "one_field_dialogs.h"

#include "argument_parsers.h"
#include "label_table.h"
#include "line_builders.h"
#include "param_dialog_ids.h"
#include "string_ids.h"

namespace editor {
namespace {

// The quoted text of an existing line, empty when there is none.
std::string QuotedArgument(const char* arguments) {
  if (!arguments) return {};
  char text[runner::kQuotedMax + 1];
  const char* pos = arguments;
  runner::ParseQuoted(&pos, text);
  return text;
}

// What each field may hold: a quoted text the room its line leaves.
std::size_t ConnectLimit() { return QuotedRoom(IDS_KW_CONNECT); }
std::size_t SendKeyLimit() { return RoomLeft(runner::SendKeyLine("").size()); }
std::size_t LabelLimit() { return kLabelFieldSize; }
std::size_t SetCtrLimit() { return kInt16FieldSize; }
std::size_t CommentLimit() { return RoomLeft(runner::CommentLine("").size()); }

// clang-format off
const OneFieldDialog kOneFieldDialogs[] = {
  {IDD_PARAM_CONNECT, IDC_CONNECT_NAME, ConnectLimit, ReadBackConnect, BuildConnect},
  {IDD_PARAM_SENDKEY, IDC_SENDKEY_TEXT, SendKeyLimit, ReadBackSendKey, BuildSendKey},
  {IDD_PARAM_GOTO,    IDC_GOTO_LABEL,   LabelLimit,   ReadBackGoto,    BuildGoto},
  {IDD_PARAM_SETCTR,  IDC_SETCTR_VALUE, SetCtrLimit,  ReadBackSetCtr,  BuildSetCtr},
  {IDD_PARAM_COMMENT, IDC_COMMENT_TEXT, CommentLimit, ReadBackComment, BuildComment},
  {IDD_PARAM_LABEL,   IDC_LABEL_NAME,   LabelLimit,   ReadBackLabel,   BuildLabel},
};
// clang-format on

}  // namespace

std::span<const OneFieldDialog> OneFieldDialogs() { return kOneFieldDialogs; }

const OneFieldDialog* FindOneFieldDialog(int dialog) {
  for (const OneFieldDialog& row : kOneFieldDialogs)
    if (row.dialog == dialog) return &row;
  return nullptr;
}

// The field shows the whole read-back text; only the built line keeps the
// first characters of the name.
std::string ReadBackConnect(const char* arguments) { return QuotedArgument(arguments); }

ParamLine BuildConnect(const std::string& name) {
  return QuotedLine(IDS_KW_CONNECT, Kept(name, kSessionFieldSize), IDC_CONNECT_NAME, false);
}

std::string ReadBackSendKey(const char* arguments) { return QuotedArgument(arguments); }

// The recorder writes its keys with the same builder.
ParamLine BuildSendKey(const std::string& keys) {
  if (keys.empty() || !Quotable(keys)) return FailedAt(IDC_SENDKEY_TEXT);
  return Finish(runner::SendKeyLine(keys), IDC_SENDKEY_TEXT);
}

std::string ReadBackGoto(const char* arguments) {
  if (!arguments) return {};
  char token[runner::kLabelTokenSize + 1];
  runner::TakeLabelToken(arguments, token);
  return Kept(token, kLabelFieldSize);
}

ParamLine BuildGoto(const std::string& text) {
  std::string label = Kept(text, kLabelFieldSize);
  if (label.empty()) return FailedAt(IDC_GOTO_LABEL);
  return Finish(runner::GotoLine(label), IDC_GOTO_LABEL);
}

std::string ReadBackSetCtr(const char* arguments) {
  std::int16_t number = 0;
  if (!arguments || !runner::ParseNumber(arguments, &number)) return {};
  return NumberText(number);
}

ParamLine BuildSetCtr(const std::string& text) {
  std::int16_t value = 0;
  if (!ReadInt16(text, &value)) return FailedAt(IDC_SETCTR_VALUE);
  return Finish(runner::SetCtrLine(value), IDC_SETCTR_VALUE);
}

std::string ReadBackComment(const char* arguments) {
  if (!arguments) return {};
  // The blank that this dialog writes after the "#" is not part of the text.
  return arguments[0] == ' ' ? arguments + 1 : arguments;
}

ParamLine BuildComment(const std::string& text) { return Finish(runner::CommentLine(text), IDC_COMMENT_TEXT); }

std::string ReadBackLabel(const char* arguments) {
  if (!arguments) return {};
  std::string name = arguments;
  if (!name.empty() && name.back() == ':') name.pop_back();
  return Kept(name, kLabelFieldSize);
}

ParamLine BuildLabel(const std::string& text) {
  std::string name = Kept(text, kLabelFieldSize);
  if (name.empty()) return FailedAt(IDC_LABEL_NAME);
  return Finish(runner::LabelLine(name), IDC_LABEL_NAME);
}

}  // namespace editor
