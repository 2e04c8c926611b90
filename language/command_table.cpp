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

namespace {

// The keywords in a small open-addressed hash table, built from the command
// table once, at the first look-up: a line's keyword is then found with a
// hash and, as a rule, one comparison.
class KeywordIndex {
 public:
  KeywordIndex() {
    // In table order, so that of two rows with one keyword the first is found.
    for (const CommandRow& row : kCommands) {
      const std::string_view keyword = KeywordOf(row);
      if (keyword.empty() || Find(keyword)) continue;
      std::size_t at = SlotOf(keyword);
      while (slots_[at].row) at = (at + 1) % kSlots;
      slots_[at] = {keyword, &row};
    }
  }

  const CommandRow* Find(std::string_view token) const {
    if (token.empty()) return nullptr;
    for (std::size_t at = SlotOf(token); slots_[at].row; at = (at + 1) % kSlots)
      if (slots_[at].keyword == token) return slots_[at].row;
    return nullptr;
  }

 private:
  static constexpr std::size_t kSlots = 64;  // a power of two, well above the 26 rows
  static_assert(kSlots > std::tuple_size_v<decltype(kCommands)>);

  static std::size_t SlotOf(std::string_view s) {
    const auto first = static_cast<unsigned char>(s.front()), last = static_cast<unsigned char>(s.back());
    return (s.size() * 131 + first * 31 + last) % kSlots;
  }

  struct Slot {
    std::string_view keyword;
    const CommandRow* row = nullptr;
  };
  std::array<Slot, kSlots> slots_{};
};

}  // namespace

const CommandRow* FindCommand(std::string_view token) {
  static const KeywordIndex index;
  return index.Find(token);
}

}  // namespace runner
