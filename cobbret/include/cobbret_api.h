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
  kQueryCursorLocation = 7,
  kCopyPresentationSpaceToString = 8,
  kSetSessionParameters = 9,
  kReserve = 11,
  kRelease = 12,
  kCopyOia = 13,
  kCopyStringToPresentationSpace = 15,
  kQuerySessionStatus = 22,
  kSetCursor = 40,
  kQueryModel = 253,
};

// The functions the runner calls, each of them a command of its scripts.
inline constexpr Function kFunctions[] = {
    kConnect, kDisconnect, kSendKey, kWait, kCopyPresentationSpace, kSearchPresentationSpace,
    kCopyPresentationSpaceToString, kSetSessionParameters, kReserve, kRelease, kQueryModel,
};
// The functions a terminal window and users' own programs call besides.
inline constexpr Function kTerminalFunctions[] = {
    kQueryCursorLocation, kCopyOia, kCopyStringToPresentationSpace, kQuerySessionStatus, kSetCursor,
};

// Copy OIA: a 103-byte string, the format byte, the 80 characters of the
// operator information area, then 22 bytes of indicator groups.
constexpr int kOiaSize = 103;
constexpr int kOiaImage = 1;   // offset of the 80 characters
constexpr int kOiaGroups = 81;  // offset of group 1
namespace oia {
// Group 1 (online and ownership), offset 81.
constexpr unsigned char kLuLuSession = 0x10;
constexpr unsigned char kSubsystemReady = 0x04;
// Group 3 (shift), offset 83.
constexpr unsigned char kNumericShift = 0x40;
// Group 7 (insert), offset 87.
constexpr unsigned char kInsertMode = 0x80;
// Group 8 (input inhibited), offsets 88 to 92.
constexpr int kInhibited = 88;
constexpr unsigned char kTerminalWait = 0x40;    // byte 2
constexpr unsigned char kTooMuchEntered = 0x08;  // byte 2
constexpr unsigned char kNumericField = 0x01;    // byte 2
constexpr unsigned char kWrongPlace = 0x08;      // byte 3
constexpr unsigned char kSystemWait = 0x20;      // byte 4
}  // namespace oia
// Query Session Status: an 18-byte string.
constexpr int kSessionStatusSize = 18;

enum ReturnCode : std::uint16_t {
  kOk = 0,
  kNotConnected = 1,      // invalid short name, or not connected
  kParameterError = 2,
  kBusy = 4,              // the host has not answered
  kInputInhibited = 5,
  kLengthError = 6,      // Copy String to Presentation Space: the copy was truncated
  kInvalidPosition = 7,
  kSystemError = 9,
  kSessionInUse = 11,
  kStringNotFound = 24,
};

}  // namespace hllapi
