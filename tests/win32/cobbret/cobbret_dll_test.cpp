// cobbret.dll as a program meets it: the entry point at export ordinal 2,
// found at run time and through the import library, serving the demo host.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "cobbret_api.h"
#include "gui_driver.h"

namespace {

struct Reply {
  std::uint16_t rc;
  std::uint16_t length;
};

Reply Call(HllapiEntryPoint entry, std::uint16_t function, const std::string& text = "") {
  std::string buffer = text;
  buffer.resize(2000, '\0');
  std::uint16_t fn = function;
  std::uint16_t length = static_cast<std::uint16_t>(text.size());
  std::uint16_t rc = 0;
  entry(&fn, buffer.data(), &length, &rc);
  return Reply{rc, length};
}

TEST(CobbretDll, OrdinalTwoConnectsSendsKeysAndSearches) {
  HMODULE dll = LoadLibraryA((gui::ProgramDir() + "cobbret.dll").c_str());
  ASSERT_NE(dll, nullptr);
  // Through void*: FARPROC and the entry's type are unrelated function types.
  void* byOrdinal = reinterpret_cast<void*>(GetProcAddress(dll, MAKEINTRESOURCEA(2)));
  ASSERT_NE(byOrdinal, nullptr);
  EXPECT_EQ(byOrdinal, reinterpret_cast<void*>(GetProcAddress(dll, "HLLAPI")));
  auto entry = reinterpret_cast<HllapiEntryPoint>(byOrdinal);

  EXPECT_EQ(Call(entry, hllapi::kSearchPresentationSpace, "LOGON").rc, hllapi::kNotConnected);
  ASSERT_EQ(Call(entry, hllapi::kConnect, "A").rc, hllapi::kOk);
  Reply logon = Call(entry, hllapi::kSearchPresentationSpace, "SCREEN LOGON");
  EXPECT_EQ(logon.rc, hllapi::kOk);
  EXPECT_EQ(logon.length, 69);  // the title ends in column 80 of row 1
  EXPECT_EQ(Call(entry, hllapi::kSendKey, "demo@Tsecret@Q").rc, hllapi::kParameterError);
  ASSERT_EQ(Call(entry, hllapi::kSendKey, "demo@Tsecret@E").rc, hllapi::kOk);
  ASSERT_EQ(Call(entry, hllapi::kWait).rc, hllapi::kOk);
  EXPECT_EQ(Call(entry, hllapi::kSearchPresentationSpace, "USER DEMO").rc, hllapi::kOk);
  Reply absent = Call(entry, hllapi::kSearchPresentationSpace, "SCREEN LOGON");
  EXPECT_EQ(absent.rc, hllapi::kStringNotFound);
  EXPECT_EQ(absent.length, 0);
  FreeLibrary(dll);
}

TEST(CobbretDll, TheImportLibraryLinksTheOrdinal) {
  // HLLAPI comes from the import library, bound to ordinal 2.
  ASSERT_EQ(Call(HLLAPI, hllapi::kConnect, "B").rc, hllapi::kOk);
  Reply model = Call(HLLAPI, hllapi::kQueryModel);
  EXPECT_EQ(model.rc, hllapi::kOk);
  EXPECT_EQ(model.length, 2);
  EXPECT_NE(GetModuleHandleA("cobbret.dll"), nullptr);
}

// The library reads its configuration at its first call; under CTest every
// test runs in a process of its own, so this one's sessions are the ones read.
TEST(CobbretDll, AnUnusableSessionEntryIsShownOnceInABoxAndConnectStillAnswersNine) {
  ASSERT_EQ(_putenv("COBBRET_SESSIONS=A=nonesuch"), 0);
  std::atomic<bool> done{false};
  std::vector<std::string> shown;
  // Answers every box the library shows while the calls run.
  std::thread user([&] {
    while (!done) {
      for (HWND box : gui::TopWindows(GetCurrentProcessId(), "#32770", "Cobbret session configuration")) {
        shown.push_back(gui::MessageBoxText(box));
        gui::PressButton(box, IDOK);
        gui::WaitUntil([&] { return !IsWindow(box); });
      }
      Sleep(10);
    }
  });
  EXPECT_EQ(Call(HLLAPI, hllapi::kConnect, "A").rc, hllapi::kSystemError);
  EXPECT_EQ(Call(HLLAPI, hllapi::kConnect, "A").rc, hllapi::kSystemError);
  done = true;
  user.join();
  EXPECT_EQ(shown, std::vector<std::string>{"COBBRET_SESSIONS entry 1: \"nonesuch\": no such backend (there are: demo s3270)"});
}

}  // namespace
