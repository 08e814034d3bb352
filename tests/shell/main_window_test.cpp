/*
 * Drives the main window through the commands, notifications and messages it would receive, then
 * compares the program state, the saved settings and the controls. Answers and dialog fillers are
 * queued before a command, because the box or dialog opens and closes within it. Work that the
 * window posts to itself runs only at Pump(), so some tests look at the state both before and
 * after it. The double-click tests share a prepared class file and compare a text snapshot of the
 * lists.
 */
#include "shell/main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings.h"
#include "database/view_state.h"
#include "resources/templates.h"
#include "shell/command_table.h"
#include "shell/focus_cycle.h"
#include "shell/main_window_fixture.h"
#include "shell/startup.h"
#include "win/window_engine.h"

namespace tw {
namespace {

class MainWindowProcTest : public testing::MainWindowTest {
 protected:
  // Fills in dialog "N" with these directories and presses OK (or Cancel).
  void AnswerDirectories(std::string vorendale, std::string quillfen, int button = win::IDOK) {
    // The strings are captured by copy because the filler runs when the dialog opens, long after
    // this function and its parameters are gone. Sending the button comes last, as it closes the
    // dialog whose fields were just set.
    desktop_.dialog_fillers.push_back([=](win::Hwnd dialog) {
      win::GetControl(dialog, kVorendaleDirField)->SetText(vorendale);
      win::GetControl(dialog, kQuillfenDirField)->SetText(quillfen);
      win::SendCommand(dialog, button);
    });
  }
};

// Forward goes student disk, data file, exercises, students and round again; backward is the
// reverse. From anything outside this ring the next stop is the same as from the data-file box:
// exercises forward, student disk backward.
TEST(FocusCycle, GoesRoundTheBoxesAndListsOnly) {
  struct Case {
    int from;
    int forward;
    int backward;
  } cases[] = {
      {kStudentDiskBox, kDataFileBox, kStudentsList},
      {kDataFileBox, kExercisesList, kStudentDiskBox},
      {kExercisesList, kStudentsList, kDataFileBox},
      {kStudentsList, kStudentDiskBox, kExercisesList},
      {kRecordCommand, kExercisesList, kStudentDiskBox},  // the Record button
      {0, kExercisesList, kStudentDiskBox},    // nothing focused
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextFocus(c.from, true), c.forward) << c.from;
    EXPECT_EQ(NextFocus(c.from, false), c.backward) << c.from;
  }
}

TEST_F(MainWindowProcTest, CreationFocusesTheStudentDiskBoxAndStartsThePollingTimer) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(win::GetWindow(main_)->focus, kStudentDiskBox);
  EXPECT_TRUE(win::TimerExists(main_, kAutorecordTimer));
  EXPECT_TRUE(win::GetWindow(main_)->visible);
  EXPECT_TRUE(win::GetWindow(main_)->accepts_drops);
  EXPECT_EQ(win::SendMessage(main_, State().autoplay_message), 1);
  // The number is given to the program at run time, so the test also makes sure that the message
  // just sent was not simply message 0.
  EXPECT_NE(State().autoplay_message, 0u);
}

TEST_F(MainWindowProcTest, TabAndShiftTabMoveTheFocus) {
  ASSERT_TRUE(Start());
  // The Record button lies outside the ring, so the first Tab enters it at the exercises and
  // Shift+Tab at the student disk box.
  win::SetFocus(main_, kRecordCommand);
  Command(kFocusForwardCommand, win::kAcceleratorNotify);
  EXPECT_EQ(win::GetWindow(main_)->focus, kExercisesList);
  Command(kFocusForwardCommand, win::kAcceleratorNotify);
  EXPECT_EQ(win::GetWindow(main_)->focus, kStudentsList);
  win::SetFocus(main_, kRecordCommand);
  Command(kFocusBackCommand, win::kAcceleratorNotify);
  EXPECT_EQ(win::GetWindow(main_)->focus, kStudentDiskBox);
  // One more step back from the first stop wraps round to the last, the students list.
  Command(kFocusBackCommand, win::kAcceleratorNotify);
  EXPECT_EQ(win::GetWindow(main_)->focus, kStudentsList);
}

// A switch saves the name under the key of the mode being left ("Data file" or "QF Data file")
// before it reads the key of the new one. The name in the box is put into its settled lower-case
// form only by the view that the switch posts.
TEST_F(MainWindowProcTest, ModeSwitchesSaveTheNameInUseAndReadTheOther) {
  WriteSettings("Quillfen=0\r\nData file=hist\r\n");
  ASSERT_TRUE(Start());
  Command(kQuillfenModeCommand);
  EXPECT_EQ(State().mode, Mode::kQuillfen);
  // The "?" is what a missing key reads as, so it can't be mistaken for a key that was saved
  // empty.
  EXPECT_EQ(ReadSetting("Data file", "?"), "hist");
  // Never saved for Quillfen: the switch's default, not the first run's.
  EXPECT_EQ(Box(kDataFileBox).text(), "Scores");
  EXPECT_EQ(Caption(), "Quillfen Score Processor");
  Pump();  // the data-file view posted by the switch
  EXPECT_EQ(Box(kDataFileBox).text(), "scores");
  Command(kVorendaleModeCommand);
  Pump();
  EXPECT_EQ(State().mode, Mode::kVorendale);
  // Here "scores" is saved in lower case because the posted view had already settled it before the
  // switch back.
  EXPECT_EQ(ReadSetting("QF Data file", "?"), "scores");
  EXPECT_EQ(Box(kDataFileBox).text(), "hist");
  EXPECT_EQ(Caption(), "Vorendale Score Processor");
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(MainWindowProcTest, SwitchingToVorendaleForTheFirstTimeGivesData) {
  ASSERT_TRUE(Start());  // first run: Quillfen on "Data"
  Command(kVorendaleModeCommand);
  EXPECT_EQ(ReadSetting("QF Data file", "?"), "data");
  // There is no Pump() before this line, so the box still shows the default as the switch put it
  // there, with its capital.
  EXPECT_EQ(Box(kDataFileBox).text(), "Data");
}

TEST_F(MainWindowProcTest, ChoosingTheCurrentModeSavesAndReadsBackTheName) {
  WriteSettings("Quillfen=0\r\nData file=hist\r\n");
  ASSERT_TRUE(Start());
  Type(kDataFileBox, "geometry");
  // Viewing the data file settles the typed name first. Choosing the mode already in use then
  // saves "geometry" and reads the same name back, where "hist" would mean that the old setting
  // had won.
  Command(kDataFileRadio);
  Command(kVorendaleModeCommand);
  EXPECT_EQ(ReadSetting("Data file", "?"), "geometry");
  EXPECT_EQ(Box(kDataFileBox).text(), "geometry");
  EXPECT_EQ(State().mode, Mode::kVorendale);
}

// Without a directory for the current mode, turning an option on shows a message and then the
// directories dialog, and goes on only if the dialog supplied one. A directory of the other mode
// doesn't help: C:\\VD is set throughout the first attempt, and Noisy stays off.
TEST_F(MainWindowProcTest, AnOptionTurnsOnOnlyWithAnUpdateDirectoryOfTheMode) {
  WriteSettings("Update directory=C:\\VD\r\n");  // only Vorendale's: Quillfen mode has none
  ASSERT_TRUE(Start());
  desktop_.answers.push_back(win::IDOK);
  AnswerDirectories("C:\\VD", "");  // still no Quillfen directory
  Command(kNoisyCommand);
  EXPECT_FALSE(State().noisy);
  EXPECT_EQ(ReadSetting("Noisy", "?"), "0");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text,
            "To copy or update files to student disks, you first have to specify the directory "
            "with the Quillfen files that you want to copy or update to the disks.");
  EXPECT_EQ(desktop_.boxes[0].caption, "Quillfen Score Processor");
  EXPECT_EQ(desktop_.boxes[0].flags, win::MB_OK | win::MB_ICONEXCLAMATION);
  ASSERT_EQ(desktop_.dialogs.size(), 1u);
  EXPECT_EQ(desktop_.dialogs[0].name, std::string("N"));

  desktop_.answers.push_back(win::IDOK);
  AnswerDirectories("C:\\VD", "C:\\QF");
  Command(kNoisyCommand);
  EXPECT_TRUE(State().noisy);
  EXPECT_EQ(ReadSetting("Noisy", "?"), "1");

  Command(kNoisyCommand);  // off needs no directory
  EXPECT_FALSE(State().noisy);
  EXPECT_EQ(ReadSetting("Noisy", "?"), "0");
  // Boxes and dialogs are counted from the start of the test. Two of each belong to the two
  // attempts to turn the option on, so turning it off opened nothing.
  EXPECT_EQ(desktop_.boxes.size(), 2u);
  EXPECT_EQ(desktop_.dialogs.size(), 2u);
}

TEST_F(MainWindowProcTest, EachOptionCommandTogglesItsOwnKey) {
  // The mode and the directory must belong together here; otherwise each command would stop to ask
  // for a directory.
  WriteSettings("Update directory=C:\\VD\r\nQuillfen=0\r\n");
  ASSERT_TRUE(Start());
  struct Case {
    int command;
    const char* key;
    // A pointer to member lets one loop check a different field of the state for each command.
    bool ProgramState::*flag;
  } cases[] = {
      {kUpdateOnCommand, "Update ON", &ProgramState::update_on},
      {kNoisyCommand, "Noisy", &ProgramState::noisy},
      {kComcomCommand, "Comcom", &ProgramState::comcom},
      {kErazeCommand, "Eraze", &ProgramState::eraze},
      {kMtCommand, "Mt", &ProgramState::mt},
  };
  for (const Case& c : cases) {
    Command(c.command);
    EXPECT_TRUE(State().*c.flag) << c.key;
    EXPECT_EQ(ReadSetting(c.key, "?"), "1") << c.key;
  }
  EXPECT_TRUE(desktop_.boxes.empty());
}

// The level and the percentage are separate settings, saved under "Expected" and "VExpected". 100
// percent has a command of its own beside the computed items, and choosing an expectation must not
// tick the autorecord box.
TEST_F(MainWindowProcTest, ExpectedLevelAndPercentItems) {
  ASSERT_TRUE(Start());
  Command(ExpectedLevelItem(3));
  EXPECT_EQ(State().expected_level, 3);
  EXPECT_EQ(ReadSetting("Expected", "?"), "3");
  Command(ExpectedPercentItem(70));
  EXPECT_EQ(State().expected_percent, 70);
  Command(kExpectedPercent100Command);
  EXPECT_EQ(State().expected_percent, 100);
  EXPECT_EQ(ReadSetting("VExpected", "?"), "100");
  EXPECT_FALSE(win::GetControl(main_, kAutorecordCheck)->checked());
}

TEST_F(MainWindowProcTest, TheDirectoriesDialogWritesBothKeysHoweverItCloses) {
  WriteSettings("Update directory=C:\\VD\r\nQF Update directory=C:\\QF\r\n");
  ASSERT_TRUE(Start());
  // Cancel drops both fields: neither C:\\ELSEWHERE nor the emptied Quillfen field reaches the
  // state, and the saved key still holds the old directory.
  AnswerDirectories("C:\\ELSEWHERE", "", win::IDCANCEL);
  Command(kUpdateDirectoriesCommand);
  EXPECT_EQ(State().vorendale_update_dir, "C:\\VD");
  EXPECT_EQ(State().quillfen_update_dir, "C:\\QF");
  EXPECT_EQ(ReadSetting("Update directory", "?"), "C:\\VD");

  // "C:\\" is 3 characters and the D's are 237, so the text is one longer than the 239 that are
  // kept. The state and the saved key must be cut at the same place.
  const std::string long_dir = "C:\\" + std::string(237, 'D');  // 240 characters
  AnswerDirectories(long_dir, "");
  Command(kUpdateDirectoriesCommand);
  EXPECT_EQ(State().vorendale_update_dir, long_dir.substr(0, 239));
  EXPECT_EQ(ReadSetting("Update directory", "?"), long_dir.substr(0, 239));
  // An empty field confirmed with OK is stored as an empty value, replacing C:\\QF.
  EXPECT_EQ(ReadSetting("QF Update directory", "?"), "");
}

TEST_F(MainWindowProcTest, AnEmptiedDirectoryKeepsItsOptionsOffUntilTheDialogGivesOneAgain) {
  WriteSettings("Quillfen=0\r\nUpdate directory=C:\\VD\r\nQF Update directory=C:\\QF\r\n");
  ASSERT_TRUE(Start());
  AnswerDirectories("", "C:\\QF");
  Command(kUpdateDirectoriesCommand);
  // OK with an empty field really clears the directory, although the mode in use depends on it.
  EXPECT_EQ(State().vorendale_update_dir, "");
  EXPECT_EQ(ReadSetting("Update directory", "?"), "");

  // Switching an option on now asks again, and the dialog left as it is keeps it off.
  desktop_.answers.push_back(win::IDOK);
  AnswerDirectories("", "C:\\QF");
  Command(kUpdateOnCommand);
  EXPECT_FALSE(State().update_on);
  EXPECT_EQ(ReadSetting("Update ON", "?"), "0");
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  // The message names the files of the current mode, here Vorendale.
  EXPECT_NE(desktop_.boxes[0].text.find("with the Vorendale files"), std::string::npos);
  // Dialogs add up over the test: one from the menu command, one from the failed attempt, and a
  // third from the attempt below that succeeds.
  EXPECT_EQ(desktop_.dialogs.size(), 2u);

  // Only a directory given in the dialog lets it go on.
  desktop_.answers.push_back(win::IDOK);
  AnswerDirectories("C:\\VD2", "C:\\QF");
  Command(kUpdateOnCommand);
  EXPECT_TRUE(State().update_on);
  EXPECT_EQ(ReadSetting("Update ON", "?"), "1");
  EXPECT_EQ(ReadSetting("Update directory", "?"), "C:\\VD2");
  EXPECT_EQ(desktop_.dialogs.size(), 3u);
}

TEST_F(MainWindowProcTest, TheDirectoriesDialogShowsTheDirectoriesAndClosesFromItsMenu) {
  WriteSettings("Update directory=C:\\VD\r\nQF Update directory=C:\\QF\r\n");
  ASSERT_TRUE(Start());
  // These checks run inside the command below, while the dialog is open, since its controls can be
  // reached only then.
  desktop_.dialog_fillers.push_back([](win::Hwnd dialog) {
    EXPECT_EQ(win::GetControl(dialog, kVorendaleDirField)->text(), "C:\\VD");
    EXPECT_EQ(win::GetControl(dialog, kQuillfenDirField)->text(), "C:\\QF");
    EXPECT_EQ(win::GetControl(dialog, kVorendaleDirField)->text_limit(), 240u);
    EXPECT_EQ(win::GetWindow(dialog)->focus, kVorendaleDirField);
    win::GetControl(dialog, kVorendaleDirField)->SetText("C:\\CHANGED");
    // Closing from the system menu acts like Cancel, so C:\\CHANGED must not reach the state.
    win::SendMessage(dialog, win::WM_SYSCOMMAND, win::SC_CLOSE);
  });
  Command(kUpdateDirectoriesCommand);
  EXPECT_EQ(State().vorendale_update_dir, "C:\\VD");
}

TEST_F(MainWindowProcTest, TheEndOfTheWindowWritesTheBoxesAndEndsTheLoop) {
  WriteSettings("Quillfen=0\r\nWIN-VD=7\r\n");
  ASSERT_TRUE(Start());
  Type(kStudentDiskBox, " C:\\CLASS\\ ");
  Type(kDataFileBox, "hist");
  // Two selected exercises make the saved "All" 0; the next test, with none selected, expects 1.
  Views().selected_count = 2;
  Command(kExitCommand);
  // The main window is gone from here on, so only the settings and the results of the loop can be
  // checked, not the controls.
  EXPECT_EQ(win::MainWindow(), 0);
  EXPECT_TRUE(win::QuitPosted());
  EXPECT_EQ(win::QuitCode(), 0);
  EXPECT_EQ(desktop_.help_closed, 1);
  EXPECT_EQ(ReadSetting("Student disk", "?"), "C:\\CLASS");
  EXPECT_EQ(ReadSetting("Data file", "?"), "hist");
  EXPECT_EQ(ReadSetting("Quillfen", "?"), "0");
  EXPECT_EQ(ReadSetting("WIN-VD", "?"), "7");
  EXPECT_EQ(ReadSetting("All", "?"), "0");
}

TEST_F(MainWindowProcTest, AnEmptyDataFileBoxAtTheEndKeepsTheSettledName) {
  WriteSettings("Quillfen=0\r\nData file=hist\r\n");
  ASSERT_TRUE(Start());
  // An empty box is no name to save, so the last settled one, "hist", is written instead of wiping
  // the setting.
  Type(kDataFileBox, "");
  win::SendMessage(main_, win::WM_CLOSE);
  EXPECT_EQ(ReadSetting("Data file", "?"), "hist");
  EXPECT_EQ(ReadSetting("All", "?"), "1");
}

TEST_F(MainWindowProcTest, TheDataFileBoxViewsTheDataFileWhenLeftAfterEditing) {
  WriteSettings("Quillfen=0\r\n");
  ASSERT_TRUE(Start());
  // The box needs the focus first, or moving it to the list later would not make the box lose it.
  win::SetFocus(main_, kDataFileBox);
  Type(kDataFileBox, "Hist.sco");
  // Setting the text from the test is not typing, so the notification that marks the box as edited
  // is sent by hand.
  Command(kDataFileBox, win::CBN_EDITUPDATE);
  win::SetFocus(main_, kStudentsList);  // the box tells its parent it lost the focus
  // The mark is cleared as soon as the box is left, while the view it asked for still waits in the
  // queue for Pump().
  EXPECT_FALSE(State().data_file_edited);
  Pump();
  EXPECT_EQ(Box(kDataFileBox).text(), "hist");
  EXPECT_EQ(win::GetControl(main_, kDataFileViewingLabel)->text(), "<- viewing");
}

TEST_F(MainWindowProcTest, TheViewRadioButtonsShowWhatIsViewed) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(Box(kDataFileRadio).checked());
  EXPECT_EQ(Box(kDataFileViewingLabel).text(), "<- viewing");
  EXPECT_EQ(Box(kStudentDiskViewingLabel).text(), "");
  // The lists are rebuilt from the default disk A:, which is not there.
  desktop_.answers.push_back(win::IDOK);
  Command(kStudentDiskRadio, win::kAcceleratorNotify);
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"I can't read the files!"});
  // The view switches to the student disk even though its files could not be read, and the radio
  // buttons and labels follow it.
  EXPECT_EQ(State().view_source, ViewSource::kStudentDisk);
  EXPECT_TRUE(Box(kStudentDiskRadio).checked());
  EXPECT_FALSE(Box(kDataFileRadio).checked());
  EXPECT_EQ(Box(kStudentDiskViewingLabel).text(), "<- viewing");
  EXPECT_EQ(Box(kDataFileViewingLabel).text(), "");
}

// What a rebuild of the lists or a student view would change: the captions, the entries and
// their selection marks.
std::string ListsState(win::Hwnd main) {
  // Builds one string from the window caption, the two list captions and the entries, with "|"
  // between the parts. A selected entry starts with "*" and others with a blank, such as "*Ex 1;
  // Ex 2;", so any change shows up in a single comparison.
  std::string out = win::GetWindow(main)->caption;
  for (int id : {kStudentsCaption, kExercisesCaption}) out += "|" + win::GetControl(main, id)->text();
  for (int id : {kStudentsList, kExercisesList}) {
    const win::Control* list = win::GetControl(main, id);
    out += "|";
    for (int i = 0; i < list->Count(); ++i)
      out += (list->IsSelected(i) ? "*" : " ") + list->GetItemText(i) + ";";
  }
  return out;
}

// Starts each test with three exercises and two students from class.sco, and with marker texts in
// both captions.
class ListDoubleClickTest : public MainWindowProcTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because the settings and the class file are written into the
    // home it prepares.
    MainWindowProcTest::SetUp();
    WriteSettings("Quillfen=0\r\nData file=class\r\n");
    WriteHome("class.sco",
              "[Misc]\r\nNumber of sets=3\r\n[Sets]\r\nEx 1=1\r\nEx 2=2\r\nEx 3=3\r\n"
              "[Names]\r\nLee, Cy=ddd\r\nAmes, Bo=\r\n");
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // window and on both lists being filled.
    ASSERT_TRUE(Start());
    ASSERT_EQ(Box(kExercisesList).Count(), 3);
    ASSERT_EQ(Box(kStudentsList).Count(), 2);
    // Markers that a rebuild of the lists would overwrite.
    SetItemText(kStudentsCaption, "students marker");
    SetItemText(kExercisesCaption, "exercises marker");
  }
};

TEST_F(ListDoubleClickTest, OnTheExercisesItRemovesEveryHighlightAndRebuildsNothing) {
  win::Control& exercises = Box(kExercisesList);
  exercises.SetSel(true, 0);
  exercises.SetSel(true, 2);
  // The expected text is the snapshot with only the two "*" marks turned into blanks. Everything
  // else, the caption markers included, must stay the same, which rules out a rebuild.
  std::string expected = ListsState(main_);
  for (const char* highlighted : {"*Ex 1;", "*Ex 3;"})
    expected.replace(expected.find(highlighted), 1, " ");
  Command(kExercisesList, win::LBN_DBLCLK);
  EXPECT_EQ(exercises.GetSelCount(), 0);
  EXPECT_EQ(ListsState(main_), expected);
  EXPECT_EQ(Views().selected_count, 0);
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(ListDoubleClickTest, OnTheStudentsItChangesNothing) {
  win::Control& students = Box(kStudentsList);
  // The student is looked up by name, with -1 starting the search at the top, so the test doesn't
  // depend on the order of the list.
  students.SetCurSel(students.FindStringExact(-1, "Lee, Cy"));
  Command(kStudentsList, win::LBN_SELCHANGE);  // the click before the double click
  Box(kExercisesList).SetSel(true, 0);
  // The click has already changed the view and may have rewritten the captions, so the markers are
  // set again before the snapshot.
  SetItemText(kStudentsCaption, "students marker");
  SetItemText(kExercisesCaption, "exercises marker");
  const std::string before = ListsState(main_);
  // These two checks make the comparison meaningful: a one-student view is active and the
  // exercises list has entries that could be lost.
  ASSERT_TRUE(Box(kOneStudentRadio).checked());
  ASSERT_GT(Box(kExercisesList).Count(), 0);
  EXPECT_EQ(win::SendMessage(main_, win::WM_COMMAND, win::MakeCommand(kStudentsList, win::LBN_DBLCLK)), 0);
  EXPECT_EQ(ListsState(main_), before);
  EXPECT_TRUE(Box(kOneStudentRadio).checked());
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(MainWindowProcTest, OneStudentWithoutAStudentOnlyInforms) {
  ASSERT_TRUE(Start());
  desktop_.answers.push_back(win::IDOK);
  Command(kOneStudentRadio);
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{
                                "To view scores from just ONE student, click the name of the student."});
  // The button must not stay checked, because the view did not change.
  EXPECT_FALSE(Box(kOneStudentRadio).checked());
}

TEST_F(MainWindowProcTest, AboutHasTwoParagraphs) {
  const std::string about = AboutText();
  EXPECT_LE(about.size(), 255u);
  const auto gap = about.find("\n\r\n\r");
  ASSERT_NE(gap, std::string::npos);
  // Searching from one character past the first gap also finds a second one that overlaps it, so a
  // longer run of line breaks fails too.
  EXPECT_EQ(about.find("\n\r\n\r", gap + 1), std::string::npos);
  EXPECT_NE(about.substr(0, gap).find("Vorendale or Quillfen"), std::string::npos);
  // The same version and date as --version prints.
  EXPECT_NE(about.substr(0, gap).find("version " TALLWICK_VERSION " of " TALLWICK_VERSION_DATE "."),
            std::string::npos);
  // The pieces are joined at compile time, which needs both macros to be string literals.
  EXPECT_EQ(VersionText(), "tallwick " TALLWICK_VERSION " of " TALLWICK_VERSION_DATE "\n");
}

}  // namespace
}  // namespace tw
