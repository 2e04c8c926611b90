#include "program_client.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>

#include "cobbret_api.h"
#include "dispatch.h"
#include "functions.h"
#include "report.h"

namespace cobbret {
namespace {

using namespace hllapi;

// How far a caller's string is read under STREOT looking for its end:
// no function takes a longer one than the largest screen.
constexpr std::size_t kLongestString = 16384;

// The bytes of the caller's data string that the function reads.
std::string DataRead(const FunctionRow& row, const SessionParameters& params, const char* data,
                     std::uint16_t length) {
  if (!data) return {};
  switch (row.reads) {
    case Reads::kNothing: return {};
    case Reads::kShortName: return std::string(data, 1);
    case Reads::kString: {
      if (!params.stringEot) return std::string(data, length);
      // No further than the function itself would look.
      const std::size_t limit = row.function == kSendKey ? kMaxKeystrokes : kLongestString;
      for (std::size_t n = 0; n <= limit; ++n)
        if (data[n] == params.eot || data[n] == '\0') return std::string(data, n + 1);
      return std::string(data, limit + 1);
    }
  }
  return {};
}

// The most a function writes into the caller's data string: as far as the
// caller's length, a whole screen when it gives none, and the fixed
// answers of the status functions whatever it gives. A host that answers
// more is not to be believed.
std::size_t MostWritten(std::uint16_t length) {
  const std::size_t asked = length ? length : static_cast<std::size_t>(kMaxScreenCells);
  return std::max({asked, static_cast<std::size_t>(kOiaSize), static_cast<std::size_t>(kSessionStatusSize)});
}

// A call that waits for the host as long as it takes has no deadline;
// every other one gets its answer well within this.
constexpr std::chrono::seconds kAnswerTime{120};

}  // namespace

ProgramClient::ProgramClient(Library& library, std::string hostFile, Platform& platform)
    : local_(library), hostFile_(std::move(hostFile)), platform_(platform) {}

bool ProgramClient::LookForHost() {
  if (host_ || hostFile_.empty()) return true;
  switch (host::AttachedSession::Attach(hostFile_, platform_, &host_)) {
    case host::AttachedSession::Outcome::kAttached: local_.Disconnect(); return true;
    case host::AttachedSession::Outcome::kNoHost: return true;
    case host::AttachedSession::Outcome::kRefused: break;
  }
  if (!refusalReported_) Report("the session host of " + hostFile_ + " refused this program");
  refusalReported_ = true;
  return false;
}

void ProgramClient::Call(std::uint16_t* function, char* data, std::uint16_t* length, std::uint16_t* returnCode) {
  if (!function || !length || !returnCode) {
    local_.Call(function, data, length, returnCode);
    return;
  }
  // Session parameters are the program's own: they go with every call.
  const FunctionRow* row = FindFunction(*function);
  if (!row || *function == kSetSessionParameters) {
    local_.Call(function, data, length, returnCode);
    return;
  }
  if (*function == kConnect && !LookForHost()) {
    *returnCode = kNotConnected;
    return;
  }
  if (!host_) {
    local_.Call(function, data, length, returnCode);
    return;
  }
  CallHost(*function, data, length, returnCode);
}

void ProgramClient::CallHost(std::uint16_t function, char* data, std::uint16_t* length, std::uint16_t* returnCode) {
  const FunctionRow& row = *FindFunction(function);
  const std::size_t room = MostWritten(*length);
  host::WireCall call{function, *length, *returnCode, local_.params, DataRead(row, local_.params, data, *length)};
  std::optional<TimePoint> deadline;
  if (!(function == kWait && local_.params.wait == WaitMode::kLong))
    deadline = std::chrono::steady_clock::now() + kAnswerTime;
  host::WireAnswer answer;
  if (!host_->Call(call, &answer, deadline)) {
    // The host has gone, and the session with it.
    host_.reset();
    *returnCode = kNotConnected;
    return;
  }
  if (answer.data.size() > room) {
    Report("the session host answered function " + std::to_string(function) + " with " +
           std::to_string(answer.data.size()) + " bytes, more than the call has room for; the session is lost");
    host_.reset();
    *returnCode = kSystemError;
    return;
  }
  if (data && !answer.data.empty()) std::memcpy(data, answer.data.data(), answer.data.size());
  *length = answer.length;
  *returnCode = answer.returnCode;
  if (function == kDisconnect) host_.reset();
}

}  // namespace cobbret
