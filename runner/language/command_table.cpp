#include "command_table.h"

#include <array>

#include "texts.h"

namespace runner {
namespace {

// clang-format off
constexpr std::array<CommandRow, 26> kCommands{{
  {kConnect,     IDS_KW_CONNECT,    11, "CONNECTPARAMPROC"},
  {kDisconnect,  IDS_KW_DISCONNECT,  0, nullptr},
  {kSendKey,     IDS_KW_SENDKEY,    12, "SENDKEYPARAMPROC"},
  {kWait,        IDS_KW_WAIT,        0, nullptr},
  {kCopyPs,      IDS_KW_COPYPS,      0, nullptr},
  {kSearch,      IDS_KW_SEARCH,     13, "SEARCHPARAMPROC"},
  {kCopyString,  IDS_KW_COPYSTRG,   14, "COPYSTRGPARAMPROC"},
  {kSetParms,    IDS_KW_SETPARMS,   15, "SETPARMSPARAMPROC"},
  {kQuery,       IDS_KW_QUERY,       0, nullptr},
  {kReserve,     IDS_KW_RESERVE,     0, nullptr},
  {kRelease,     IDS_KW_RELEASE,     0, nullptr},
  {kQueryModel,  IDS_KW_QUERYMODEL,  0, nullptr},
  {kDeinit,      IDS_KW_DEINIT,      0, nullptr},
  {kEnd,         IDS_KW_END,         0, nullptr},
  {kGoto,        IDS_KW_GOTO,       16, "GOTOPARAMPROC"},
  {kIf,          IDS_KW_IF,         17, "IFPARAMPROC"},
  {kSetCtr,      IDS_KW_SETCTR,     18, "SETCTRPARAMPROC"},
  {kIncCtr,      IDS_KW_INCCTR,      0, nullptr},
  {kDecCtr,      IDS_KW_DECCTR,      0, nullptr},
  {kSetCols,     IDS_KW_SETCOLS,    19, "SETCOLSPARAMPROC"},
  {kDisplay,     IDS_KW_DISPLAY,    20, "DISPLAYPARAMPROC"},
  {kDebugOn,     IDS_KW_DEBUGON,     0, nullptr},
  {kDebugOff,    IDS_KW_DEBUGOFF,    0, nullptr},
  {kComment,     IDS_KW_COMMENT,    21, "COMMENTPARAMPROC"},
  {kLabel,       IDS_KW_LABEL,      22, "LABELPARAMPROC"},
  {kWaitFor,     IDS_KW_WAIT_FOR,   24, "WAITFORPARAMPROC"},
}};
// clang-format on

// The rows below 1000 are the session library's functions, each once, and
// the two commands that the runner answers itself.
constexpr bool HllapiRowsMatchTheLibrary() {
  for (hllapi::Function f : hllapi::kFunctions) {
    int rows = 0;
    for (const CommandRow& row : kCommands) rows += row.code == f;
    if (rows != 1) return false;
  }
  std::size_t below = 0;
  for (const CommandRow& row : kCommands)
    if (row.code < kFirstInternalCommand && row.code != kQuery && row.code != kDeinit) ++below;
  return below == std::size(hllapi::kFunctions);
}
static_assert(HllapiRowsMatchTheLibrary(), "the HLLAPI commands must be the session library's functions");

}  // namespace

std::span<const CommandRow> CommandTable() { return kCommands; }

std::string_view KeywordOf(const CommandRow& row) {
  const char* text = BuiltInText(row.keywordText);
  return text ? text : "";
}

const CommandRow* FindCommand(std::string_view token) {
  for (const CommandRow& row : kCommands)
    if (KeywordOf(row) == token) return &row;
  return nullptr;
}

}  // namespace runner
