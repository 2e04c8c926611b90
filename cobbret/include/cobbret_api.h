// The session library's HLLAPI entry point, as its callers (the runner)
// call it.
//
// One entry, export ordinal 2 of cobbret.dll, taking four references:
//   function    the HLLAPI function number
//   data        the data string (in and out)
//   length      the data length (in and out; search leaves the found
//               position here)
//   returnCode  in: a parameter of some functions (search and copy to
//               string take their start position here); out: the return code
// All three numbers are 16-bit words.
#pragma once

#include <cstdint>

#if defined(_WIN32)
#define HLLAPI_CALL __stdcall
#else
#define HLLAPI_CALL
#endif

extern "C" {

using HllapiEntryPoint = void(HLLAPI_CALL*)(std::uint16_t* function, char* data, std::uint16_t* length,
                                            std::uint16_t* returnCode);

// The library's export (linked by ordinal 2).
void HLLAPI_CALL HLLAPI(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode);

}  // extern "C"

// Standard HLLAPI function numbers and return codes the runner and the
// library agree on. The library answers exactly these functions.
namespace hllapi {

enum Function : std::uint16_t {
  kConnect = 1,
  kDisconnect = 2,
  kSendKey = 3,
  kWait = 4,
  kCopyPresentationSpace = 5,
  kSearchPresentationSpace = 6,
  kCopyPresentationSpaceToString = 8,
  kSetSessionParameters = 9,
  kReserve = 11,
  kRelease = 12,
  kQueryModel = 253,
};

// Every function above, for tables built on them to check themselves.
inline constexpr Function kFunctions[] = {
    kConnect, kDisconnect, kSendKey, kWait, kCopyPresentationSpace, kSearchPresentationSpace,
    kCopyPresentationSpaceToString, kSetSessionParameters, kReserve, kRelease, kQueryModel,
};

enum ReturnCode : std::uint16_t {
  kOk = 0,
  kNotConnected = 1,      // invalid short name, or not connected
  kParameterError = 2,
  kBusy = 4,              // the host has not answered
  kInputInhibited = 5,
  kLengthError = 6,
  kInvalidPosition = 7,
  kSystemError = 9,
  kSessionInUse = 11,
  kStringNotFound = 24,
};

}  // namespace hllapi
