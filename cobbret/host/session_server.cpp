#include "host/session_server.h"

#include <chrono>
#include <vector>

#include "cobbret_api.h"
#include "functions.h"
#include "host/host_file.h"
#include "host/wire.h"

namespace cobbret::host {
namespace {

using std::chrono::steady_clock;

// How often a waiting thread looks whether the host is stopping.
constexpr std::chrono::milliseconds kStopCheck{100};
// How often a program's wait looks at the keyboard.
constexpr std::chrono::milliseconds kWaitLook{5};
// Programs connected at once, said hello or not.
constexpr std::size_t kMaxConnections = 64;
// A program has this long to say hello.
constexpr std::chrono::seconds kHelloTime{5};

// Compares every character, so the time taken tells nothing of the secret.
bool SameSecret(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char differ = 0;
  for (std::size_t i = 0; i < a.size(); ++i) differ |= static_cast<unsigned char>(a[i] ^ b[i]);
  return differ == 0;
}

}  // namespace

SessionServer::SessionServer(Library& library, std::mutex& mutex, Platform& platform)
    : library_(library), libraryMutex_(mutex), platform_(platform) {}

std::uint16_t SessionServer::Port() const { return listener_ ? listener_->Port() : 0; }

bool SessionServer::Start(const std::string& hostFile, std::string* error) {
  token_ = RandomToken();
  if (token_.empty()) {
    *error = "no random secret for the session host";
    return false;
  }
  listener_ = platform_.Listen(error);
  if (!listener_) return false;
  hostFile_ = hostFile;
  fileText_ = FormatHostFile(HostAddress{listener_->Port(), token_});
  if (!WritePrivateFile(hostFile_, fileText_, error)) {
    listener_.reset();
    return false;
  }
  stopping_ = false;
  acceptor_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void SessionServer::Stop() {
  if (!listener_) return;
  // Another host may have taken the file's place meanwhile: leave its file.
  if (std::optional<std::string> text = ReadHostFile(hostFile_); text && *text == fileText_) RemoveHostFile(hostFile_);
  stopping_ = true;
  if (acceptor_.joinable()) acceptor_.join();
  for (Connection& c : connections_)
    if (c.thread.joinable()) c.thread.join();
  connections_.clear();
  listener_.reset();
}

void SessionServer::Reap() {
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (it->done) {
      it->thread.join();
      it = connections_.erase(it);
    } else {
      ++it;
    }
  }
}

void SessionServer::AcceptLoop() {
  while (!stopping_) {
    std::unique_ptr<Channel> channel = listener_->Accept(steady_clock::now() + kStopCheck);
    Reap();
    // Each connection has a thread; programs of another user, which never
    // get past the hello, cannot make more.
    if (!channel || connections_.size() >= kMaxConnections) continue;
    Connection& c = connections_.emplace_back();
    c.channel = std::move(channel);
    c.thread = std::thread([this, &c] {
      Serve(c);
      c.channel.reset();
      c.done = true;
    });
  }
}

void SessionServer::Serve(Connection& connection) {
  Channel& channel = *connection.channel;
  WireReader reader(channel);
  std::string hello;
  auto helloDeadline = steady_clock::now() + kHelloTime;
  WireReader::Got got;
  while ((got = reader.ReadLine(&hello, 128, steady_clock::now() + kStopCheck)) == WireReader::Got::kTimedOut) {
    if (stopping_ || steady_clock::now() >= helloDeadline) return;
  }
  if (got != WireReader::Got::kMessage || !hello.starts_with(kHelloPrefix) ||
      !SameSecret(std::string_view(hello).substr(kHelloPrefix.size()), token_ + "\n"))
    return;  // not one of this user's programs
  if (!channel.Send(kHelloAccepted)) return;

  std::unique_ptr<Client> client;
  {
    std::lock_guard lock(libraryMutex_);
    client = std::make_unique<Client>(library_);
  }
  // The data string as the function sees it: what the program sent, and
  // NULs behind it as far as any function may read or write.
  std::vector<char> buffer(kMaxWireData + 2, '\0');
  std::size_t dirty = 0;
  WireCall call;
  while (!stopping_) {
    got = reader.ReadCall(&call, steady_clock::now() + kStopCheck);
    if (got == WireReader::Got::kTimedOut) continue;
    if (got != WireReader::Got::kMessage) break;
    std::fill(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(dirty), '\0');
    std::copy(call.data.begin(), call.data.end(), buffer.begin());
    WireAnswer answer;
    std::uint16_t function = call.function;
    answer.length = call.length;
    answer.returnCode = call.position;
    std::size_t written = 0;
    if (function == hllapi::kWait && call.params.wait != WaitMode::kNoWait) {
      // The wait is a look at the keyboard every few milliseconds, so that
      // the other programs on the host take their turns meanwhile.
      std::optional<TimePoint> until;
      if (call.params.wait == WaitMode::kTimed) until = steady_clock::now() + kTimedWait;
      call.params.wait = WaitMode::kNoWait;
      for (;;) {
        {
          std::lock_guard lock(libraryMutex_);
          client->params = call.params;
          answer.length = call.length;
          client->Call(&function, buffer.data(), &answer.length, &answer.returnCode);
        }
        if (answer.returnCode != hllapi::kBusy || (until && steady_clock::now() >= *until)) break;
        if (stopping_) break;
        std::this_thread::sleep_for(kWaitLook);
      }
      if (stopping_) break;
    } else {
      std::lock_guard lock(libraryMutex_);
      client->params = call.params;
      written = client->Call(&function, buffer.data(), &answer.length, &answer.returnCode);
    }
    written = std::min(written, static_cast<std::size_t>(kMaxWireData));
    dirty = std::max(call.data.size(), written);
    answer.data.assign(buffer.data(), written);
    if (!channel.Send(EncodeAnswer(answer))) break;
  }
  std::lock_guard lock(libraryMutex_);
  client.reset();
}

}  // namespace cobbret::host
