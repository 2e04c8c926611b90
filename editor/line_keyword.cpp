#include "line_keyword.h"

#include "line_splitter.h"
#include "texts.h"

namespace editor {

LineKeyword KeywordOfLine(const std::string& text) {
  if (!text.empty() && text[0] == '#') return {runner::LoadText(IDS_KW_COMMENT), text.substr(1)};
  // The runner's splitter lower-cases the token; the keyword list is
  // searched without regard to case, so that changes nothing here.
  runner::SplitLine split = runner::SplitScriptLine(text.c_str());
  if (!split.hasCommand) return {runner::LoadText(IDS_KW_LABEL), text};
  return {split.token, split.arguments};
}

}  // namespace editor
