// What a session needs from whatever stands behind its short name: the
// built-in demo host or a connection to a real host.
#pragma once

#include <optional>
#include <string>

#include "clock.h"
#include "keystrokes.h"
#include "terminal.h"

namespace cobbret {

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
  // One key as the operator would press it.
  virtual KeyStatus SendKey(const Key& key) = 0;
  // Waits while the host has not answered an attention key, at most
  // timeout (none: as long as it takes); returns the lock afterwards.
  virtual KeyboardLock WaitForHost(std::optional<Duration> timeout) = 0;

  // The presentation space as a program copies it (PresentationSpace::Text).
  virtual std::string ScreenText(bool withAttributes) = 0;
  virtual int Cursor() = 0;
};

}  // namespace cobbret
