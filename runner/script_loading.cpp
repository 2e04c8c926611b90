// Loading the current script file into the command block.
#include <cstdio>
#include <string>

#include "runner.h"
#include "script_reader.h"
#include "texts.h"

namespace runner {

// The path comes from the script record, so ReadFile opens whichever script was last stored there.
std::string Runner::ScriptPath() const { return scriptRec_->Path(); }

int Runner::ReadFile() {
  std::string path = ScriptPath();
  // An empty name means no script has been chosen; it skips fopen and ends in the same message as
  // a file that cannot be opened.
  std::FILE* file = scriptRec_->szName[0] ? std::fopen(path.c_str(), "rb") : nullptr;
  if (!file) {
    Message(BoxOwner::kMainWindow, IDS_NO_SCRIPT, LoadText(IDS_CAPTION_CP), BoxIcon::kStop);
    return -1;
  }
  int count = CountScriptLines(file);
  scriptRec_->nFileLines = static_cast<std::uint16_t>(count);
  scriptRec_->nBlockLines = static_cast<std::uint16_t>(count);

  // Null also covers a count above kMaxBlockLines, not just exhausted memory.
  auto block = CommandBlock::Allocate(count);
  if (!block) {
    Message(BoxOwner::kMainWindow, IDS_NO_MEMORY, LoadText(IDS_CAPTION_READFILE), BoxIcon::kStop);
    std::fclose(file);
    return -1;
  }
  for (int i = 0; i < count; ++i) ReadScriptLine(file, block->Slot(i));
  std::fclose(file);
  cmdBlock_ = std::move(block);
  return 0;
}

void Runner::TakeBlock(std::unique_ptr<CommandBlock> block) {
  // Count the lines before the move below empties block; a null block counts as zero.
  scriptRec_->nBlockLines = static_cast<std::uint16_t>(block ? block->Lines() : 0);
  cmdBlock_ = std::move(block);
}

}  // namespace runner
