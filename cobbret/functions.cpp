#include "functions.h"

#include <cctype>
#include <cstring>
#include <string_view>

#include "cobbret_api.h"
#include "keystrokes.h"

namespace cobbret {
namespace {

using namespace hllapi;

// The code that tells the caller how the keyboard stands after a call that
// did its work: 4 while the host has not answered, 5 while input is refused,
// 1 when the connection to the host is lost.
std::uint16_t CodeOfLock(KeyboardLock lock) {
  switch (lock) {
    case KeyboardLock::kWaiting: return kBusy;
    case KeyboardLock::kOperatorError: return kInputInhibited;
    case KeyboardLock::kNone: break;
  }
  return kOk;
}

std::uint16_t KeyboardCode(Backend& backend) {
  if (!backend.Alive()) return kNotConnected;
  return CodeOfLock(backend.Lock());
}

// The same after a screen read, which may have brought the lock along.
std::uint16_t KeyboardCodeAfterRead(Backend& backend) {
  if (!backend.Alive()) return kNotConnected;
  return CodeOfLock(backend.LockAfterRead());
}

// The caller's string: its length counts under STRLEN; under STREOT it ends
// at the EOT character, which must come within limit characters and
// before any NUL.
bool CallerString(const Client& c, const Request& r, std::size_t limit, std::string_view* out) {
  if (!c.params.stringEot) {
    if (r.length > limit) return false;
    *out = std::string_view(r.data, r.length);
    return true;
  }
  // A NUL ends the caller's text in any case: nothing behind it is read.
  for (std::size_t n = 0; n <= limit; ++n) {
    if (r.data[n] == c.params.eot) {
      *out = std::string_view(r.data, n);
      return true;
    }
    if (r.data[n] == '\0') return false;
  }
  return false;
}

const Key kReset{FindKey('R'), 0};

}  // namespace

std::uint16_t Connect(Client& c, Request& r) {
  if (!r.data) return kNotConnected;
  Library::Lookup outcome;
  Session* session = c.library.FindSession(r.data[0], &outcome);
  if (outcome == Library::Lookup::kNoSuchSession) return kNotConnected;
  if (outcome == Library::Lookup::kBackendFailed) return kSystemError;
  // A host that refuses or cannot be reached: the session is not connected.
  if (!session->backend->Open()) return kNotConnected;
  if (c.session != session) {
    c.Disconnect();
    ++session->clients;
    c.session = session;
  }
  return KeyboardCode(*session->backend);
}

std::uint16_t Disconnect(Client& c, Request&) {
  if (!c.session) return kNotConnected;
  c.Disconnect();
  return kOk;
}

std::uint16_t SendKey(Client& c, Request& r) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  std::string_view text;
  if (!r.data || !CallerString(c, r, kMaxKeystrokes, &text) || text.empty()) return kParameterError;
  auto keys = ParseKeystrokes(text, c.params.escape);
  if (!keys) return kParameterError;
  // The program that reserved the session has the keyboard meanwhile.
  if (c.session->reservedBy && c.session->reservedBy != c.id) return kInputInhibited;
  if (c.params.autoReset) backend->SendKey(kReset);
  KeyStatus status = backend->SendKeys(*keys);
  if (!backend->Alive()) return kNotConnected;
  if (status == KeyStatus::kBusy) return kBusy;
  if (status == KeyStatus::kInhibited) return kInputInhibited;
  return kOk;
}

std::uint16_t Wait(Client& c, Request&) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  switch (c.params.wait) {
    case WaitMode::kTimed: backend->WaitForHost(kTimedWait); break;
    case WaitMode::kLong: backend->WaitForHost(std::nullopt); break;
    case WaitMode::kNoWait: break;
  }
  return KeyboardCode(*backend);
}

std::uint16_t CopyPresentationSpace(Client& c, Request& r) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  if (!r.data) return kSystemError;
  std::string text = backend->ScreenText(c.params.attributes);
  std::memcpy(r.data, text.data(), text.size());
  r.written = text.size();
  return KeyboardCodeAfterRead(*backend);
}

std::uint16_t SearchPresentationSpace(Client& c, Request& r) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  const int size = backend->ScreenSize();
  std::string_view wanted;
  if (!r.data || !CallerString(c, r, static_cast<std::size_t>(size), &wanted) || wanted.empty()) {
    r.length = 0;
    return kParameterError;
  }
  int from = 1;
  if (c.params.searchFrom) {
    if (r.position < 1 || r.position > size) {
      r.length = 0;
      return kInvalidPosition;
    }
    from = r.position;
  }
  std::string screen = backend->ScreenText(false);
  std::size_t at = screen.find(wanted, static_cast<std::size_t>(from - 1));
  if (!backend->Alive()) return kNotConnected;
  if (at == std::string::npos) {
    r.length = 0;
    return kStringNotFound;
  }
  r.length = static_cast<std::uint16_t>(at + 1);
  return kOk;
}

std::uint16_t CopyPresentationSpaceToString(Client& c, Request& r) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  if (!r.data) return kParameterError;
  const int size = backend->ScreenSize();
  int position = r.position;
  if (position < 1 || position > size) return kInvalidPosition;
  if (r.length == 0 || (r.length - 1) + position > size) return kParameterError;
  std::string part = backend->ScreenPart(position - 1, r.length, c.params.attributes);
  // Only the characters asked for: whatever the buffer held behind them stays.
  std::memcpy(r.data, part.data(), r.length);
  r.written = r.length;
  return KeyboardCodeAfterRead(*backend);
}

std::uint16_t SetSessionParameters(Client& c, Request& r) {
  if (!r.data || r.length == 0) {
    r.length = 0;
    return kParameterError;
  }
  ParameterResult result = ApplyParameters(c.params, std::string_view(r.data, r.length));
  r.length = static_cast<std::uint16_t>(result.valid);
  return result.allValid ? kOk : kParameterError;
}

std::uint16_t Reserve(Client& c, Request&) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  if (!backend->Alive()) return kNotConnected;
  if (backend->Lock() == KeyboardLock::kOperatorError) return kInputInhibited;
  // Another program has the session reserved: it keeps it.
  if (c.session->reservedBy && c.session->reservedBy != c.id) return kInputInhibited;
  c.session->reservedBy = c.id;
  return kOk;
}

std::uint16_t Release(Client& c, Request&) {
  if (!c.session) return kNotConnected;
  if (c.session->reservedBy == c.id) c.session->reservedBy = 0;
  return c.session->backend->Alive() ? kOk : kNotConnected;
}

std::uint16_t QueryModel(Client& c, Request& r) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  r.length = static_cast<std::uint16_t>(backend->Model());
  return backend->Alive() ? kOk : kNotConnected;
}

}  // namespace cobbret
