// A library with demo sessions on a clock that moves only when the test
// (or a wait) moves it, and one client calling it like a program would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobbret_api.h"
#include "cobbret/library.h"
#include "report.h"

namespace cobbret::testing {

// Collects the library's reports while it lives, in place of standard error.
class ReportCapture {
 public:
  ReportCapture() {
    Texts().clear();
    SetReportSink([](const std::string& text) { Texts().push_back(text); });
  }
  ~ReportCapture() { SetReportSink(nullptr); }
  static std::vector<std::string>& Texts() {
    static std::vector<std::string> texts;
    return texts;
  }
};

struct Reply {
  std::uint16_t rc = 0;
  std::uint16_t length = 0;
  std::string data;
};

class HllapiTest : public ::testing::Test {
 protected:
  explicit HllapiTest(const char* sessions = "*=demo delay=100 job=400 poll=0")
      : library_(ParseSessionList(sessions), clock_) {}

  // One call with a copy of text as data string (at least size bytes) and
  // its length; position goes in through the return-code reference.
  Reply Call(std::uint16_t function, const std::string& text = "", std::uint16_t position = 0,
             std::size_t size = 2000) {
    std::string buffer = text;
    buffer.resize(std::max(size, text.size() + 1), '\0');
    std::uint16_t fn = function;
    std::uint16_t length = static_cast<std::uint16_t>(text.size());
    std::uint16_t rc = position;
    client_.Call(&fn, buffer.data(), &length, &rc);
    return Reply{rc, length, buffer};
  }
  std::uint16_t Rc(std::uint16_t function, const std::string& text = "", std::uint16_t position = 0) {
    return Call(function, text, position).rc;
  }
  // Copies length characters from a 1-based position.
  std::string Copy(int position, int length) {
    std::uint16_t fn = hllapi::kCopyPresentationSpaceToString;
    std::uint16_t len = static_cast<std::uint16_t>(length);
    std::uint16_t rc = static_cast<std::uint16_t>(position);
    std::string buffer(static_cast<std::size_t>(length), '\0');
    client_.Call(&fn, buffer.data(), &len, &rc);
    EXPECT_TRUE(rc == hllapi::kOk || rc == hllapi::kBusy || rc == hllapi::kInputInhibited) << rc;
    return buffer;
  }
  std::string Row(int row) { return Copy((row - 1) * 80 + 1, 80); }
  std::uint16_t Search(const std::string& text) { return Call(hllapi::kSearchPresentationSpace, text).length; }

  // Connected to A and past the host's answer to the logon.
  void LogOn() {
    ASSERT_EQ(Rc(hllapi::kConnect, "A"), hllapi::kOk);
    ASSERT_EQ(Rc(hllapi::kSendKey, "demo@Tsecret@E"), hllapi::kOk);
    ASSERT_EQ(Rc(hllapi::kWait), hllapi::kOk);
    ASSERT_NE(Search("MAIN MENU"), 0);
  }

  ReportCapture reports_;  // first, so it hears what the library says when made
  ManualClock clock_;
  Library library_;
  Client client_{library_};
};

}  // namespace cobbret::testing
