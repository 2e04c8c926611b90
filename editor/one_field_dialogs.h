// The parameter dialogs of one text field, a row each of one table:
// connect, sendkey, goto, setctr, comment and label. A row reads an existing
// line's arguments back into the field's text (null arguments: a new line,
// an empty field), bounds the field, and builds the line on OK.
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "param_line.h"

namespace editor {

struct OneFieldDialog {
  int dialog;                                      // template number, as the command table gives it
  int field;                                       // the text field
  std::size_t (*limit)();                          // the most the field may hold
  std::string (*readBack)(const char* arguments);  // the field's text for an existing line
  ParamLine (*build)(const std::string& text);     // OK: the line, or the field that failed
};

std::span<const OneFieldDialog> OneFieldDialogs();

// The row of a dialog number; null for a dialog of several fields.
const OneFieldDialog* FindOneFieldDialog(int dialog);

// The rows' steps.
// connect: field 30, the session's short name, shown whole (a line read
// back may hold more); the line takes its first 4 characters.
std::string ReadBackConnect(const char* arguments);
ParamLine BuildConnect(const std::string& name);

// sendkey: field 31, the keystrokes.
std::string ReadBackSendKey(const char* arguments);
ParamLine BuildSendKey(const std::string& keys);

// goto: field 32, the label (10 characters kept).
std::string ReadBackGoto(const char* arguments);
ParamLine BuildGoto(const std::string& label);

// setctr: field 57, the value.
std::string ReadBackSetCtr(const char* arguments);
ParamLine BuildSetCtr(const std::string& value);

// comment: field 63, the text after "#" and a blank.
std::string ReadBackComment(const char* arguments);
ParamLine BuildComment(const std::string& text);

// label: field 97, the name (10 characters kept); the line adds ":".
std::string ReadBackLabel(const char* arguments);
ParamLine BuildLabel(const std::string& name);

}  // namespace editor
