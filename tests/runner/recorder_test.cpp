#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "recorder.h"
#include "recorder_keys.h"
#include "runner_fixture.h"
#include "texts.h"

namespace {

using runner::FindRecordKeyByMnemonic;
using runner::KeyGroup;
using runner::RecordKeyRow;

const std::string kTitle = "Korvane 3270 HLLAPI Tessarin";
const std::string kKeysLost = "Some recorded keystrokes could not be written and are lost.";

// Gives "" for a file that cannot be opened as well as for an empty one, so tests that care about
// the difference also check that the file exists. Binary mode keeps each \r\n as written.
std::string ReadAll(const std::string& path) {
  std::string bytes;
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    std::fclose(f);
  }
  return bytes;
}

// --- The key table ---------------------------------------------------------------

TEST(RecorderKeyTable, EveryRowIsNamedByItsStringAndItsMnemonicIsUnique) {
  std::set<char> mnemonics;
  int rows = 0;
  for (unsigned group = 0; group < runner::kKeyGroupCount; ++group) {
    // Codes need to be unique only within their group, so this set starts afresh for each one,
    // while the mnemonics are collected across all groups.
    std::set<unsigned> codes;
    for (const RecordKeyRow* row = KeyGroup(group); row->mnemonic; ++row, ++rows) {
      std::string name = runner::LoadText(row->nameId);
      // The mnemonic is the thirteenth and last character of the name. This has to be an
      // assertion, because the next check indexes position 12.
      ASSERT_EQ(name.size(), 13u) << name;
      EXPECT_EQ(name[12], row->mnemonic) << name;
      EXPECT_TRUE(mnemonics.insert(row->mnemonic).second) << name;
      EXPECT_TRUE(codes.insert(row->code).second) << name;
    }
  }
  EXPECT_EQ(rows, 53);
  // A group without keys still has its end row, so loops over the groups may dereference the
  // result. Only a number outside the table, such as 11, gives null.
  for (unsigned group : {0u, 2u, 3u, 4u}) EXPECT_EQ(KeyGroup(group)->mnemonic, '\0') << group;
  EXPECT_EQ(KeyGroup(11), nullptr);
}

// --- Recording -------------------------------------------------------------------

class RecorderTest : public RunnerFixture {
 protected:
  RecorderTest() {
    // Files of an earlier run of the test would change the names.
    fe.tempDir = TestDir() + "tmp/";
    std::filesystem::remove_all(fe.tempDir);
    // TestDir() makes the test's own folder but not tmp/, which the line above has just removed.
    std::filesystem::create_directories(fe.tempDir);
    fe.saveAs = TestDir() + "rec.hcs";
    std::filesystem::remove(*fe.saveAs);
    recorder.StartRecording();
  }

  // A typed character travels with group and code 0; a special key is the reverse, character 0
  // with a group and code.
  void Type(const std::string& text) {
    for (char c : text) recorder.OnKey(c, 0, 0);
  }
  // A special key by its mnemonic.
  void Press(char mnemonic) {
    unsigned group = 0, code = 0;
    // A failed assertion here leaves only Press, not the test that called it.
    ASSERT_TRUE(FindRecordKeyByMnemonic(mnemonic, &group, &code)) << mnemonic;
    recorder.OnKey(0, group, code);
  }
  void Backspace() { recorder.OnKey(0, 7, 0x01); }

  std::string Recorded() const { return ReadAll(recorder.RecordingFile()); }
  std::string Saved() const { return ReadAll(*fe.saveAs); }

  // Being a member of the derived class, it is built after the fixture's runner and front end,
  // which it refers to, and before the constructor body that starts the recording.
  runner::Recorder recorder{runner, fe};
};

TEST_F(RecorderTest, StartMinimisesRetitlesAndMakesAnEmptyTemporaryFile) {
  EXPECT_EQ(runner.nRunState, runner::RS_RECORDING);
  EXPECT_TRUE(fe.minimized);
  EXPECT_EQ(fe.title, "Recording...");
  EXPECT_EQ(recorder.RecordingFile(), fe.tempDir + "cp1.tmp");
  EXPECT_TRUE(std::filesystem::exists(recorder.RecordingFile()));
  EXPECT_EQ(Recorded(), "");
  EXPECT_FALSE(recorder.MayStart());
}

// Typed text and the attention key after it share one line: "ab" and E give "ab@E". The second
// attention key has no text before it and gets a line of its own.
TEST_F(RecorderTest, TypingABThenEnterAndPf3WritesTwoSendkeyAndWaitPairs) {
  Type("ab");
  Press('E');
  Press('3');
  EXPECT_EQ(Recorded(), "sendkey \"ab@E\"\r\nwait\r\nsendkey \"@3\"\r\nwait\r\n");
  EXPECT_STREQ(recorder.PendingKeys(), "");
}

TEST_F(RecorderTest, OnlyAttentionKeysEndTheLineAndAddAWait) {
  for (unsigned group = 0; group < runner::kKeyGroupCount; ++group) {
    for (const RecordKeyRow* row = KeyGroup(group); row->mnemonic; ++row) {
      // Backspace would take the "k" away instead of adding a mnemonic behind it.
      if (row->mnemonic == runner::kBackspaceMnemonic) continue;
      std::string before = Recorded();
      Type("k");
      recorder.OnKey(0, group, row->code);
      std::string keys = std::string("k@") + row->mnemonic;
      if (group == runner::kAttentionGroup) {
        EXPECT_EQ(Recorded(), before + "sendkey \"" + keys + "\"\r\nwait\r\n") << keys;
        EXPECT_STREQ(recorder.PendingKeys(), "") << keys;
      } else {
        EXPECT_EQ(Recorded(), before) << keys;
        EXPECT_EQ(recorder.PendingKeys(), keys) << keys;
        // Clears the pending keys, so that the next row again starts with "k" alone. The file is
        // read anew into before on each pass, so a line written here does not upset the
        // comparison.
        recorder.FlushKeys(false);
      }
    }
  }
}

TEST_F(RecorderTest, BackspaceTakesBackOnlyPendingKeys) {
  struct {
    const char* name;
    std::vector<std::string> steps;  // "<" Backspace, "@X" special key X, else typed text
    const char* pending;
    const char* file;
  } cases[] = {
      {"nothing pending", {"<"}, "", ""},
      {"a typed character", {"ab", "<"}, "a", ""},
      {"after a flushed line", {"a", "@E", "<", "<"}, "", "sendkey \"a@E\"\r\nwait\r\n"},
      {"after a special key", {"a", "@T", "<"}, "a", ""},
      {"a character after a typed @", {"a@x", "<"}, "a@@", ""},
      {"a typed @", {"a@", "<"}, "a", ""},
      {"a special key after a typed @", {"@", "@T", "<"}, "@@", ""},
      {"a special key after two typed @", {"@", "@", "@T", "<"}, "@@@@", ""},
      {"twice over a special key", {"ab", "@T", "<", "<"}, "a", ""},
  };
  for (const auto& c : cases) {
    recorder.DiscardRecording();
    recorder.StartRecording();
    for (const std::string& step : c.steps) {
      if (step == "<")
        Backspace();
      else if (step.size() == 2 && step[0] == '@')
        Press(step[1]);
      else
        Type(step);
    }
    EXPECT_STREQ(recorder.PendingKeys(), c.pending) << c.name;
    EXPECT_EQ(Recorded(), c.file) << c.name;
  }
}

TEST_F(RecorderTest, UnknownGroupsAndCodesAndControlCharactersLeaveThePendingKeys) {
  Type("ab");
  struct {
    unsigned group, code;
  } unknown[] = {{0, 0x7D}, {2, 0}, {3, 1}, {4, 0}, {11, 0x7D}, {0xFFFF, 0}, {10, 0}, {7, 0xFFFF}, {1, 0x9F}};
  for (const auto& k : unknown) recorder.OnKey(0, k.group, k.code);
  for (char c : {'\r', '\n', '\t', '\x1b', '\x7f'}) recorder.OnKey(c, 0, 0);
  EXPECT_STREQ(recorder.PendingKeys(), "ab");
  EXPECT_EQ(Recorded(), "");
  // The code sits in the high word, the group in the low one: group 9's
  // Test key has code 0xFFFF and is known.
  recorder.OnKey(0, 9, 0xFFFF);
  EXPECT_STREQ(recorder.PendingKeys(), "ab@;");
}

TEST_F(RecorderTest, ATypedAtIsWrittenTwiceAndTypedDoubleQuotesAreLeftOutAndReported) {
  // Typed live, a b @ E must replay as those four characters, not as Enter.
  Type("ab@E\"c\"");
  Press('E');
  recorder.OnStop();
  EXPECT_EQ(Saved(), "sendkey \"ab@@Ec@E\"\r\nwait\r\n");
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text,
            "A sendkey line cannot hold a double quote: the 2 typed while recording were left out of the script.");
  EXPECT_EQ(fe.boxes[0].caption, kTitle);
}

TEST_F(RecorderTest, AFullTextIsWrittenWithoutAWaitAndAKeyNeverStraddlesTwoLines) {
  std::string full(233, 'q');
  Type(full + "r");
  EXPECT_EQ(Recorded(), "sendkey \"" + full + "\"\r\n");
  EXPECT_STREQ(recorder.PendingKeys(), "r");

  recorder.FlushKeys(false);
  std::string written = Recorded();
  Type(std::string(232, 's'));
  Press('T');
  EXPECT_EQ(Recorded(), written + "sendkey \"" + std::string(232, 's') + "\"\r\n");
  EXPECT_STREQ(recorder.PendingKeys(), "@T");

  // A typed @ is a key of two characters as well.
  recorder.FlushKeys(false);
  written = Recorded();
  Type(std::string(232, 't') + "@");
  EXPECT_EQ(Recorded(), written + "sendkey \"" + std::string(232, 't') + "\"\r\n");
  EXPECT_STREQ(recorder.PendingKeys(), "@@");
}

TEST_F(RecorderTest, StopWritesPendingKeysAsALastLineAndSavesTheScript) {
  Type("ab");
  Press('E');
  Type("cd");
  // Kept from before the stop, so that the later checks look at the file used for this recording.
  std::string temp = recorder.RecordingFile();
  recorder.OnStop();
  EXPECT_EQ(Saved(), "sendkey \"ab@E\"\r\nwait\r\nsendkey \"cd\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(temp));
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_EQ(fe.title, kTitle);
  EXPECT_EQ(runner.ScriptPath(), *fe.saveAs);
  EXPECT_TRUE(fe.boxes.empty());
  // Keys after the stop belong to no recording.
  Type("zz");
  EXPECT_EQ(Saved(), "sendkey \"ab@E\"\r\nwait\r\nsendkey \"cd\"\r\n");
  EXPECT_EQ(ReadAll(temp), "");
}

// The hook runs inside the outer OnStop, as window messages would while the dialog is open. The
// inner stop must not open a second dialog, and the "z" must not reach the script.
TEST_F(RecorderTest, MessagesWhileSaveAsIsOpenAreIgnored) {
  Type("ab");
  fe.onSaveDialog = [&] {
    EXPECT_FALSE(recorder.MayStart());
    Type("z");
    recorder.OnStop();
    EXPECT_FALSE(recorder.OnSessionClosed());
  };
  recorder.OnStop();
  EXPECT_EQ(fe.saveDialogs, 1);
  EXPECT_TRUE(fe.boxes.empty());
  EXPECT_EQ(Saved(), "sendkey \"ab\"\r\n");
  EXPECT_TRUE(recorder.MayStart());
}

TEST_F(RecorderTest, StopWithNothingRecordedCreatesTheScriptEmptyAndKeepsTheTemporaryFile) {
  // Old text in the target shows that the save really empties the file rather than leaving it
  // alone.
  std::filesystem::path target = *fe.saveAs;
  { std::ofstream(target) << "old content\r\n"; }
  recorder.OnStop();
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_EQ(Saved(), "");
  EXPECT_TRUE(std::filesystem::exists(recorder.RecordingFile()));
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_TRUE(fe.boxes.empty());
}

TEST_F(RecorderTest, CancelInSaveAsDeletesTheRecording) {
  Type("ab");
  fe.saveAs.reset();
  recorder.OnStop();
  EXPECT_EQ(fe.saveDialogs, 1);
  EXPECT_FALSE(std::filesystem::exists(recorder.RecordingFile()));
  // The path is spelled out because fe.saveAs no longer holds a value to dereference.
  EXPECT_FALSE(std::filesystem::exists(TestDir() + "rec.hcs"));
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_EQ(runner.pScriptRec()->szName[0], '\0');
}

// OnSessionClosed returns true only if a save is still to come: after Yes the state stays
// RS_RECORDING and the caller has to follow with OnStop. After No both the written line and the
// pending "c" are gone.
TEST_F(RecorderTest, SessionClosedAsksAndNoDiscardsWhileYesLeavesTheSaveToTheStop) {
  Type("ab");
  Press('E');
  Type("c");
  fe.answer = runner::BoxAnswer::kNo;
  EXPECT_FALSE(recorder.OnSessionClosed());
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, "Session window closed while recording.\nSave recorded keystrokes?");
  EXPECT_EQ(fe.boxes[0].caption, kTitle);
  EXPECT_EQ(fe.boxes[0].icon, runner::BoxIcon::kStop);
  EXPECT_EQ(fe.boxes[0].buttons, runner::BoxButtons::kYesNo);
  EXPECT_FALSE(std::filesystem::exists(recorder.RecordingFile()));
  EXPECT_STREQ(recorder.PendingKeys(), "");
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_EQ(fe.title, kTitle);
  EXPECT_EQ(fe.saveDialogs, 0);

  // Not recording: ignored.
  EXPECT_FALSE(recorder.OnSessionClosed());
  EXPECT_EQ(fe.boxes.size(), 1u);

  recorder.StartRecording();
  Type("xy");
  fe.answer = runner::BoxAnswer::kYes;
  EXPECT_TRUE(recorder.OnSessionClosed());
  EXPECT_EQ(runner.nRunState, runner::RS_RECORDING);
  recorder.OnStop();
  EXPECT_EQ(Saved(), "sendkey \"xy\"\r\n");
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
}

// The first line is written, the second fails because its folder is gone. The failure is held back
// during the recording and shown in a single box at the stop.
TEST_F(RecorderTest, KeysThatCannotBeWrittenAreReportedAtTheStop) {
  Type("ab");
  Press('E');
  std::filesystem::remove_all(fe.tempDir);
  Type("cd");
  Press('E');
  recorder.OnStop();
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, kKeysLost);
  EXPECT_EQ(fe.boxes[0].caption, kTitle);
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
}

TEST_F(RecorderTest, ARecordingFileDeletedMidwayIsNotMadeAnewAndTheLossIsReported) {
  for (bool keysAfterwards : {true, false}) {
    recorder.DiscardRecording();
    fe.boxes.clear();
    recorder.StartRecording();
    Type("ab");
    Press('E');
    std::filesystem::remove(recorder.RecordingFile());
    if (keysAfterwards) {
      Type("cd");
      Press('E');
      EXPECT_FALSE(std::filesystem::exists(recorder.RecordingFile()));
    }
    recorder.OnStop();
    ASSERT_EQ(fe.boxes.size(), 1u) << keysAfterwards;
    EXPECT_EQ(fe.boxes[0].text, kKeysLost);
  }
}

TEST_F(RecorderTest, AFailedCopyNamesTheTemporaryFileThatKeepsTheKeys) {
  Type("ab");
  Press('E');
  fe.saveAs = TestDir() + "no such folder/rec.hcs";
  recorder.OnStop();
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, "The recorded keystrokes could not be copied into " + *fe.saveAs +
                                  ".\nThey are kept in " + recorder.RecordingFile() + ".");
  EXPECT_EQ(Recorded(), "sendkey \"ab@E\"\r\nwait\r\n");
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
}

TEST_F(RecorderTest, TheEditorsUnsavedLinesKeepTheirNameWhenTheEditorSaysSo) {
  for (bool keeps : {false, true}) {
    recorder.DiscardRecording();
    recorder.StartRecording();
    runner::ScriptRecord& rec = *runner.pScriptRec();
    ASSERT_TRUE(rec.SetPath(TestDir() + "mine.hcs"));
    rec.fChanged = 1;
    fe.editorKeepsScript = keeps;
    Type("ab");
    recorder.OnStop();
    EXPECT_EQ(Saved(), "sendkey \"ab\"\r\n") << keeps;
    EXPECT_EQ(runner.ScriptPath(), keeps ? TestDir() + "mine.hcs" : *fe.saveAs) << keeps;
    EXPECT_EQ(rec.fChanged, keeps ? 1 : 0) << keeps;
    std::filesystem::remove(*fe.saveAs);
  }
  EXPECT_EQ(fe.editorQuestions, 2);
}

// The recording goes on without a file, with an empty name, and the stop still creates the script,
// empty.
TEST_F(RecorderTest, NoTemporaryFileLosesEveryLineAndSaysSo) {
  recorder.DiscardRecording();
  fe.tempDir = TestDir() + "missing/";
  recorder.StartRecording();
  EXPECT_EQ(recorder.RecordingFile(), "");
  Type("a");
  Press('E');
  recorder.OnStop();
  ASSERT_EQ(fe.boxes.size(), 1u);
  EXPECT_EQ(fe.boxes[0].text, kKeysLost);
  EXPECT_EQ(Saved(), "");
}

TEST_F(RecorderTest, ARunDuringARecordingAndARecordingStartedDuringARunBothKeepTheirKeys) {
  // A run from the editor's Execute! while recording: the run has the state
  // while it lasts, the recording afterwards.
  RunBlock({"setctr 5"});
  EXPECT_EQ(runner.ctr, 5);
  EXPECT_EQ(runner.nRunState, runner::RS_RECORDING);
  EXPECT_TRUE(recorder.Recording());

  // The emulator starts a recording while a script runs: the run goes on,
  // the keys are recorded, and the stop saves them.
  recorder.DiscardRecording();
  bool started = false;
  fe.onPump = [&] {
    if (started) return;
    started = true;
    ASSERT_TRUE(recorder.MayStart());
    recorder.StartRecording();
    EXPECT_EQ(runner.nRunState, runner::RS_RUNNING);
    Type("ab");
    Press('E');
  };
  RunBlock({"setctr 1", "setctr 2"});
  EXPECT_EQ(runner.ctr, 2);
  EXPECT_EQ(runner.nRunState, runner::RS_RECORDING);
  EXPECT_EQ(fe.title, "Recording...");
  recorder.OnStop();
  EXPECT_EQ(Saved(), "sendkey \"ab@E\"\r\nwait\r\n");
  EXPECT_EQ(runner.nRunState, runner::RS_IDLE);
  EXPECT_TRUE(fe.boxes.empty());
}

// "/r" sets the run state but does not start the recorder. Until a start, keys are dropped, and a
// stop has nothing to save, so no dialog opens.
TEST(RecorderStartup, RecordingOptionWaitsForAStartAndAStopBeforeItReturnsToIdle) {
  HeadlessFrontEnd fe;
  runner::Runner r(fe, RecordingHllapi::Entry());
  runner::Recorder recorder(r, fe);
  r.ApplyStartupOptions("/r");
  EXPECT_EQ(r.nRunState, runner::RS_RECORDING);
  EXPECT_TRUE(recorder.MayStart());
  recorder.OnKey('a', 0, 0);
  EXPECT_STREQ(recorder.PendingKeys(), "");
  recorder.OnStop();
  EXPECT_EQ(r.nRunState, runner::RS_IDLE);
  EXPECT_EQ(fe.saveDialogs, 0);
}

}  // namespace
