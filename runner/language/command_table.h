// The script language's command table: one row per keyword, searched in
// table order.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace runner {

enum CommandCode : std::int16_t {
  // Below 1000: HLLAPI functions of the session library.
  kConnect = 1,
  kDisconnect = 2,
  kSendKey = 3,
  kWait = 4,
  kCopyPs = 5,
  kSearch = 6,
  kCopyString = 8,
  kSetParms = 9,
  kQuery = 10,
  kReserve = 11,
  kRelease = 12,
  kQueryModel = 253,
  kDeinit = 254,
  // From 1000: the runner's own commands.
  kEnd = 1000,
  kGoto = 1001,
  kIncCtr = 1003,
  kDecCtr = 1004,
  kSetCtr = 1005,
  kIf = 1006,
  kSetCols = 1007,
  kDisplay = 1008,
  kDebugOn = 1101,
  kDebugOff = 1102,
  kComment = 1103,
  kLabel = 1104,
  kWaitFor = 1105,
};

constexpr int kFirstInternalCommand = 1000;

struct CommandRow {
  std::int16_t code;
  std::uint16_t keywordText;     // string-table number of the keyword
  std::uint16_t paramDialog;     // editor's parameter dialog, 0: bare keyword
  const char* dialogProcedure;   // that dialog's procedure name, or null
};

// The 26 rows in table order.
std::span<const CommandRow> CommandTable();

// The keyword of a row, as the string table holds it.
std::string_view KeywordOf(const CommandRow& row);

// The first row whose keyword equals the (already lower-cased) token; null
// when none does.
const CommandRow* FindCommand(std::string_view token);

}  // namespace runner
