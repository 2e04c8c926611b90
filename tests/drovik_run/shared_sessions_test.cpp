// drovik-run beside a session host: a single script attaches to the
// desktop's sessions, while the runs that make a report keep sessions of
// their own, so a case's outcome never depends on what else uses them.
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <string>

#include "cobbret_api.h"
#include "drovik_run_tool.h"
#include "host/host_file.h"
#include "host/session_server.h"
#include "program_client.h"

namespace {

namespace fs = std::filesystem;
using drovik_run_test::Result;

fs::path Dir() { return fs::path(TESSARIN_BINARY_DIR) / "test-files" / "drovik-run-shared-sessions"; }

class DrovikRunBesideAHost : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(Dir());
    fs::create_directories(Dir() / "host");
    std::string error;
    ASSERT_TRUE(server_.Start((Dir() / "host" / cobbret::host::kHostFileName).string(), &error)) << error;
    // Someone logged session A on: its screen is no longer the logon screen.
    cobbret::Library own(cobbret::ParseSessionList("*=demo delay=0"), clock_);
    cobbret::ProgramClient user(own, (Dir() / "host" / cobbret::host::kHostFileName).string());
    ASSERT_EQ(Call(user, hllapi::kConnect, "A"), hllapi::kOk);
    ASSERT_EQ(Call(user, hllapi::kSendKey, "demo@Tsecret@E"), hllapi::kOk);
    ASSERT_EQ(Call(user, hllapi::kWait, ""), hllapi::kOk);
    ASSERT_TRUE(user.Attached());
    script_ = drovik_run_test::WriteScript(Dir(), "which.hcs",
                                           {"connect \"A\"", "search \"SCREEN LOGON\"", "if ret = 0 goto SHARED",
                                            "display \"own session\"", "goto DONE", "SHARED:",
                                            "display \"shared session\"", "DONE:"});
  }
  void TearDown() override { server_.Stop(); }

  static std::uint16_t Call(cobbret::ProgramClient& client, std::uint16_t function, std::string text) {
    text.resize(2000, '\0');
    std::uint16_t fn = function, length = 0, rc = 0;
    for (char c : text) {
      if (c == '\0') break;
      ++length;
    }
    client.Call(&fn, text.data(), &length, &rc);
    return rc;
  }

  Result Run(const std::string& arguments) {
    return drovik_run_test::Shell("COBBRET_HOST_DIR='" + (Dir() / "host").string() +
                                  "' COBBRET_SESSIONS='*=demo delay=0' COBBRET_INI=/nonexistent '" TESSARIN_BINARY_DIR
                                  "/bin/drovik-run' " + arguments + " 2>&1");
  }

  cobbret::SteadyClock clock_;
  cobbret::Library library_{cobbret::ParseSessionList("*=demo delay=0"), clock_};
  std::mutex mutex_;
  cobbret::host::SessionServer server_{library_, mutex_};
  std::string script_;
};

TEST_F(DrovikRunBesideAHost, OneScriptSharesTheHostsSessionAReportedRunKeepsItsOwn) {
  Result single = Run("'" + script_ + "'");
  EXPECT_NE(single.output.find("shared session"), std::string::npos) << single.output;
  const std::string report = (Dir() / "report.xml").string();
  Result reported = Run("--junit '" + report + "' '" + script_ + "'");
  EXPECT_NE(reported.output.find("own session"), std::string::npos) << reported.output;
  EXPECT_EQ(reported.output.find("shared session"), std::string::npos) << reported.output;
}

}  // namespace
