/*
 * Turns calls and answers into flat byte strings and back. The encoders append a fixed header and
 * then the data; the reader waits for a whole header, checks it, and then waits for as many bytes
 * as its size field announces. Bytes leave pending_ only when a complete message or line is there,
 * so a read that times out can be repeated without loss, and the start of a following message is
 * kept. The offsets used by the read methods must match the order in which the encoders append.
 */
#include "host/wire.h"

namespace cobbret::host {
namespace {

// Low byte first: 258 (0x0102) goes out as 02 01.
void Put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

void Put32(std::string& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((v >> shift) & 0xFF);
}

std::uint16_t Get16(std::string_view in, std::size_t at) {
  // Without the unsigned casts a byte of 0x80 or above could be sign-extended and spoil the other
  // half.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(in[at]) |
                                    static_cast<unsigned char>(in[at + 1]) << 8);
}

std::uint32_t Get32(std::string_view in, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
  return v;
}

// The session parameters in four bytes: escape, EOT, flags, wait mode.
enum : std::uint8_t {
  kStringEot = 1,
  kSearchFrom = 2,
  kAttributes = 4,
  kAutoReset = 8,
  kPhysical = 16,
  kTrace = 32,
};

void PutParameters(std::string& out, const SessionParameters& p) {
  out += p.escape;
  out += p.eot;
  std::uint8_t flags = (p.stringEot ? kStringEot : 0) | (p.searchFrom ? kSearchFrom : 0) |
                       (p.attributes ? kAttributes : 0) | (p.autoReset ? kAutoReset : 0) |
                       (p.physical ? kPhysical : 0) | (p.trace ? kTrace : 0);
  out += static_cast<char>(flags);
  out += static_cast<char>(p.wait);
}

bool GetParameters(std::string_view in, std::size_t at, SessionParameters* p) {
  std::uint8_t flags = static_cast<std::uint8_t>(in[at + 2]);
  std::uint8_t wait = static_cast<std::uint8_t>(in[at + 3]);
  // Tested before anything is stored, so a refused wait mode leaves *p as it was.
  if (wait > static_cast<std::uint8_t>(WaitMode::kNoWait)) return false;
  p->escape = in[at];
  p->eot = in[at + 1];
  p->stringEot = flags & kStringEot;
  p->searchFrom = flags & kSearchFrom;
  p->attributes = flags & kAttributes;
  p->autoReset = flags & kAutoReset;
  p->physical = flags & kPhysical;
  p->trace = flags & kTrace;
  p->wait = static_cast<WaitMode>(wait);
  return true;
}

constexpr char kCallTag = 'H';
// 15 bytes: tag at 0, function at 1, length at 3, position at 5, parameters at 7, size at 11; the
// data starts at 15.
constexpr std::size_t kCallHeader = 1 + 2 + 2 + 2 + 4 + 4;
constexpr std::size_t kAnswerHeader = 2 + 2 + 4;

}  // namespace

std::string EncodeCall(const WireCall& call) {
  std::string out;
  out.reserve(kCallHeader + call.data.size());
  out += kCallTag;
  Put16(out, call.function);
  Put16(out, call.length);
  Put16(out, call.position);
  PutParameters(out, call.params);
  Put32(out, static_cast<std::uint32_t>(call.data.size()));
  out += call.data;
  return out;
}

std::string EncodeAnswer(const WireAnswer& answer) {
  std::string out;
  out.reserve(kAnswerHeader + answer.data.size());
  Put16(out, answer.returnCode);
  Put16(out, answer.length);
  Put32(out, static_cast<std::uint32_t>(answer.data.size()));
  out += answer.data;
  return out;
}

WireReader::Got WireReader::Fill(std::size_t n, std::optional<TimePoint> deadline) {
  while (pending_.size() < n) {
    switch (channel_.Receive(pending_, deadline)) {
      case Channel::Received::kData: break;
      case Channel::Received::kClosed: return Got::kClosed;
      case Channel::Received::kTimedOut: return Got::kTimedOut;
    }
  }
  return Got::kMessage;
}

WireReader::Got WireReader::TakeData(std::size_t header, std::uint32_t size, std::string* data,
                                     std::optional<TimePoint> deadline) {
  // The header is still pending and counts too: a call with 100 bytes of data waits for 115.
  Got got = Fill(header + size, deadline);
  if (got != Got::kMessage) return got;
  data->assign(pending_, header, size);
  pending_.erase(0, header + size);
  return Got::kMessage;
}

WireReader::Got WireReader::ReadLine(std::string* line, std::size_t maxSize, std::optional<TimePoint> deadline) {
  for (;;) {
    std::size_t end = pending_.find('\n');
    if (end != std::string::npos) {
      if (end + 1 > maxSize) return Got::kMalformed;
      *line = pending_.substr(0, end + 1);
      pending_.erase(0, end + 1);
      return Got::kMessage;
    }
    // With maxSize bytes and no line end among them, no line can fit any more; this also bounds
    // what a peer can make us store.
    if (pending_.size() >= maxSize) return Got::kMalformed;
    // One byte more than is pending makes Fill receive at least once; asking for the present size
    // would return at once and spin.
    Got got = Fill(pending_.size() + 1, deadline);
    if (got != Got::kMessage) return got;
  }
}

WireReader::Got WireReader::ReadCall(WireCall* call, std::optional<TimePoint> deadline) {
  Got got = Fill(kCallHeader, deadline);
  if (got != Got::kMessage) return got;
  // head points into pending_, so its fields must be read before TakeData, which may move or erase
  // those bytes.
  std::string_view head(pending_.data(), kCallHeader);
  std::uint32_t size = Get32(head, 11);
  if (head[0] != kCallTag || size > kMaxWireData || !GetParameters(head, 7, &call->params)) return Got::kMalformed;
  call->function = Get16(head, 1);
  call->length = Get16(head, 3);
  call->position = Get16(head, 5);
  return TakeData(kCallHeader, size, &call->data, deadline);
}

WireReader::Got WireReader::ReadAnswer(WireAnswer* answer, std::optional<TimePoint> deadline) {
  Got got = Fill(kAnswerHeader, deadline);
  if (got != Got::kMessage) return got;
  std::uint32_t size = Get32(pending_, 4);
  // A malformed header stays pending, so reading again fails the same way: the connection cannot
  // be resumed after it.
  if (size > kMaxWireData) return Got::kMalformed;
  answer->returnCode = Get16(pending_, 0);
  answer->length = Get16(pending_, 2);
  return TakeData(kAnswerHeader, size, &answer->data, deadline);
}

}  // namespace cobbret::host
