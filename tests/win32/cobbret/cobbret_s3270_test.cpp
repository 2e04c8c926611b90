// cobbret.dll under Wine against a real host: the echo host on Hercules,
// reached through an s3270 listening on a script port;
// tests/win32/support/with_echo_host.sh starts both and names the session
// in COBBRET_SESSIONS.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <string>

#include "cobbret_api.h"

namespace {

struct Reply {
  std::uint16_t rc;
  std::uint16_t length;
};

Reply Call(std::uint16_t function, const std::string& text = "") {
  std::string buffer = text;
  buffer.resize(4000, '\0');
  std::uint16_t fn = function;
  std::uint16_t length = static_cast<std::uint16_t>(text.size());
  std::uint16_t rc = 0;
  HLLAPI(&fn, buffer.data(), &length, &rc);
  return Reply{rc, length};
}

TEST(CobbretDllOnARealHost, TypesAsGivenThroughTheScriptPort) {
  const char* sessions = std::getenv("COBBRET_SESSIONS");
  if (!sessions || std::string(sessions).find("scriptport=") == std::string::npos)
    GTEST_SKIP() << "run through with_echo_host.sh";
  ASSERT_EQ(Call(hllapi::kConnect, "A").rc, hllapi::kOk);
  DWORD start = GetTickCount();
  while (Call(hllapi::kSearchPresentationSpace, "COBBRET ECHO HOST").length == 0)
    ASSERT_LT(GetTickCount() - start, 5000u) << "no echo host screen";
  ASSERT_EQ(Call(hllapi::kSendKey, "a\\\"(b),c@E").rc, hllapi::kOk);
  ASSERT_EQ(Call(hllapi::kWait).rc, hllapi::kOk);
  EXPECT_EQ(Call(hllapi::kSearchPresentationSpace, "ECHO |a\\\"(b),c").length, 7 * 80 + 3);
  EXPECT_EQ(Call(hllapi::kQueryModel).length, 2);
  EXPECT_EQ(Call(hllapi::kDisconnect).rc, hllapi::kOk);
  EXPECT_EQ(Call(hllapi::kWait).rc, hllapi::kNotConnected);
}

}  // namespace
