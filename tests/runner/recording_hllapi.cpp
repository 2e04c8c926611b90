/*
 * Stands in for the session library: the entry point is a plain function without an object, so a
 * shared pointer leads each call to the latest instance, which stores it, runs the test's hook and
 * then writes back the next scripted reply.
 */
#include "recording_hllapi.h"

#include <cstring>

namespace {
RecordingHllapi* gCurrent = nullptr;

void HLLAPI_CALL RecordCall(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* rc) {
  // Copied before Answer overwrites the caller's data, length and return code.
  HllapiCall call{*function, data ? std::string(data) : std::string(), *length, *rc};
  if (gCurrent) gCurrent->Answer(call, data, length, rc);
}
}  // namespace

RecordingHllapi::RecordingHllapi() { gCurrent = this; }
RecordingHllapi::~RecordingHllapi() { gCurrent = nullptr; }

HllapiEntryPoint RecordingHllapi::Entry() { return RecordCall; }

void RecordingHllapi::Answer(const HllapiCall& call, char* data, std::uint16_t* length, std::uint16_t* rc) {
  calls.push_back(call);
  if (onCall) onCall(call);
  HllapiReply reply;
  if (!replies.empty()) {
    reply = replies.front();
    replies.pop_front();
  }
  *rc = reply.returnCode;
  if (reply.length >= 0) *length = static_cast<std::uint16_t>(reply.length);
  if (!reply.written.empty()) std::memcpy(data, reply.written.data(), reply.written.size());
}
