/*
 * Joins a program to a running session host and passes its calls over that one connection. Attach
 * takes port and token from the host file, connects on the loopback address and sends the token as
 * its hello. Once accepted, Call sends one call and reads one answer, so the two must alternate.
 */
#include "host/attached_session.h"

#include <chrono>

#include "host/host_file.h"

namespace cobbret::host {
namespace {

// The host is on this machine: it answers at once or not at all.
constexpr Duration kConnectTime{2000};
constexpr Duration kHelloTime{5000};

}  // namespace

AttachedSession::Outcome AttachedSession::Attach(const std::string& hostFile, Platform& platform,
                                                 std::unique_ptr<AttachedSession>* out) {
  std::optional<std::string> text = ReadHostFile(hostFile);
  if (!text) return Outcome::kNoHost;
  std::optional<HostAddress> address = ParseHostFile(*text);
  if (!address) return Outcome::kNoHost;
  std::string error;
  std::unique_ptr<Channel> channel = platform.Connect("127.0.0.1", address->port, kConnectTime, &error);
  // A host that ended without removing its file.
  if (!channel) return Outcome::kNoHost;
  if (!channel->Send(std::string(kHelloPrefix) + address->token + "\n")) return Outcome::kRefused;
  // The host sends nothing after its acceptance until a call arrives, so this reader can be
  // dropped and the new session can start its own on the same channel.
  WireReader reader(*channel);
  std::string answer;
  if (reader.ReadLine(&answer, 16, std::chrono::steady_clock::now() + kHelloTime) != WireReader::Got::kMessage ||
      answer != kHelloAccepted)
    return Outcome::kRefused;
  *out = std::make_unique<AttachedSession>(std::move(channel));
  return Outcome::kAttached;
}

bool AttachedSession::Call(const WireCall& call, WireAnswer* answer, std::optional<TimePoint> deadline) {
  if (!channel_->Send(EncodeCall(call))) return false;
  return reader_.ReadAnswer(answer, deadline) == WireReader::Got::kMessage;
}

}  // namespace cobbret::host
