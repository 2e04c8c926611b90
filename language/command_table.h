// The script language's command table: one row per keyword, searched in
// table order.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "cobbret_api.h"

namespace runner {

enum CommandCode : std::int16_t {
  // Below 1000: the session library's HLLAPI functions, by their numbers,
  // and two commands the runner answers without calling it.
  kConnect = hllapi::kConnect,
  kDisconnect = hllapi::kDisconnect,
  kSendKey = hllapi::kSendKey,
  kWait = hllapi::kWait,
  kCopyPs = hllapi::kCopyPresentationSpace,
  kSearch = hllapi::kSearchPresentationSpace,
  kCopyString = hllapi::kCopyPresentationSpaceToString,
  kSetParms = hllapi::kSetSessionParameters,
  kQuery = 10,
  kReserve = hllapi::kReserve,
  kRelease = hllapi::kRelease,
  kQueryModel = hllapi::kQueryModel,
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
  const char* dialogProcedure;   // that dialog's procedure, exported under this name; or null
};

// The 26 rows in table order.
std::span<const CommandRow> CommandTable();

// The keyword of a row, as the string table holds it.
std::string_view KeywordOf(const CommandRow& row);

// The first row whose keyword equals the (already lower-cased) token; null
// when none does.
const CommandRow* FindCommand(std::string_view token);

}  // namespace runner
