// New, Open, Save, Save As, Delete and closing, on real files.
#include "editor_fixture.h"

namespace editor {
namespace {

using Lines = std::vector<std::string>;

constexpr const char* kEditorTitle = "Korvane 3270 HLLAPI Command Editor";

class EditorFiles : public EditorFixture {
 protected:
  void SetUp() override {
    dir = TestDir();
    // A folder of its own, so that TempFilesLeft sees the temporary files alone and not the
    // scripts saved in dir. Paths are joined as plain strings, so both folders end in a slash.
    fe.tempDir = dir + "temp/";
    std::filesystem::create_directories(fe.tempDir);
  }
  // Makes name the current script of the record.
  void Name(const std::string& name) { Rec().SetPath(dir + name); }
  bool Exists(const std::string& name) { return std::filesystem::exists(dir + name); }
  // Relies on the folder made in SetUp: is_empty throws when the path does not exist.
  bool TempFilesLeft() { return !std::filesystem::is_empty(fe.tempDir); }

  std::string dir;
};

// The old file has ten lines and the new one three, so a save that overwrote without truncating
// would leave old lines at the end.
TEST_F(EditorFiles, SaveOverALongerFileLeavesExactlyTheNewLines) {
  WriteFile(dir + "ten.hcs", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n");
  Name("ten.hcs");
  SetLines({"connect \"A\"", "wait", "end"});
  Rec().fChanged = 1;
  EXPECT_EQ(ed.EdFileSave(false), 1);
  EXPECT_EQ(ReadFile(dir + "ten.hcs"), "connect \"A\"\r\nwait\r\nend\r\n");
  EXPECT_EQ(Rec().fChanged, 0);
  EXPECT_EQ(Rec().nFileLines, 3);
  EXPECT_EQ(fe.title, std::string(kEditorTitle) + " - ten.hcs");
  // A save writes a temporary file first and copies it over the script; after a good copy the
  // temporary file is gone.
  EXPECT_FALSE(TempFilesLeft());
  EXPECT_TRUE(fe.dialogs.empty());
}

// No extension is added to a typed name: "test" is written as it stands, and test.hcs must not
// appear.
TEST_F(EditorFiles, SaveAsUsesTheNameAsTypedAndRenamesTheScript) {
  SetLines({"wait"});
  fe.chosen.push_back(dir + "test");
  EXPECT_EQ(ed.EdFileSave(false), 1);  // no name yet: Save asks for one
  EXPECT_EQ(fe.dialogs, std::vector<FileDialogKind>{FileDialogKind::kSaveAs});
  EXPECT_EQ(ReadFile(dir + "test"), "wait\r\n");
  EXPECT_FALSE(Exists("test.hcs"));
  EXPECT_STREQ(Rec().szName, "test");
  EXPECT_EQ(fe.title, std::string(kEditorTitle) + " - test");
}

// No lines and one empty line give the same file, so an empty script does not come back empty: the
// load shows one numbered line.
TEST_F(EditorFiles, AnEmptyScriptIsSavedAsOneCrLfAndLoadsAsOneEmptyLine) {
  Name("empty.hcs");
  EXPECT_EQ(ed.EdFileSave(false), 1);
  EXPECT_EQ(ReadFile(dir + "empty.hcs"), "\r\n");
  EXPECT_EQ(ed.EdFileLoad(), 1);
  EXPECT_EQ(list.Entries(), Lines{"1   "});
}

TEST_F(EditorFiles, LinesOfTheLineLimitSurviveASaveAndALoad) {
  // 253 characters is the longest line the editor keeps; a paste cuts at the same length.
  std::string longest(253, 'x');
  longest[0] = 's';
  Name("long.hcs");
  SetLines({longest, "a\tb", "end"});
  ASSERT_EQ(ed.EdFileSave(false), 1);
  // Emptied first, so that the lines compared below can only have come from the file.
  list.Clear();
  ASSERT_EQ(ed.EdFileLoad(), 1);
  EXPECT_EQ(Texts(), (Lines{longest, "a\tb", "end"}));
  EXPECT_EQ(Rec().nFileLines, 3);
}

// The last "end" has no CR LF and is left out. The entry still shows the two blanks before "wait";
// they are missing from the text read back from it.
TEST_F(EditorFiles, LoadTakesCompleteLinesOnlyAndAMissingFileLeavesTheList) {
  WriteFile(dir + "t.hcs", "  wait\r\n\r\nend");
  Name("t.hcs");
  ASSERT_EQ(ed.EdFileLoad(), 1);
  EXPECT_EQ(list.Entries(), (Lines{"1     wait", "2   "}));
  EXPECT_EQ(Texts(), (Lines{"wait", ""}));  // leading blanks are not kept

  Name("missing.hcs");
  // The file is opened before the list is touched, so the two lines loaded earlier are still there
  // after the failure.
  EXPECT_EQ(ed.EdFileLoad(), 0);
  EXPECT_EQ(list.Count(), 2);
}

// A Save As that fails keeps the new name: a later Save must not write into
// the file the user meant to keep, and the lines still count as changed.
TEST_F(EditorFiles, AFailedSaveAsKeepsTheNewNameAndTheChanges) {
  struct {
    const char* name;
    std::string chosen;
    bool copyFails;
    const char* message;
  } cases[] = {
      {"the file cannot be created", dir + "no/such/folder/new.hcs", false,
       "new.hcs\nThis file could not be saved.\nThe lines are still in the editor."},
      {"the copy onto an existing file fails", dir + "new.hcs", true, "LZCopy failed (existing file)"},
  };
  WriteFile(dir + "new.hcs", "other\r\n");
  for (const auto& c : cases) {
    SetLines({"wait"});
    Name("old.hcs");
    Rec().fChanged = 0;
    fe.messages.clear();
    fe.copyFails = c.copyFails;
    fe.chosen.push_back(c.chosen);
    EXPECT_EQ(ed.EdFileSave(true), 0) << c.name;
    ASSERT_EQ(fe.messages.size(), 1u) << c.name;
    EXPECT_EQ(fe.messages[0].text, c.message) << c.name;
    EXPECT_EQ(Rec().fChanged, 1) << c.name;
    EXPECT_STREQ(Rec().szName, "new.hcs") << c.name;
    EXPECT_EQ(Rec().Path(), c.chosen) << c.name;
    EXPECT_EQ(fe.title, std::string(kEditorTitle) + " - new.hcs") << c.name;
    EXPECT_EQ(Texts(), Lines{"wait"}) << c.name;
  }
  EXPECT_FALSE(Exists("old.hcs"));
  EXPECT_EQ(ReadFile(dir + "new.hcs"), "other\r\n");
}

// The copy onto the script is the step that fails here, after the temporary file was written. The
// old contents stay, the changes still count as unsaved, and the temporary file is kept as a
// second copy of the new lines.
TEST_F(EditorFiles, AFailedCopyLeavesTheExistingFileAndTheChangesAlone) {
  WriteFile(dir + "keep.hcs", "old\r\n");
  Name("keep.hcs");
  SetLines({"new"});
  Rec().fChanged = 1;
  fe.copyFails = true;
  EXPECT_EQ(ed.EdFileSave(false), 0);
  ASSERT_EQ(fe.messages.size(), 1u);
  EXPECT_EQ(fe.messages[0].text, "LZCopy failed (existing file)");
  EXPECT_EQ(fe.messages[0].caption, "EdFileSave");
  EXPECT_EQ(fe.messages[0].buttons, Buttons::kOk);
  EXPECT_EQ(ReadFile(dir + "keep.hcs"), "old\r\n");
  EXPECT_EQ(Rec().fChanged, 1);
  EXPECT_TRUE(TempFilesLeft());  // the new lines are safe in the temporary file
}

// With no temporary folder the save stops at its first step, before it touches the existing
// script, and says so in one message.
TEST_F(EditorFiles, NoTemporaryFileMeansNoSaveAndNoDamage) {
  WriteFile(dir + "keep.hcs", "old\r\n");
  Name("keep.hcs");
  SetLines({"new"});
  fe.tempDir.clear();
  EXPECT_EQ(ed.EdFileSave(false), 0);
  EXPECT_EQ(ReadFile(dir + "keep.hcs"), "old\r\n");
  EXPECT_EQ(fe.messages.size(), 1u);
}

TEST_F(EditorFiles, QuerySaveNamesTheScriptAndAsksAgainForAnEmptyOne) {
  Name("a.hcs");
  // Yes to saving leads to the second question because the list has no lines. The No to that one
  // comes back as Cancel, not as No, so the caller stops instead of going on to discard the
  // script.
  fe.answers = {Answer::kYes, Answer::kNo};
  EXPECT_EQ(ed.EdQuerySave(), Answer::kCancel);
  ASSERT_EQ(fe.messages.size(), 2u);
  EXPECT_EQ(fe.messages[0].text, "a.hcs\nThis file has changed.\n\nSave current changes?");
  EXPECT_EQ(fe.messages[0].icon, Icon::kQuestion);
  EXPECT_EQ(fe.messages[0].buttons, Buttons::kYesNoCancel);
  EXPECT_EQ(fe.messages[1].text, "This File is empty.\nDo you still want to save it?");
  EXPECT_EQ(fe.messages[1].icon, Icon::kStop);
  EXPECT_EQ(fe.messages[1].buttons, Buttons::kYesNo);

  // A fresh record has no name, which the question shows as (Untitled). The list has a line this
  // time, so no second question follows.
  Rec() = runner::ScriptRecord{};
  SetLines({"wait"});
  fe.messages.clear();
  fe.answers = {Answer::kNo};
  EXPECT_EQ(ed.EdQuerySave(), Answer::kNo);
  EXPECT_EQ(fe.messages.at(0).text, "(Untitled)\nThis file has changed.\n\nSave current changes?");
}

TEST_F(EditorFiles, OpenWithNoThenCancelKeepsTheLinesButNotTheName) {
  Name("a.hcs");
  SetLines({"wait"});
  Rec().fChanged = 1;
  fe.answers = {Answer::kNo};
  fe.enabled[EditorCommand::kExecute] = true;
  ed.EdFileOpen();  // the file dialog is cancelled
  EXPECT_FALSE(fe.enabled[EditorCommand::kExecute]);  // greyed all the same
  EXPECT_EQ(Texts(), Lines{"wait"});
  EXPECT_STREQ(Rec().szName, "");
  EXPECT_EQ(Rec().fChanged, 0);
  ed.EdFileSave(false);  // so a later Save asks for a name
  EXPECT_EQ(fe.dialogs, (std::vector<FileDialogKind>{FileDialogKind::kOpen, FileDialogKind::kSaveAs}));
}

TEST_F(EditorFiles, OpenLoadsTheChosenFileAndNamesIt) {
  WriteFile(dir + "b.hcs", "wait\r\nend\r\n");
  SetLines({"x"}, {1});
  fe.chosen.push_back(dir + "b.hcs");
  ed.EdFileOpen();
  EXPECT_EQ(Texts(), (Lines{"wait", "end"}));
  EXPECT_STREQ(Rec().szName, "b.hcs");
  EXPECT_EQ(fe.title, std::string(kEditorTitle) + " - b.hcs");
  EXPECT_FALSE(fe.enabled[EditorCommand::kExecute]);
}

TEST_F(EditorFiles, NewCancelledAtTheQuestionKeepsEverything) {
  Name("a.hcs");
  SetLines({"wait"});
  Rec().fChanged = 1;
  fe.answers = {Answer::kCancel};
  fe.enabled[EditorCommand::kExecute] = true;
  ed.EdFileNew();
  EXPECT_EQ(Texts(), Lines{"wait"});
  EXPECT_STREQ(Rec().szName, "a.hcs");
  EXPECT_FALSE(fe.enabled[EditorCommand::kExecute]);  // greyed all the same

  fe.answers = {Answer::kNo};
  ed.EdFileNew();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_STREQ(Rec().szName, "");
  EXPECT_EQ(fe.title, std::string(kEditorTitle) + " - (Untitled)");
}

TEST_F(EditorFiles, DeleteOfTheOpenFileAsksFirst) {
  WriteFile(dir + "open.hcs", "wait\r\n");
  Name("open.hcs");
  SetLines({"wait"});

  // Each run of the command takes one chosen path and, if it asks, one answer, so both are queued
  // again for the second try.
  fe.chosen.push_back(dir + "open.hcs");
  fe.answers = {Answer::kNo};
  ed.EdFileDelete();
  EXPECT_TRUE(Exists("open.hcs"));
  EXPECT_EQ(Texts(), Lines{"wait"});
  EXPECT_EQ(fe.messages.at(0).text, "open.hcs\nThis file is currently open.\n\nDo you still want to delete it?");

  fe.chosen.push_back(dir + "open.hcs");
  fe.answers = {Answer::kYes};
  ed.EdFileDelete();
  EXPECT_FALSE(Exists("open.hcs"));
  // Deleting the open file also drops its lines and its name, so that no script is left pointing
  // at a file that is gone.
  EXPECT_EQ(list.Count(), 0);
  EXPECT_STREQ(Rec().szName, "");
  EXPECT_EQ(fe.title, std::string(kEditorTitle) + " - (Untitled)");
}

// The file chosen is not the one named in the record, so it is deleted without a question and the
// open script keeps its name.
TEST_F(EditorFiles, DeleteOfAnotherFileDoesNotAsk) {
  WriteFile(dir + "other.hcs", "wait\r\n");
  Name("open.hcs");
  fe.chosen.push_back(dir + "other.hcs");
  ed.EdFileDelete();
  EXPECT_FALSE(Exists("other.hcs"));
  EXPECT_TRUE(fe.messages.empty());
  EXPECT_STREQ(Rec().szName, "open.hcs");
}

// Three closes in turn: Cancel keeps the editor open and the record as it was, Yes saves the file
// and then clears the record, and No while a script runs closes but leaves the record alone.
TEST_F(EditorFiles, ClosingAsksAboutChangesAndClearsTheRecordUnlessAScriptRuns) {
  Name("c.hcs");
  SetLines({"wait"});
  Rec().fChanged = 1;
  fe.answers = {Answer::kCancel};
  EXPECT_FALSE(ed.QueryClose());
  EXPECT_STREQ(Rec().szName, "c.hcs");

  fe.answers = {Answer::kYes};
  EXPECT_TRUE(ed.QueryClose());
  EXPECT_EQ(ReadFile(dir + "c.hcs"), "wait\r\n");
  EXPECT_STREQ(Rec().szName, "");

  // The close before this cleared the record, so the name and the changed mark are set again.
  Name("c.hcs");
  Rec().fChanged = 1;
  runner.nRunState = runner::RS_RUNNING;
  fe.answers = {Answer::kNo};
  EXPECT_TRUE(ed.QueryClose());
  EXPECT_STREQ(Rec().szName, "c.hcs");  // the running script keeps its record
}

TEST_F(EditorFiles, ARecordingToBeSavedMeetsTheQuestionAboutUnsavedLinesFirst) {
  struct {
    const char* name;
    bool changed;
    std::deque<Answer> answers;
    bool copyFails;
    bool keeps;  // the editor keeps its name and changes
    const char* file;
  } cases[] = {
      {"nothing unsaved", false, {}, false, false, ""},
      {"Yes saves the lines", true, {Answer::kYes}, false, false, "wait\r\n"},
      {"No lets them go", true, {Answer::kNo}, false, false, ""},
      {"Cancel keeps them", true, {Answer::kCancel}, false, true, ""},
      {"a failed save keeps them", true, {Answer::kYes}, true, true, ""},
  };
  for (const auto& c : cases) {
    WriteFile(dir + "mine.hcs", "");
    Name("mine.hcs");
    SetLines({"wait"});
    Rec().fChanged = c.changed;
    fe.messages.clear();
    fe.answers = c.answers;
    fe.copyFails = c.copyFails;
    EXPECT_EQ(ed.KeepsItsScriptForRecording(), c.keeps) << c.name;
    EXPECT_EQ(ReadFile(dir + "mine.hcs"), c.file) << c.name;
    EXPECT_EQ(fe.messages.empty(), !c.changed) << c.name;
    EXPECT_STREQ(Rec().szName, "mine.hcs") << c.name;
  }
}

TEST_F(EditorFiles, InitialisationLoadsTheRunnersScript) {
  WriteFile(dir + "run.hcs", "end\r\n");
  Name("run.hcs");
  // The label counter takes the low 16 bits of the value passed: 0x12345678 gives 0x5678. The
  // script already named in the record is loaded by the same call.
  ed.Initialise(0x12345678);
  EXPECT_EQ(Texts(), Lines{"end"});
  EXPECT_EQ(ed.labelCounter, 0x5678);
  EXPECT_EQ(fe.title, std::string(kEditorTitle) + " - run.hcs");
}

}  // namespace
}  // namespace editor
