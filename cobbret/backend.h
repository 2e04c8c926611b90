// What a session needs from whatever stands behind its short name: the
// built-in demo host or a connection to a real host.
#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>

#include "clock.h"
#include "keystrokes.h"
#include "terminal.h"

namespace cobbret {

// The largest screen there is: 3270 buffer addresses have 14 bits, and
// s3270 itself refuses more cells than this. No backend has a larger one.
constexpr int kMaxScreenCells = 16383;

class Backend {
 public:
  virtual ~Backend() = default;

  // Readies the session when a program connects to it; false when the
  // host cannot be reached.
  virtual bool Open() = 0;
  // The connected program has disconnected: a backend that holds a
  // connection to a host (or an outside program) lets it go here, and the
  // next Open makes it anew. Destroying a backend closes it too.
  virtual void Close() = 0;
  // False once the connection to the host is lost.
  virtual bool Alive() = 0;

  // The keyboard lock now, after whatever the host did meanwhile.
  virtual KeyboardLock Lock() = 0;
  // The keyboard lock right after a screen read. A backend whose every
  // read brings the lock along answers from that, without asking again.
  virtual KeyboardLock LockAfterRead() { return Lock(); }
  // One key as the operator would press it.
  virtual KeyStatus SendKey(const Key& key) = 0;
  // Keys in order, as far as they are taken: the first one refused ends
  // the string with its status. A backend that reaches its host through
  // an outside program sends runs of keys at once.
  virtual KeyStatus SendKeys(std::span<const Key> keys) {
    for (const Key& key : keys) {
      KeyStatus status = SendKey(key);
      if (status != KeyStatus::kOk || !Alive()) return status;
    }
    return KeyStatus::kOk;
  }
  // Waits while the host has not answered an attention key, at most
  // timeout (none: as long as it takes); returns the lock afterwards.
  virtual KeyboardLock WaitForHost(std::optional<Duration> timeout) = 0;

  // The presentation space as a program copies it (PresentationSpace::Text).
  virtual std::string ScreenText(bool withAttributes) = 0;
  // Cells from..from+length-1 (0-based) of ScreenText, which the caller
  // has checked lie on the screen. A backend that can read a part of the
  // screen for less than the whole does so.
  virtual std::string ScreenPart(int from, int length, bool withAttributes) {
    std::string screen = ScreenText(withAttributes);
    screen.resize(static_cast<std::size_t>(std::max(ScreenSize(), from + length)), ' ');
    return screen.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(length));
  }
  virtual int Cursor() = 0;
  // Moves the cursor to pos (0-based, on the screen); kBusy while the
  // host has not answered.
  virtual KeyStatus SetCursor(int pos) = 0;
  // Text written from pos (0-based, on the screen) into the input field
  // there, as a program copies a string to the presentation space.
  virtual CopyStatus CopyString(int pos, std::string_view text) = 0;
  // Why input is inhibited while the keyboard has an operator error.
  virtual InhibitReason Inhibit() { return InhibitReason::kOther; }
  virtual bool InsertMode() { return false; }
  // Columns of a row of the presentation space.
  virtual int Columns() { return kColumns; }
  // The number of cells of the presentation space (rows x columns).
  virtual int ScreenSize() = 0;
  // The 3270 model of the session (2: 24 rows of 80 columns).
  virtual int Model() = 0;
};

}  // namespace cobbret
