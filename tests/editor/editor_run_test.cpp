// Escape-character replacement and Execute! of the selected lines.
#include <functional>

#include "editor_fixture.h"
#include "queued_front_end.h"

namespace editor {
namespace {

using Lines = std::vector<std::string>;

using EditorEscape = EditorFixture;

// Two replacements in a row: the first hits one character in one line, the second a digit that
// also stands in the number column.
TEST_F(EditorEscape, ReplacesEveryOccurrenceInTheTextsOnly) {
  SetLines({"sendkey \"@E\"", "wait", "setctr 1", "setctr 11"}, {2});
  ed.EdReplaceEscChar('@', '&');
  EXPECT_EQ(Texts(), (Lines{"sendkey \"&E\"", "wait", "setctr 1", "setctr 11"}));
  ed.EdReplaceEscChar('1', '7');
  // Replacing '1' by '7' turns "setctr 11" into "setctr 77", yet the first entry keeps its number
  // 1, because the column is not part of the text that is searched.
  EXPECT_EQ(list.Entries(), (Lines{"1   sendkey \"&E\"", "2   wait", "3   setctr 7", "4   setctr 77"}));
  // The entries were rewritten, which drops the selection; Execute needs a selection and so must
  // be disabled too.
  EXPECT_TRUE(list.Selected().empty());
  EXPECT_FALSE(fe.enabled[EditorCommand::kExecute]);
  EXPECT_EQ(Rec().fChanged, 1);
}

TEST_F(EditorEscape, AnEmptyOldCharacterRewritesTheLinesUnchanged) {
  SetLines({"wait", "end"}, {1});
  // A zero old character matches nothing, but the lines still go through the rewrite. The
  // selection is therefore lost and the script counts as changed although its texts are the same.
  ed.EdReplaceEscChar(0, '&');
  EXPECT_EQ(Texts(), (Lines{"wait", "end"}));
  EXPECT_TRUE(list.Selected().empty());
  EXPECT_EQ(Rec().fChanged, 1);
}

TEST_F(EditorEscape, AnEmptyNewCharacterBeepsAndChangesNothing) {
  SetLines({"sendkey \"@E@T\""}, {1});
  // A zero new character is refused before the list is touched, so the selection and the unchanged
  // mark both survive; the beep is the one effect.
  ed.EdReplaceEscChar('@', 0);
  EXPECT_EQ(fe.beeps, 1);
  EXPECT_EQ(Texts(), Lines{"sendkey \"@E@T\""});
  EXPECT_EQ(list.Selected().size(), 1u);
  EXPECT_EQ(Rec().fChanged, 0);
}

using EditorExecute = EditorFixture;

TEST_F(EditorExecute, RunsTheSelectedLinesInListOrder) {
  Letters(5);
  list.Select(3, true);  // clicked 4, then 2
  list.Select(1, true);
  ed.Execute();
  ASSERT_EQ(fe.runBlocks, 1);
  ASSERT_NE(runner.pCmdBlock(), nullptr);
  ASSERT_EQ(runner.pCmdBlock()->Lines(), 2);
  EXPECT_STREQ(runner.pCmdBlock()->Slot(0), "b");
  EXPECT_STREQ(runner.pCmdBlock()->Slot(1), "d");
  EXPECT_EQ(Rec().nBlockLines, 2);
  // Running lines is not an edit: the script stays unchanged and the selection remains for another
  // run.
  EXPECT_EQ(Rec().fChanged, 0);
  EXPECT_EQ(list.Selected().size(), 2u);
}

TEST_F(EditorExecute, ALineWithoutTextRunsAsAnEmptyLine) {
  // This entry has a number but no text, a case for which LineText gives no value. Execute must
  // still pass on an empty line rather than drop it.
  list.Append("1   ");
  list.Select(0, true);
  ed.Execute();
  ASSERT_EQ(fe.runBlocks, 1);
  EXPECT_STREQ(runner.pCmdBlock()->Slot(0), "");
}

TEST_F(EditorExecute, IsRefusedWhileAScriptRuns) {
  Letters(2, {1});
  runner.nRunState = runner::RS_RUNNING;
  ed.Execute();
  ASSERT_EQ(fe.messages.size(), 1u);
  EXPECT_EQ(fe.messages[0].text, "Tessarin is already running a script!");
  EXPECT_EQ(fe.messages[0].caption, "Korvane 3270 HLLAPI Command Editor");
  EXPECT_EQ(fe.messages[0].icon, Icon::kStop);
  EXPECT_EQ(fe.runBlocks, 0);
  // The refusal comes before a command block is made, so the runner is left without one.
  EXPECT_EQ(runner.pCmdBlock(), nullptr);
}

TEST_F(EditorExecute, RunsWhileRecordingAndNotWithoutASelection) {
  Letters(2);
  // With nothing selected no run is requested, even though the runner is idle and lines exist.
  ed.Execute();
  EXPECT_EQ(fe.runBlocks, 0);
  // A recording does not block Execute; the running state in the test above does.
  runner.nRunState = runner::RS_RECORDING;
  list.Select(0, true);
  ed.Execute();
  EXPECT_EQ(fe.runBlocks, 1);
}

// A runner whose posted messages are handed back in order, as the main
// window's queue would; the test acts once between two lines of the run.
class PumpingFrontEnd : public runner::QueuedFrontEnd {
 public:
  // The action is taken out of once before it is called, so it happens a single time even if it
  // pumps messages itself. It runs ahead of the base class's pumping, which then carries the run
  // on.
  void PumpMessages() override {
    if (auto act = std::exchange(once, nullptr)) act();
    QueuedFrontEnd::PumpMessages();
  }
  // Set anew for each case just before the run starts; empty means that pumping does nothing
  // extra.
  std::function<void()> once;
};

// New, Open and Delete of the open file clear the script record while a
// selection runs; the run goes on to its end, as it counts its own lines.
TEST(EditorDuringARun, NewOpenOrDeleteOfTheOpenFileLeaveTheRunToItsEnd) {
  // The front end must exist before the runner, which takes it by reference, and Attach then gives
  // it the runner to hand messages to.
  PumpingFrontEnd runnerFe;
  runner::Runner r(runnerFe, nullptr);
  runnerFe.Attach(r);
  editor::MemoryScriptList list;
  TestEditorFrontEnd fe;
  Editor ed(list, fe, r);
  std::string dir = testing::TempDir() + "/editor_during_a_run/";
  std::filesystem::create_directories(dir);
  // Each action prepares the answers and file choices that its editor call will ask for, because
  // the call happens in the middle of the run.
  struct {
    const char* name;
    std::function<void()> act;
  } cases[] = {
      {"New", [&] { ed.EdFileNew(); }},
      {"Open", [&] {
         r.pScriptRec()->fChanged = 1;  // the question comes first; No clears the record
         fe.answers = {Answer::kNo};
         fe.chosen.push_back(dir + "other.hcs");
         ed.EdFileOpen();
       }},
      {"Delete", [&] {
         fe.chosen.push_back(dir + "open.hcs");
         fe.answers = {Answer::kYes};
         ed.EdFileDelete();
       }},
  };
  EditorFixture::WriteFile(dir + "other.hcs", "wait\r\n");
  for (const auto& c : cases) {
    // Written again for each case, since Delete removes it. Setting it as the path of the record
    // makes it the open file, which Delete must hit to clear the record.
    EditorFixture::WriteFile(dir + "open.hcs", "");
    r.pScriptRec()->SetPath(dir + "open.hcs");
    list.Clear();
    // The script sets the counter to 1 and adds one three times. A final value of 4 therefore
    // proves that no line was lost, and setctr also wipes out the 4 left by the case before.
    for (int i = 1; i <= 4; ++i) list.Append(FormatEntry(i, i == 1 ? "setctr 1" : "++ctr"));
    list.SelectAll(true);
    ed.Execute();
    // Confirms that the record holds the four lines before the action, so that the 0 found
    // afterwards can only come from clearing.
    ASSERT_EQ(r.pScriptRec()->nBlockLines, 4) << c.name;
    runnerFe.once = c.act;
    // The editor reports to its own test front end, not to the pumping one, so the test posts the
    // run message to the runner itself.
    runnerFe.PostRunMessage(runner::WM_RUN_BLOCK);
    runnerFe.Run(1000);
    EXPECT_EQ(r.pScriptRec()->nBlockLines, 0) << c.name;  // the record was cleared
    EXPECT_EQ(r.ctr, 4) << c.name;
    EXPECT_EQ(r.nRunState, runner::RS_IDLE) << c.name;
  }
}

}  // namespace
}  // namespace editor
