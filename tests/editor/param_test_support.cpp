/*
 * Takes a script line apart, reads its arguments into the fields of the matching dialog and builds
 * the line again from them. Reopened gets keyword and arguments from ArgumentsOf and passes them
 * through one read-back and build pair, while SearchFor prepares search fields for tests that call
 * the builder directly.
 */
#include "param_test_support.h"

#include "command_table.h"
#include "copystrg_param_dialog.h"
#include "display_param_dialog.h"
#include "if_param_dialog.h"
#include "line_splitter.h"
#include "one_field_dialogs.h"
#include "search_param_dialog.h"
#include "setcols_param_dialog.h"

LineArguments ArgumentsOf(const std::string& line) {
  // Comments are handled before the splitter sees them, and the text after "#" keeps its leading
  // blank.
  if (!line.empty() && line[0] == '#') return {"comment", line.substr(1)};
  runner::SplitLine split = runner::SplitScriptLine(line.c_str());
  // A line that has labels but no command is handed over whole, colon included.
  if (!split.hasCommand) return {"label", line};
  return {split.token, split.arguments};
}

std::string Reopened(const std::string& line) {
  using namespace editor;
  LineArguments a = ArgumentsOf(line);
  // Points into a, which therefore has to live until the fields have been read.
  const char* args = a.arguments.c_str();
  ParamLine built;
  // The dialogs of one field as the editor finds them: by the command row.
  const runner::CommandRow* command = runner::FindCommand(a.keyword);
  // A keyword without a command row gives null here and goes on to the comparisons by name below.
  const OneFieldDialog* oneField = command ? FindOneFieldDialog(command->paramDialog) : nullptr;
  if (oneField) built = oneField->build(oneField->readBack(args));
  else if (a.keyword == "search") built = BuildSearch(ReadBackSearch(args));
  else if (a.keyword == "copystrg") built = BuildCopyString(ReadBackCopyString(args));
  else if (a.keyword == "if") built = BuildIf(ReadBackIf(args));
  else if (a.keyword == "setcols") built = BuildSetCols(ReadBackSetCols(args));
  else if (a.keyword == "display") built = BuildDisplay(ReadBackDisplay(args));
  else return "no dialog for " + a.keyword;
  return built.Built() ? built.line : "failed at " + std::to_string(built.failedField);
}

// The argument a is the offset for form 34 and the row for form 35, where b is the column. Fields
// of the other forms keep their defaults.
editor::SearchFields SearchFor(int form, std::string text, std::string a, std::string b) {
  editor::SearchFields f;
  f.form = form;
  if (form == 33) f.plainText = text;
  if (form == 34) {
    f.offsetText = text;
    f.offset = a;
  }
  if (form == 35) {
    f.cursorText = text;
    f.row = a;
    f.column = b;
  }
  return f;
}
