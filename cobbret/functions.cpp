/*
 * Carries out the HLLAPI calls: handlers check the connection and the caller's arguments, have the
 * session's backend do the work and turn its outcome into a return code. Text goes back through
 * data, with written counting its bytes, and numbers go back through length. Positions count from
 * 1 for the caller and from 0 for the backend, so they are converted on the way in and out.
 * Connect sets the session most handlers depend on, and the session's reservedBy, shared by its
 * clients, decides who may type.
 */
#include "functions.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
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

// A lost connection outranks any lock, so the lock is asked only of a live backend.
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
    // Under STRLEN the length alone decides, so a NUL inside the string counts as text.
    if (r.length > limit) return false;
    *out = std::string_view(r.data, r.length);
    return true;
  }
  // A NUL ends the caller's text in any case: nothing behind it is read.
  for (std::size_t n = 0; n <= limit; ++n) {
    // EOT is tested before NUL, so an EOT character of NUL would still end the string. The loop
    // includes limit itself: with a limit of 255, an EOT at index 255 closes a string of 255
    // characters.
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
  // Open has succeeded by now, so a failed connect leaves the client's earlier session in place.
  // Connecting again to the session already held must not count this client twice.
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
  // The whole string is parsed before the first key goes out, so a malformed one sends nothing,
  // not even the reset.
  auto keys = ParseKeystrokes(text, c.params.escape);
  if (!keys) return kParameterError;
  // The program that reserved the session has the keyboard meanwhile.
  if (c.session->reservedBy && c.session->reservedBy != c.id) return kInputInhibited;
  // The status of the reset is dropped: the return code tells how the caller's own keys fared.
  if (c.params.autoReset) backend->SendKey(kReset);
  KeyStatus status = backend->SendKeys(*keys);
  if (!backend->Alive()) return kNotConnected;
  if (status == KeyStatus::kBusy) return kBusy;
  if (status == KeyStatus::kInhibited) return kInputInhibited;
  return kOk;
}

// What the wait itself gives back is not looked at. The keyboard's state afterwards makes the
// code, so a timed wait that ends with the host still silent answers kBusy.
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
  // A caller that gives a length says how much its buffer holds; one that
  // gives none has room for the screen of its session's model.
  const std::size_t room = r.length ? r.length : static_cast<std::size_t>(kMaxScreenCells);
  // The smaller of screen and buffer wins: a screen of 1920 characters and a length of 80 copy 80.
  // No NUL is added behind them.
  r.written = std::min(text.size(), room);
  std::memcpy(r.data, text.data(), r.written);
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
  // The search starts at index from - 1 and runs to the end of the screen without wrapping round.
  // A match at index 0 is answered as position 1, which leaves 0 free to mean that nothing was
  // found.
  std::size_t at = screen.find(wanted, static_cast<std::size_t>(from - 1));
  // Tested before the result, so a miss after the connection was lost is not reported as a missing
  // string.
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
  // The last cell wanted, position + length - 1, must lie on the screen: with 1920 cells and
  // position 1911, a length of 10 passes and 11 is refused.
  if (r.length == 0 || (r.length - 1) + position > size) return kParameterError;
  // The copy below takes r.length bytes from part, so ScreenPart has to return at least that many.
  std::string part = backend->ScreenPart(position - 1, r.length, c.params.attributes);
  // Only the characters asked for: whatever the buffer held behind them stays.
  std::memcpy(r.data, part.data(), r.length);
  r.written = r.length;
  return KeyboardCodeAfterRead(*backend);
}

// Needs no connection, since the parameters belong to the client. Length comes in as the size of
// the parameter string and goes out as result.valid.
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
  // An operator error bars the reservation; a keyboard that is merely waiting for the host does
  // not.
  if (backend->Lock() == KeyboardLock::kOperatorError) return kInputInhibited;
  // Another program has the session reserved: it keeps it.
  if (c.session->reservedBy && c.session->reservedBy != c.id) return kInputInhibited;
  c.session->reservedBy = c.id;
  return kOk;
}

std::uint16_t Release(Client& c, Request&) {
  if (!c.session) return kNotConnected;
  // A reservedBy of 0 means free. Releasing a session that another client holds, or that nobody
  // holds, changes nothing and is no error.
  if (c.session->reservedBy == c.id) c.session->reservedBy = 0;
  return c.session->backend->Alive() ? kOk : kNotConnected;
}

std::uint16_t QueryModel(Client& c, Request& r) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  r.length = static_cast<std::uint16_t>(backend->Model());
  return backend->Alive() ? kOk : kNotConnected;
}

std::uint16_t QueryCursorLocation(Client& c, Request& r) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  r.length = static_cast<std::uint16_t>(backend->Cursor() + 1);
  return backend->Alive() ? kOk : kNotConnected;
}

std::uint16_t SetCursor(Client& c, Request& r) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  if (r.position < 1 || r.position > backend->ScreenSize()) return kInvalidPosition;
  KeyStatus status = backend->SetCursor(r.position - 1);
  if (!backend->Alive()) return kNotConnected;
  return status == KeyStatus::kBusy ? kBusy : kOk;
}

std::uint16_t CopyStringToPresentationSpace(Client& c, Request& r) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  const int size = backend->ScreenSize();
  std::string_view text;
  // The text is checked before the position, so a call with both wrong answers kParameterError.
  if (!r.data || !CallerString(c, r, static_cast<std::size_t>(size), &text) || text.empty()) return kParameterError;
  if (r.position < 1 || r.position > size) return kInvalidPosition;
  if (c.session->reservedBy && c.session->reservedBy != c.id) return kInputInhibited;
  CopyStatus status = backend->CopyString(r.position - 1, text);
  if (!backend->Alive()) return kNotConnected;
  switch (status) {
    case CopyStatus::kOk: return kOk;
    case CopyStatus::kTruncated: return kLengthError;
    case CopyStatus::kInhibited: break;
  }
  return kInputInhibited;
}

std::uint16_t QuerySessionStatus(Client& c, Request& r) {
  // Under STREOT the length says nothing about the buffer, so it is tested under STRLEN alone; a
  // STREOT caller must itself provide kSessionStatusSize bytes.
  if (!r.data || (!c.params.stringEot && r.length < kSessionStatusSize)) return kParameterError;
  Session* session = c.session;
  // A blank or NUL asks about the client's own session. Another character names the session to
  // look up, which this client need not be connected to.
  if (r.data[0] != ' ' && r.data[0] != '\0') {
    Library::Lookup outcome;
    session = c.library.FindSession(r.data[0], &outcome);
    if (outcome == Library::Lookup::kBackendFailed) return kSystemError;
  }
  if (!session) return kNotConnected;
  Backend& backend = *session->backend;
  const int columns = backend.Columns();
  // Rows are derived from the size: 1920 cells in 80 columns make 24 rows.
  const int rows = backend.ScreenSize() / columns;
  char status[kSessionStatusSize] = {};
  status[0] = session->shortName;
  // The name fills bytes 1 to 8 without a terminator, as in SESSIONA for short name A.
  std::memcpy(status + 1, "SESSION", 7);
  status[8] = session->shortName;
  status[9] = 'D';  // a 3270 display session
  status[10] = 0;   // base attributes, no programmed symbols
  // Stores two bytes, the low one first: 132 columns become 0x84 and 0x00.
  auto put16 = [&](int at, int value) {
    status[at] = static_cast<char>(value & 0xFF);
    status[at + 1] = static_cast<char>(value >> 8 & 0xFF);
  };
  put16(11, rows);
  put16(13, columns);
  put16(15, 37);  // the host code page: US English EBCDIC
  std::memcpy(r.data, status, sizeof status);
  r.written = sizeof status;
  return kOk;
}

// Gives the same state twice: as bits in the groups and as words in an 80-character status line. A
// backend that is not alive is not asked for lock, insert mode or cursor; the defaults used
// instead leave those groups zero.
std::string OiaOf(Backend& backend, char shortName) {
  std::string oia(kOiaSize, '\0');
  oia[0] = 1;  // a 3270 session
  const bool alive = backend.Alive();
  const KeyboardLock lock = alive ? backend.Lock() : KeyboardLock::kNone;
  const bool insert = alive && backend.InsertMode();
  const int cursor = alive ? backend.Cursor() : 0;
  const int columns = backend.Columns();
  // Groups and the bytes of the inhibited group are numbered from 1, so group(1) is the byte at
  // kOiaGroups itself.
  auto group = [&](int number) -> char& { return oia[static_cast<std::size_t>(kOiaGroups + number - 1)]; };
  auto inhibited = [&](int byte) -> char& { return oia[static_cast<std::size_t>(oia::kInhibited + byte - 1)]; };
  // The image: what the operator reads on the status line.
  std::string image(80, ' ');
  // Replaces exactly as many characters as it puts in, which keeps the image at 80 as long as the
  // text ends within it.
  auto put = [&](std::size_t at, std::string_view text) { image.replace(at, text.size(), text); };
  put(0, std::string(1, shortName));
  put(2, alive ? "Connected" : "Not connected");
  if (alive) group(1) = static_cast<char>(oia::kLuLuSession | oia::kSubsystemReady);
  if (lock == KeyboardLock::kWaiting) {
    put(16, "X System wait");
    inhibited(4) = static_cast<char>(oia::kSystemWait);
  } else if (lock == KeyboardLock::kOperatorError) {
    // The reason picks both the words and the bit, so a new reason needs a case that sets the two
    // together.
    switch (backend.Inhibit()) {
      case InhibitReason::kProtected:
        put(16, "X Protected field");
        inhibited(3) = static_cast<char>(oia::kWrongPlace);
        break;
      case InhibitReason::kNumeric:
        put(16, "X Numeric only");
        inhibited(2) = static_cast<char>(oia::kNumericField);
        break;
      case InhibitReason::kOverflow:
        put(16, "X Overflow");
        inhibited(2) = static_cast<char>(oia::kTooMuchEntered);
        break;
      case InhibitReason::kNone:
      case InhibitReason::kOther:
        put(16, "X Inhibited");
        inhibited(2) = static_cast<char>(oia::kTerminalWait);
        break;
    }
  }
  if (insert) {
    put(40, "Insert");
    group(7) = static_cast<char>(oia::kInsertMode);
  }
  if (alive) {
    char where[32];
    // In 80 columns, cursor 165 reads 003/006: row 165 / 80 + 1, column 165 % 80 + 1. These seven
    // characters, put at index 73, end exactly at the line's last one.
    std::snprintf(where, sizeof where, "%03d/%03d", cursor / columns + 1, cursor % columns + 1);
    put(73, where);
  }
  oia.replace(kOiaImage, 80, image);
  return oia;
}

std::uint16_t CopyOia(Client& c, Request& r) {
  Backend* backend = c.Connected();
  if (!backend) return kNotConnected;
  // The whole area is copied or nothing, so under STRLEN a shorter buffer is refused rather than
  // filled in part.
  if (!r.data || (!c.params.stringEot && r.length < kOiaSize)) return kParameterError;
  std::string oia = OiaOf(*backend, c.session->shortName);
  std::memcpy(r.data, oia.data(), oia.size());
  r.written = oia.size();
  return KeyboardCode(*backend);
}

}  // namespace cobbret
