// Keystroke recording driven the way the emulator drives it: the test
// sends the recording messages to the main window and answers the Save As
// dialog and the session-closed question.
#include <gtest/gtest.h>

#include <set>

#include "drovik_driver.h"
#include "recording_messages.h"

namespace drovik_test {
namespace {

// The group goes into the low word and the code into the high word, so Special(10, 0xF3) is
// 0x00F3000A. The tests send such keys with wParam 0 and plain characters with lParam 0.
constexpr LPARAM Special(WORD group, WORD code) { return MAKELPARAM(group, code); }
constexpr LPARAM kEnter = Special(10, 0x7D);
constexpr LPARAM kPf3 = Special(10, 0xF3);

// The recorder's temporary files now in the system's folder for them.
std::set<std::string> RecordingFiles() {
  char dir[MAX_PATH];
  // GetTempPathA ends the path with a backslash, so the pattern is appended directly.
  GetTempPathA(sizeof dir, dir);
  std::set<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE h = FindFirstFileA((std::string(dir) + "cp*.tmp").c_str(), &found);
  // No match gives an empty set, and there is no handle to close.
  if (h == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileA has already filled in the first match, so it is inserted before the next one is
  // fetched.
  do names.insert(found.cFileName);
  while (FindNextFileA(h, &found));
  FindClose(h);
  return names;
}

// Each test starts with a fresh program already in run state 2, recording. The helpers only post
// messages, which the window takes in posting order, so a test has to wait for a state, dialog or
// file before it checks a result.
class DrovikRecording : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d.Start());
    // Taken before the start message: later, the recording's own file would count as old and
    // NewRecordingFiles would miss it.
    before = RecordingFiles();
    Post(runner::WM_REC_START);
    ASSERT_TRUE(d.WaitRunState(2));
  }

  void Post(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) { PostMessageA(d.Main(), msg, wParam, lParam); }
  void Type(const std::string& text) {
    // The unsigned loop variable keeps characters above 0x7F from being sign-extended in wParam.
    for (unsigned char c : text) Post(runner::WM_REC_KEY, c);
  }
  // Stops the recording and names the script in Save As (empty: Cancel).
  void StopAndSaveAs(const std::string& name) {
    Post(runner::WM_REC_STOP);
    AnswerSaveAs(name);
  }
  // Serves both ways into the dialog, a stop and a Yes to the session-closed question. A failed
  // ASSERT leaves only this function; the calling test goes on.
  void AnswerSaveAs(const std::string& name) {
    HWND dialog = gui::WaitForDialog(d.Pid(), "Save As");
    ASSERT_NE(dialog, nullptr);
    if (name.empty())
      gui::PressButton(dialog, IDCANCEL);
    else
      ASSERT_TRUE(gui::AcceptFileDialog(dialog, ScriptDir() + name));
    ASSERT_TRUE(d.WaitRunState(1));
  }
  // With cp1.tmp there before and cp1.tmp and cp2.tmp now, the result is cp2.tmp alone.
  std::set<std::string> NewRecordingFiles() const {
    std::set<std::string> now = RecordingFiles(), added;
    for (const std::string& name : now)
      if (!before.count(name)) added.insert(name);
    return added;
  }

  Drovik d;
  std::set<std::string> before;
};

TEST_F(DrovikRecording, KeysBecomeLinesOfTheScriptChosenInSaveAs) {
  EXPECT_TRUE(gui::WaitUntil([&] { return IsIconic(d.Main()) != 0; }));
  EXPECT_EQ(gui::TextOf(d.Main()), "Recording...");
  EXPECT_EQ(NewRecordingFiles().size(), 1u);
  Type("ab");
  Post(runner::WM_REC_KEY, 0, kEnter);
  Post(runner::WM_REC_KEY, 0, kPf3);
  Type("c");
  // A script from an earlier run must not pass for this one's result.
  DeleteFileA((ScriptDir() + "typed.hcs").c_str());
  StopAndSaveAs("typed.hcs");
  // Enter ends the gathered line as "ab@E" and adds a wait; PF3 makes a line of its own, also with
  // a wait. The "c" is still pending at the stop and is written without one.
  EXPECT_EQ(gui::ReadWholeFile(ScriptDir() + "typed.hcs"),
            "sendkey \"ab@E\"\r\nwait\r\nsendkey \"@3\"\r\nwait\r\nsendkey \"c\"\r\n");
  EXPECT_EQ(gui::TextOf(d.Main()), kTitle);
  EXPECT_TRUE(IsIconic(d.Main()));
  EXPECT_TRUE(NewRecordingFiles().empty());
}

TEST_F(DrovikRecording, ARecordingFileDeletedMidwayIsNotMadeAnewAndTheStopReportsTheLoss) {
  Type("ab");
  Post(runner::WM_REC_KEY, 0, kEnter);
  ASSERT_EQ(NewRecordingFiles().size(), 1u);
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  std::string temp = dir + *NewRecordingFiles().begin();
  // The first line must have reached the disk, or the deletion would not fall midway.
  ASSERT_TRUE(gui::WaitUntil([&] { return !gui::ReadWholeFile(temp).empty(); }));
  ASSERT_TRUE(DeleteFileA(temp.c_str()));
  Type("cd");
  Post(runner::WM_REC_KEY, 0, kEnter);
  std::string script = ScriptDir() + "short.hcs";
  DeleteFileA(script.c_str());
  // Not StopAndSaveAs: it waits for state 1 right after the dialog, but here the loss message must
  // be answered first.
  Post(runner::WM_REC_STOP);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Save As");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, script));
  HWND box = gui::WaitForDialog(d.Pid(), kTitle);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(gui::MessageBoxText(box), "Some recorded keystrokes could not be written and are lost.");
  gui::PressButton(box, IDOK);
  ASSERT_TRUE(d.WaitRunState(1));
  EXPECT_EQ(GetFileAttributesA(temp.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(DrovikRecording, CancelInSaveAsDeletesTheRecording) {
  Type("ab");
  StopAndSaveAs("");
  EXPECT_TRUE(NewRecordingFiles().empty());
  EXPECT_EQ(gui::TextOf(d.Main()), kTitle);
}

TEST_F(DrovikRecording, SessionClosedAnsweredNoDiscardsAndYesSaves) {
  Type("xy");
  Post(runner::WM_REC_SESSION_CLOSED);
  HWND box = gui::WaitForDialog(d.Pid(), kTitle);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(gui::MessageBoxText(box), "Session window closed while recording.\nSave recorded keystrokes?");
  gui::PressButton(box, IDNO);
  ASSERT_TRUE(d.WaitRunState(1));
  EXPECT_TRUE(NewRecordingFiles().empty());
  EXPECT_EQ(gui::TextOf(d.Main()), kTitle);

  // Not recording: no question.
  Post(runner::WM_REC_SESSION_CLOSED);
  Post(runner::WM_REC_START);
  ASSERT_TRUE(d.WaitRunState(2));
  Type("kept");
  Post(runner::WM_REC_SESSION_CLOSED);
  box = gui::WaitForDialog(d.Pid(), kTitle);
  ASSERT_NE(box, nullptr);
  gui::PressButton(box, IDYES);
  DeleteFileA((ScriptDir() + "closed.hcs").c_str());
  // Yes leads to Save As with no stop message posted.
  AnswerSaveAs("closed.hcs");
  EXPECT_EQ(gui::ReadWholeFile(ScriptDir() + "closed.hcs"), "sendkey \"kept\"\r\n");
}

TEST_F(DrovikRecording, RestoreAndCloseAreIgnoredAndASecondStartChangesNothing) {
  ASSERT_TRUE(gui::WaitUntil([&] { return IsIconic(d.Main()) != 0; }));
  Type("a");
  Post(WM_SYSCOMMAND, SC_RESTORE);
  Post(WM_SYSCOMMAND, SC_CLOSE);
  // Had this begun a new recording, "a" and "b" would not end up together in one sendkey line.
  Post(runner::WM_REC_START);
  Type("b");
  // A key before the stop travels behind the others: once the stop is
  // handled, so are they.
  DeleteFileA((ScriptDir() + "both.hcs").c_str());
  StopAndSaveAs("both.hcs");
  EXPECT_TRUE(IsIconic(d.Main()));
  EXPECT_TRUE(d.Process().Running());
  EXPECT_EQ(gui::ReadWholeFile(ScriptDir() + "both.hcs"), "sendkey \"ab\"\r\n");
  // Keys without a recording go nowhere.
  Type("zz");
  Post(runner::WM_REC_STOP);
  EXPECT_EQ(d.RunState(), 1);
  EXPECT_EQ(gui::ReadWholeFile(ScriptDir() + "both.hcs"), "sendkey \"ab\"\r\n");
  // Absence can only be shown by waiting a while, here 200 ms.
  EXPECT_EQ(gui::WaitForDialog(d.Pid(), "Save As", 200), nullptr);
}

}  // namespace
}  // namespace drovik_test

namespace drovik_test {
namespace {

// The recording file turns into something that cannot be written during a
// recording: what was lost is reported at the stop instead of the script
// being saved short in silence.
TEST(DrovikRecordingLoss, KeysThatCannotBeWrittenAreReportedAtTheStop) {
  std::string temp = ScriptDir() + "vanishing\\";
  CreateDirectoryA(temp.c_str(), nullptr);
  // What an earlier run left, files or folders.
  WIN32_FIND_DATAA found;
  // Each pass searches afresh and removes the first match, until none is left. DeleteFileA fails
  // on a folder, so RemoveDirectoryA is tried next.
  for (HANDLE h; (h = FindFirstFileA((temp + "cp*.tmp").c_str(), &found)) != INVALID_HANDLE_VALUE;) {
    FindClose(h);
    std::string left = temp + found.cFileName;
    ASSERT_TRUE(DeleteFileA(left.c_str()) || RemoveDirectoryA(left.c_str())) << left;
  }
  char saved[MAX_PATH] = "";
  DWORD had = GetEnvironmentVariableA("TMP", saved, sizeof saved);
  SetEnvironmentVariableA("TMP", temp.c_str());
  Drovik d;
  bool started = d.Start();
  // The program got its copy of the environment when it was created, so TMP can be put back now,
  // before the ASSERT could leave the test. If TMP was unset, nullptr removes it again.
  SetEnvironmentVariableA("TMP", had ? saved : nullptr);
  ASSERT_TRUE(started);

  PostMessageA(d.Main(), runner::WM_REC_START, 0, 0);
  ASSERT_TRUE(d.WaitRunState(2));
  HANDLE h = FindFirstFileA((temp + "cp*.tmp").c_str(), &found);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  FindClose(h);
  std::string file = temp + found.cFileName;
  ASSERT_TRUE(DeleteFileA(file.c_str()));
  // A folder now holds the recording file's name, so opening that name for writing fails.
  ASSERT_TRUE(CreateDirectoryA(file.c_str(), nullptr));

  DeleteFileA((ScriptDir() + "lost.hcs").c_str());
  PostMessageA(d.Main(), runner::WM_REC_KEY, 'a', 0);
  PostMessageA(d.Main(), runner::WM_REC_KEY, 0, kEnter);
  PostMessageA(d.Main(), runner::WM_REC_STOP, 0, 0);
  HWND dialog = gui::WaitForDialog(d.Pid(), "Save As");
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(gui::AcceptFileDialog(dialog, ScriptDir() + "lost.hcs"));
  HWND box = gui::WaitForDialog(d.Pid(), kTitle);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(gui::MessageBoxText(box), "Some recorded keystrokes could not be written and are lost.");
  gui::PressButton(box, IDOK);
  ASSERT_TRUE(d.WaitRunState(1));
  RemoveDirectoryA(file.c_str());
}

}  // namespace
}  // namespace drovik_test
