// A stand-in for the session library's entry point that records every call
// and answers from a script of replies.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cobbret_api.h"

struct HllapiCall {
  std::uint16_t function;
  std::string data;          // the data string as handed in (up to its NUL)
  std::uint16_t length;
  std::uint16_t returnCode;  // the return-code parameter on entry
};

struct HllapiReply {
  HllapiReply(std::uint16_t rc = 0, int len = -1, std::string bytes = {})
      : returnCode(rc), length(len), written(std::move(bytes)) {}
  std::uint16_t returnCode;
  int length;            // -1: leave the length as it is
  std::string written;   // bytes written over the data string
};

class RecordingHllapi {
 public:
  RecordingHllapi();
  ~RecordingHllapi();

  static HllapiEntryPoint Entry();

  std::vector<HllapiCall> calls;
  std::deque<HllapiReply> replies;  // consumed in order; none left: return code 0
  // Called with each call after it is recorded (for tests that act meanwhile).
  std::function<void(const HllapiCall&)> onCall;

  void Answer(const HllapiCall& call, char* data, std::uint16_t* length, std::uint16_t* rc);
};
