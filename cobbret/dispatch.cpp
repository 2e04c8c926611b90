// The HLLAPI dispatch: one row per function with the return codes it may
// give. A handler that answers a code outside its row is a fault of this
// library; the caller then sees a system error.
#include <array>
#include <initializer_list>

#include "cobbret_api.h"
#include "dispatch.h"
#include "functions.h"

namespace cobbret {
namespace {

using namespace hllapi;

// Packs return codes into a bit mask, one bit per code: codes 0 and 4 give 1 + 16 = 17. Order and
// duplicates make no difference. A code must be below 32 to have a bit; in the constexpr table
// below a larger one does not compile, because such a shift is not a constant expression.
constexpr std::uint32_t Codes(std::initializer_list<std::uint16_t> codes) {
  std::uint32_t mask = 0;
  for (std::uint16_t code : codes) mask |= 1u << code;
  return mask;
}

// Rows are found by their function number, so their order is free. A handler that gains a new
// return code needs it in its row as well, or Client::Call turns that code into kSystemError.
// Every row lists kSystemError itself.
constexpr std::array kFunctions = {
    // function, name, handler, return codes, what it reads of the data string
    FunctionRow{kConnect, "Connect Presentation Space", Connect,
                Codes({kOk, kNotConnected, kBusy, kInputInhibited, kSystemError, kSessionInUse}), Reads::kShortName},
    FunctionRow{kDisconnect, "Disconnect Presentation Space", Disconnect,
                Codes({kOk, kNotConnected, kSystemError}), Reads::kNothing},
    FunctionRow{kSendKey, "Send Key", SendKey,
                Codes({kOk, kNotConnected, kParameterError, kBusy, kInputInhibited, kSystemError}), Reads::kString},
    FunctionRow{kWait, "Wait", Wait, Codes({kOk, kNotConnected, kBusy, kInputInhibited, kSystemError}), Reads::kNothing},
    FunctionRow{kCopyPresentationSpace, "Copy Presentation Space", CopyPresentationSpace,
                Codes({kOk, kNotConnected, kBusy, kInputInhibited, kSystemError}), Reads::kNothing},
    FunctionRow{kSearchPresentationSpace, "Search Presentation Space", SearchPresentationSpace,
                Codes({kOk, kNotConnected, kParameterError, kInvalidPosition, kSystemError, kStringNotFound}), Reads::kString},
    FunctionRow{kCopyPresentationSpaceToString, "Copy Presentation Space to String", CopyPresentationSpaceToString,
                Codes({kOk, kNotConnected, kParameterError, kBusy, kInputInhibited, kInvalidPosition, kSystemError}), Reads::kNothing},
    FunctionRow{kSetSessionParameters, "Set Session Parameters", SetSessionParameters,
                Codes({kOk, kParameterError, kSystemError}), Reads::kString},
    FunctionRow{kReserve, "Reserve", Reserve, Codes({kOk, kNotConnected, kInputInhibited, kSystemError}), Reads::kNothing},
    FunctionRow{kRelease, "Release", Release, Codes({kOk, kNotConnected, kSystemError}), Reads::kNothing},
    FunctionRow{kQueryModel, "Query Model", QueryModel, Codes({kOk, kNotConnected, kSystemError}), Reads::kNothing},
    FunctionRow{kQueryCursorLocation, "Query Cursor Location", QueryCursorLocation,
                Codes({kOk, kNotConnected, kSystemError}), Reads::kNothing},
    FunctionRow{kCopyOia, "Copy OIA", CopyOia,
                Codes({kOk, kNotConnected, kParameterError, kBusy, kInputInhibited, kSystemError}), Reads::kNothing},
    FunctionRow{kCopyStringToPresentationSpace, "Copy String to Presentation Space", CopyStringToPresentationSpace,
                Codes({kOk, kNotConnected, kParameterError, kInputInhibited, kLengthError, kInvalidPosition,
                       kSystemError}),
                Reads::kString},
    FunctionRow{kQuerySessionStatus, "Query Session Status", QuerySessionStatus,
                Codes({kOk, kNotConnected, kParameterError, kSystemError}), Reads::kShortName},
    FunctionRow{kSetCursor, "Set Cursor", SetCursor,
                Codes({kOk, kNotConnected, kBusy, kInvalidPosition, kSystemError}), Reads::kNothing},
};

// Compares the sizes first, then looks up every listed function. Both tests are needed: for listed
// functions A and B, rows A, A have the right size but miss B, while rows A, B, B answer both but
// are one too many.
constexpr bool AnswersEveryFunction() {
  if (kFunctions.size() != std::size(hllapi::kFunctions) + std::size(hllapi::kTerminalFunctions)) return false;
  auto answered = [](Function f) {
    for (const FunctionRow& row : kFunctions)
      if (row.function == f) return true;
    return false;
  };
  for (Function f : hllapi::kFunctions)
    if (!answered(f)) return false;
  for (Function f : hllapi::kTerminalFunctions)
    if (!answered(f)) return false;
  return true;
}
static_assert(AnswersEveryFunction(), "the dispatch table must answer exactly the functions of cobbret_api.h");

}  // namespace

// The span refers to the constant table itself, so it stays valid for as long as the library is
// loaded.
std::span<const FunctionRow> FunctionTable() { return kFunctions; }

// Walks the table from the top and returns a pointer into it, or null for a number without a row,
// which Client::Call answers with kInvalidFunction.
const FunctionRow* FindFunction(std::uint16_t function) {
  for (const FunctionRow& row : kFunctions)
    if (row.function == function) return &row;
  return nullptr;
}

// Checks the pointers, finds the row, runs its handler and holds the answer against the row's
// codes. The result is the count the handler left in the request, and 0 whenever no handler ran.
std::size_t Client::Call(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode) {
  // Without returnCode there is nowhere to report an error, so this test comes before the one that
  // writes kParameterError.
  if (!returnCode) return 0;
  if (!function || !length) {
    *returnCode = kParameterError;
    return 0;
  }
  const FunctionRow* row = FindFunction(*function);
  if (!row) {
    *returnCode = kInvalidFunction;
    return 0;
  }
  // The value the caller left in returnCode is input too and goes into the request, so nothing
  // before this line may overwrite it on the way to a handler.
  Request request{data, *length, *returnCode};
  // The code is held back until the row has allowed it. If Disconnect answered kBusy, which its
  // row does not list, the caller would get kSystemError.
  std::uint16_t code = row->handler(*this, request);
  *returnCode = row->Allows(code) ? code : static_cast<std::uint16_t>(kSystemError);
  // The count is returned as the handler left it, even when its code was replaced by kSystemError.
  return request.written;
}

}  // namespace cobbret
