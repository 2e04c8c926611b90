/*
 * Drives the runner with single commands and whole scripts, and checks its registers, the message
 * boxes, the history and the calls that reach the library. Exec hands one line straight to the
 * runner; fe.Type goes through the command line, with its history and error boxes; RunFile and
 * RunBlock post a run message and work through the queue until the run is over. Replies, hooks and
 * answers therefore have to be set before the run starts, because the whole run happens inside
 * that one call.
 */
#include <string>
#include <vector>

#include "command_table.h"
#include "runner_fixture.h"
#include "texts.h"

namespace {

const std::string kRunError = "Error encountered.  Execution of command script terminated.";
const std::string kSyntaxError = "Syntax error in command.";
const std::string kTitle = "Korvane 3270 HLLAPI Tessarin";


// --- Internal commands at the command line -------------------------------

TEST_F(RunnerFixture, CountersWrapAt16Bits) {
  // The counter is a signed 16-bit number: 32767 plus 1 gives -32768, and 1 less than that gives
  // 32767 again.
  runner.ctr = 32767;
  EXPECT_EQ(Exec("++ctr"), 1);
  EXPECT_EQ(runner.ctr, -32768);
  EXPECT_EQ(Exec("--ctr"), 1);
  EXPECT_EQ(runner.ctr, 32767);
  runner.ctr = -32768;
  Exec("--CTR");
  EXPECT_EQ(runner.ctr, 32767);
}

TEST_F(RunnerFixture, SetctrAndSetcols) {
  // The steps share one runner, so each row also shows what the earlier ones left behind. A
  // missing or unreadable number and an unsupported width such as 100 change nothing, yet the
  // result is still 1, so a script would go on.
  struct {
    const char* line;
    int ctr;
    int columns;
  } steps[] = {
      {"setctr 12", 12, 0},   {"setctr", 12, 0},      {"setctr x", 12, 0}, {"setctr -4", -4, 0},
      {"setcols 100", -4, 0}, {"setcols 80", -4, 80}, {"setcols 132", -4, 132}, {"setcols 100", -4, 132},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(Exec(s.line), 1) << s.line;
    EXPECT_EQ(runner.ctr, s.ctr) << s.line;
    EXPECT_EQ(runner.nColumns, s.columns) << s.line;
  }
}

// The result tells the caller how to proceed: 1 is a command carried out, 99 a line without a
// command, -1 an error and -50 the end command. A label alone counts as no command, but in
// "start:#x" the # right behind the label is not read as a note, and the line is an error.
TEST_F(RunnerFixture, ResultsOfLinesWithoutCommandsAndWrongOnes) {
  struct {
    const char* line;
    int result;
    int code;
  } cases[] = {
      {"", 99, 0},        {"   ", 99, 0},         {"# note", 99, 0}, {"here:", 99, 0},
      {"bogus", -1, 0},   {"start:#x", -1, 0},    {"comment anything", 1, runner::kComment},
      {"end", -50, runner::kEnd},
      {"goto top", -1, runner::kGoto},           // outside a run
      {"if ret = 0 goto top", -1, runner::kIf},  // outside a run
      {"display what", -1, runner::kDisplay},
  };
  for (const auto& c : cases) {
    // Exec starts with a code of 0 and copies it out, so the 0 in the table also covers lines for
    // which the runner sets no code.
    int code = -7;
    EXPECT_EQ(Exec(c.line, &code), c.result) << c.line;
    EXPECT_EQ(code, c.code) << c.line;
  }
}

// Each form leaves its own value in ret: 0 for the registers, 1 for the presentation space and 2
// for a text. The initial 5 and the unchecked option make sure that the first command really sets
// both.
TEST_F(RunnerFixture, DisplayFormsSetRet) {
  runner.ret = 5;
  fe.SetOptionChecked(runner::Option::kShowStatus, false);
  EXPECT_EQ(Exec("display ctr ret"), 1);
  EXPECT_EQ(runner.ret, 0);
  EXPECT_TRUE(fe.IsOptionChecked(runner::Option::kShowStatus));
  EXPECT_EQ(fe.statusRepaints, 1);

  EXPECT_EQ(Exec("display ps"), 1);  // nothing copied yet
  EXPECT_EQ(runner.ret, 1);
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, "Tessarin's copy of the\nPresentation Space is empty.");
  EXPECT_EQ(fe.boxes[0].caption, kTitle);
  EXPECT_EQ(fe.boxes[0].icon, runner::BoxIcon::kStop);
  EXPECT_EQ(fe.psWindowShown, 0);

  // With a copy made, the same command opens the window instead of the box.
  Exec("copyps");
  Exec("display PS");
  EXPECT_EQ(fe.psWindowShown, 1);

  EXPECT_EQ(Exec("display \"Hello\""), 1);
  EXPECT_EQ(runner.ret, 2);
  // The shown text arrives in lower case, although the command had a capital.
  EXPECT_STREQ(display, "hello");
}

TEST_F(RunnerFixture, DebugOnAndOffSetTheCheck) {
  Exec("debugoff");
  EXPECT_FALSE(fe.IsOptionChecked(runner::Option::kShowStatus));
  EXPECT_EQ(fe.statusRepaints, 1);
  Exec("debugon");
  EXPECT_TRUE(fe.IsOptionChecked(runner::Option::kShowStatus));
  EXPECT_EQ(fe.statusRepaints, 2);
}

TEST_F(RunnerFixture, LabelKeywordIsNotImplementedAndGoesOn) {
  EXPECT_EQ(Exec("label x"), 1);
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, "Not Implemented.");
  EXPECT_EQ(fe.boxes[0].owner, runner::BoxOwner::kNone);
}

// --- The command line -----------------------------------------------------

TEST_F(RunnerFixture, CommandLineHistory) {
  fe.Type("++ctr");
  fe.Type("");
  fe.Type("display \"Two Rows\"");
  EXPECT_EQ(fe.history, (std::vector<std::string>{" Command => ++ctr", " Command => ", " Command => display \"Two Rows\"",
                                                  "         two rows"}));
  EXPECT_EQ(fe.CommandLineText(), " ");
}

TEST_F(RunnerFixture, TypedErrorsSaySyntaxError) {
  for (const char* line : {"goto top", "if ret = 0 goto top", "frobnicate", "sendkey"}) {
    // Makes boxes[0] belong to the current line.
    fe.boxes.clear();
    fe.Type(line);
    ASSERT_EQ(fe.boxes.size(), 1u) << line;
    EXPECT_EQ(fe.boxes[0].text, kSyntaxError);
    EXPECT_EQ(fe.boxes[0].caption, kTitle);
    EXPECT_EQ(fe.boxes[0].owner, runner::BoxOwner::kCommandLine);
    EXPECT_EQ(fe.boxes[0].buttons, runner::BoxButtons::kOk);
  }
  EXPECT_TRUE(fe.queue.empty());
}

// The failure is visible only in ret here; the same reply during a run ends it with a message box.
TEST_F(RunnerFixture, FailedConnectAtTheCommandLineShowsNothing) {
  hllapi.replies.push_back({1});
  fe.Type("connect \"Q\"");
  EXPECT_TRUE(fe.boxes.empty());
  EXPECT_EQ(runner.ret, 1);
}

TEST_F(RunnerFixture, CommandLineTakes253Characters) {
  std::string line = "display \"" + std::string(300, 'x');
  fe.Type(line);
  ASSERT_EQ(fe.history.size(), 2u);
  // The nine characters of the command up to and including the quote count towards the 253, which
  // leaves 253 - 9 = 244 of the 300 x's. The closing quote may be missing.
  EXPECT_EQ(fe.history[1], "         " + std::string(253 - 9, 'x'));
}

// --- Whole scripts ----------------------------------------------------------

TEST_F(RunnerFixture, ScriptWithoutEndStaysIdleAndKeepsRegisters) {
  runner.ctr = 3;
  RunFile("++ctr\r\n\r\nsetctr 10\r\n++ctr\r\nquery\r\n");
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_EQ(runner.ctr, 11);
  EXPECT_EQ(runner.ret, 0);
  EXPECT_FALSE(fe.Closed());
  EXPECT_TRUE(fe.boxes.empty());
  EXPECT_EQ(runner.pCmdBlock(), nullptr);
  EXPECT_EQ(runner.pLabelBlock(), nullptr);
  EXPECT_TRUE(fe.commandLineEnabled);
  EXPECT_FALSE(fe.cancelEnabled);
  EXPECT_EQ(fe.history.size(), 5u);
  EXPECT_EQ(fe.history[1], " Command =>  ");  // an empty slot runs as a single space
}

TEST_F(RunnerFixture, EndInTheMiddleClosesAndLaterLinesDoNotRun) {
  fe.editorOpen = true;
  RunFile("++ctr\r\nend\r\n++ctr\r\n");
  EXPECT_EQ(runner.ctr, 1);
  EXPECT_EQ(fe.editorCloseRequests, 1);  // the editor first, then the main window
  EXPECT_TRUE(fe.Closed());
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
}

// The main window closes only if the editor does. When the editor stays, the end command still
// finishes the run: the second line is not executed and everything is put back as after a normal
// run.
TEST_F(RunnerFixture, EndWithAnEditorThatStaysOpenFinishesTheRun) {
  fe.editorOpen = true;
  fe.editorRefusesClose = true;
  RunFile("end\r\n++ctr\r\n");
  EXPECT_FALSE(fe.Closed());
  EXPECT_EQ(runner.ctr, 0);
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_EQ(runner.pCmdBlock(), nullptr);
  EXPECT_TRUE(fe.commandLineEnabled);
  EXPECT_FALSE(fe.cancelEnabled);
}

TEST_F(RunnerFixture, LoopRunsFiveTimes) {
  RunFile("setctr 0\r\nloop: ++ctr\r\nif ctr < 5 goto loop\r\ndisplay \"done\"\r\n");
  EXPECT_EQ(runner.ctr, 5);
  EXPECT_EQ(runner.ret, 2);
  EXPECT_TRUE(fe.boxes.empty());
  // One row for setctr, two for each of the five passes, and two for the display: its command and
  // its text, 13 in all.
  EXPECT_EQ(fe.history.size(), 1u + 2u * 5u + 2u);
}

// Two passes go back to top and the third jumps to out with the counter at 3. The display sets ret
// to 2, so the last comparison, "not equal to 2", is false; were it true, the counter would go on
// to 4.
TEST_F(RunnerFixture, GotoFirstLineAndFalseIfGoesOn) {
  RunBlock({"top: ++ctr", "if ctr = 3 goto out", "goto top", "out: display \"x\"", "if ret ~ 2 goto top"});
  EXPECT_EQ(runner.ctr, 3);
  EXPECT_TRUE(fe.boxes.empty());
}

// A missing label is noticed only when the goto is reached, so the first line has already run.
TEST_F(RunnerFixture, GotoMissingLabelEndsTheRun) {
  RunBlock({"++ctr", "goto nowhere", "++ctr"});
  EXPECT_EQ(runner.ctr, 1);
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, kRunError);
  EXPECT_EQ(fe.boxes[0].caption, kTitle);
  EXPECT_EQ(fe.boxes[0].owner, runner::BoxOwner::kCommandLine);
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_EQ(runner.pCmdBlock(), nullptr);
}

// Duplicates are looked for before the run, so neither the counter nor the library is touched.
TEST_F(RunnerFixture, DuplicateLabelsStopBeforeTheFirstLine) {
  RunBlock({"++ctr", "a: wait", "a: wait"});
  EXPECT_EQ(runner.ctr, 0);
  EXPECT_TRUE(hllapi.calls.empty());
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, "Duplicate labels found.");
  EXPECT_EQ(fe.boxes[0].caption, "CP");
  EXPECT_EQ(fe.boxes[0].icon, runner::BoxIcon::kStop);
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
}

// Return code 1 from connect means that there is no session, and the next line must not run.
TEST_F(RunnerFixture, FailedConnectEndsTheRun) {
  hllapi.replies.push_back({1});
  RunBlock({"connect \"Q\"", "++ctr"});
  EXPECT_EQ(runner.ctr, 0);
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, "Failed to connect to session.\nExecution terminated.");
  EXPECT_EQ(fe.boxes[0].icon, runner::BoxIcon::kStop);
  EXPECT_EQ(fe.boxes[0].owner, runner::BoxOwner::kMainWindow);
}

TEST_F(RunnerFixture, OtherReturnCodesDoNotStopTheRun) {
  // Connect answers 11 and sendkey answers 5. Neither ends the run; a script can test ret itself.
  hllapi.replies = {{11}, {5}};
  RunBlock({"connect \"A\"", "sendkey \"x\"", "++ctr"});
  EXPECT_EQ(runner.ctr, 1);
  EXPECT_TRUE(fe.boxes.empty());
}

TEST_F(RunnerFixture, CancelLetsTheLineFinishAndEndsBeforeTheNext) {
  // Cancel is chosen while the wait is in the library.
  hllapi.onCall = [&](const HllapiCall&) { runner.fCancelRun = true; };
  RunBlock({"wait", "++ctr"});
  EXPECT_EQ(hllapi.calls.size(), 1u);
  EXPECT_EQ(runner.ctr, 0);
  // The flag is cleared with the run, otherwise it would cancel the next one too.
  EXPECT_FALSE(runner.fCancelRun);
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_TRUE(fe.boxes.empty());
}

TEST_F(RunnerFixture, CloseDuringARunAsksAndClosesAfterTheRun) {
  int pumps = 0;
  // The close message arrives while the run is under way, at the second pump. The test asks only
  // for fewer than four lines, not for the exact one at which the run stops, and the window closes
  // once the run is over.
  fe.onPump = [&] {
    if (++pumps == 2) fe.PostClose();
  };
  RunBlock({"++ctr", "++ctr", "++ctr", "++ctr"});
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text,
            "A script is currently running.  Closing this application will cancel the running script.  Close "
            "anyway?");
  EXPECT_EQ(fe.boxes[0].icon, runner::BoxIcon::kQuestion);
  EXPECT_LT(runner.ctr, 4);
  EXPECT_TRUE(fe.Closed());
}

// After No the close request is dropped: both lines run and the window stays.
TEST_F(RunnerFixture, CloseDuringARunAnsweredNoGoesOn) {
  fe.answer = runner::BoxAnswer::kNo;
  int pumps = 0;
  fe.onPump = [&] {
    if (++pumps == 1) fe.PostClose();
  };
  RunBlock({"++ctr", "++ctr"});
  EXPECT_EQ(runner.ctr, 2);
  EXPECT_FALSE(fe.Closed());
}

TEST_F(RunnerFixture, MissingScriptFile) {
  runner.pScriptRec()->SetPath("/nonexistent/NONE.HCS");
  fe.PostRunMessage(runner::WM_RUN_FILE);
  fe.Run();
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, "Can not find command script.");
  EXPECT_EQ(fe.boxes[0].caption, "CP");
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
}

// A line counts only once its line end has been read. The lone "++ctr" has none, so the file has 0
// lines and the run ends without a message.
TEST_F(RunnerFixture, FileWithoutCompleteLineStartsAndEndsAtOnce) {
  RunFile("++ctr");
  EXPECT_EQ(runner.ctr, 0);
  EXPECT_TRUE(fe.boxes.empty());
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_EQ(runner.pScriptRec()->nFileLines, 0);
}

TEST_F(RunnerFixture, ScriptsBeyondTheLineCountersAreRefused) {
  // With two characters for each line end, 65536 characters make 32768 lines, one more than 32767,
  // the largest signed 16-bit number.
  RunFile(std::string(2 * 32768, '\r'));  // 32768 empty lines
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Not enough memory to run this command script."});
  EXPECT_EQ(fe.boxes[0].caption, "ReadFile");
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
}

TEST_F(RunnerFixture, LongScriptsRun) {
  std::string script;
  for (int i = 0; i < 1000; ++i) script += "++ctr\r\n";
  RunFile(script);
  EXPECT_EQ(runner.ctr, 1000);
  EXPECT_TRUE(fe.boxes.empty());
}

// --- Start-up options ---------------------------------------------------------

TEST_F(RunnerFixture, StartupOptions) {
  std::string dir = TestDir();
  std::string path = dir + "s.hcs";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fputs("++ctr\r\n", f);
  std::fclose(f);

  struct {
    std::string args;
    int state;
    bool connected;
  } cases[] = {
      {"/f" + path, runner::RS_RUNNING, false},
      {"/f" + dir + "missing.hcs", runner::RS_IDLE, false},
      {"/sA", runner::RS_IDLE, true},
      {"/sA  /f" + path, runner::RS_RUNNING, true},  // two spaces between
      {"/f" + path + " /x", runner::RS_IDLE, false},
      {"/r", runner::RS_RECORDING, false},
      {"/R", runner::RS_IDLE, false},  // only lower case is recognised
  };
  for (const auto& c : cases) {
    // Each case has its own front end and runner. The new RecordingHllapi takes the calls over
    // from the fixture's, so calls holds those of this case alone.
    HeadlessFrontEnd front;
    RecordingHllapi calls;
    runner::Runner r(front, RecordingHllapi::Entry());
    front.Attach(&r);
    r.ApplyStartupOptions(c.args.c_str());
    EXPECT_EQ(r.nRunState, c.state) << c.args;
    EXPECT_EQ(!calls.calls.empty(), c.connected) << c.args;
    if (c.connected) {
      EXPECT_EQ(calls.calls[0].data, "A");
      EXPECT_EQ(front.history.at(0), " Command => connect \"A\"");
    }
    // The options only post the run. The state is RS_RUNNING from that moment, before any line has
    // been executed, and the later front.Run() carries the script out.
    bool posted = !front.queue.empty() && front.queue.back().kind == runner::QueuedFrontEnd::Posted::kRun &&
                  front.queue.back().run == runner::WM_RUN_FILE;
    EXPECT_EQ(posted, c.state == runner::RS_RUNNING) << c.args;
    if (c.state == runner::RS_RUNNING) {
      EXPECT_EQ(r.ScriptPath(), path);
      front.Run();
      EXPECT_EQ(r.ctr, 1);
    }
  }
}

TEST_F(RunnerFixture, StartupSessionOptionWithoutALetterIsASyntaxError) {
  RecordingHllapi calls;
  runner::Runner r(fe, RecordingHllapi::Entry());
  // The fixture's front end now serves this runner instead of the fixture's own.
  fe.Attach(&r);
  // The option is turned into a connect command and typed. Without a letter that is an opening
  // quote and nothing more, which fails before the library is called.
  r.ApplyStartupOptions("/s");
  EXPECT_TRUE(calls.calls.empty());
  EXPECT_EQ(fe.history.at(0), " Command => connect \"");
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, "Syntax error in command.");
}

// The file has to exist while the options are read, or the state would never become RS_RUNNING. It
// is gone when the posted run opens it, and that failure has to set the state back to idle.
TEST_F(RunnerFixture, StartupRunOfAVanishedFileReturnsToIdle) {
  std::string path = TestDir() + "gone.hcs";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  std::fclose(f);
  runner.ApplyStartupOptions(("/f" + path).c_str());
  ASSERT_EQ(runner.nRunState, runner::RS_RUNNING);
  std::remove(path.c_str());
  fe.Run();
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Can not find command script."});
}

}  // namespace
