/*
 * Checks how a data-file name typed, dropped, browsed for or kept in the settings is settled into
 * the program state, the mode and the data-file box. The first test calls the name parser directly
 * without a window; the others start the program and work through the boxes, commands and messages
 * of the main window. Home files and settings are written before Start(), because start-up reads
 * them and fills the lists. Answers to message boxes and file dialogs are queued before the call
 * that opens them, since that call returns only after they are closed.
 */
#include "shell/data_file_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "database/view_state.h"
#include "shell/main_window_fixture.h"

namespace tw {
namespace {

using testing::kTypeAFilename;
using testing::MainWindowTest;

class DataFileBoxTest : public MainWindowTest {};

// No Start() is needed here, as TakeDataFileName works on the program and view state alone. An
// accepted path is stored whole in upper case, so "c:\\classes\\hist.qfo" becomes
// "C:\\CLASSES\\HIST.QFO" and its extension picks Quillfen. A refused path leaves name and mode as
// they were, yet still resets the exercise view.
TEST_F(DataFileBoxTest, TakeDataFileNameKeepsTheExtensionAndFollowsItsMode) {
  struct Case {
    const char* path;
    bool named;
    Mode mode;
    const char* name;
  } cases[] = {
      {"C:\\CLASSES\\HIST.SCO", true, Mode::kVorendale, "C:\\CLASSES\\HIST.SCO"},
      {"c:\\classes\\hist.qfo", true, Mode::kQuillfen, "C:\\CLASSES\\HIST.QFO"},
      {"OLD.TH", true, Mode::kQuillfen, "OLD.TH"},
      {"notes.txt", false, Mode::kVorendale, "before"},
      {"A.SCO.SCO", false, Mode::kVorendale, "before"},
      {"SCO", false, Mode::kVorendale, "before"},
  };
  for (const Case& c : cases) {
    // Every row starts from the same seeded values, so a result left by the row before can't pass
    // for this one's. The name "before" shows that a refused path was not stored.
    State().mode = Mode::kVorendale;
    State().data_file_name = "before";
    Views().selected_count = 4;
    EXPECT_EQ(TakeDataFileName(c.path), c.named) << c.path;
    EXPECT_EQ(State().mode, c.mode) << c.path;
    EXPECT_EQ(State().data_file_name, c.name) << c.path;
    EXPECT_EQ(Views().selected_count, 0) << "the exercise view is reset: " << c.path;
  }
}

// Settling strips a known extension, switches the mode to match it and writes the name back in
// lower case: "Class1.sco" started in Quillfen mode ends as "class1" in Vorendale mode. A refused
// name may be lower-cased too, as "A.SCO.SCO" shows, but it keeps its extensions and the mode.
// Blanks around a usable name stay in the box.
TEST_F(DataFileBoxTest, CheckBoxesSettlesTheNameOrSaysWhatIsWrong) {
  struct Case {
    const char* disk;
    const char* data;
    bool ok;
    const char* message;  // "" for none
    Mode mode;            // after the check, started in Quillfen mode
    const char* box;      // the data-file box afterwards
  } cases[] = {
      {"A:\\", "class1", true, "", Mode::kQuillfen, "class1"},
      {"A:\\", "Class1.sco", true, "", Mode::kVorendale, "class1"},
      {"A:\\", "HIST.QFO", true, "", Mode::kQuillfen, "hist"},
      {"A:\\", "  class1  ", true, "", Mode::kQuillfen, "  class1  "},
      {"A:\\", "class1.txt", false, kTypeAFilename, Mode::kQuillfen, "class1.txt"},
      {"A:\\", "", false, kTypeAFilename, Mode::kQuillfen, ""},
      {"A:\\", "    ", false, kTypeAFilename, Mode::kQuillfen, "    "},
      {"A:\\", "A.SCO.SCO", false, kTypeAFilename, Mode::kQuillfen, "a.sco.sco"},
      // A folder passes: the length is not tested.
      {"A:\\", "C:\\CLASSES\\HISTORY1", true, "", Mode::kQuillfen, "c:\\classes\\history1"},
      {" \\ ", "class1", false, "Type a path in the student disk box, like \"A:\\\"!",
       Mode::kQuillfen, "class1"},
  };
  ASSERT_TRUE(Start());
  for (const Case& c : cases) {
    State().mode = Mode::kQuillfen;
    Type(kStudentDiskBox, c.disk);
    Type(kDataFileBox, c.data);
    // An answer is queued only for rows that expect a message, one for each box.
    if (*c.message) desktop_.answers.push_back(win::IDOK);
    EXPECT_EQ(CheckBoxes(), c.ok) << c.data;
    const std::vector<std::string> expected =
        *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{};
    // TakeBoxTexts also empties the list of boxes, so each row is compared with its own messages
    // only.
    EXPECT_EQ(TakeBoxTexts(), expected) << c.data;
    EXPECT_EQ(State().mode, c.mode) << c.data;
    EXPECT_EQ(Box(kDataFileBox).text(), c.box) << c.data;
  }
}

// Cancel must count as No: neither answer may accept the name or write OLD.QFO. Yes writes the new
// file and leaves its name, without extension, in the box.
TEST_F(DataFileBoxTest, OnlyYesConvertsAnOldFile) {
  WriteHome("OLD.TH", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nann\r\n12\r\n");
  ASSERT_TRUE(Start());
  for (int answer : {win::IDNO, win::IDCANCEL}) {
    Type(kDataFileBox, "old.th");
    desktop_.answers.push_back(answer);
    EXPECT_FALSE(CheckBoxes()) << answer;
    EXPECT_EQ(ReadHome("OLD.QFO"), "") << answer;
  }
  Type(kDataFileBox, "old.th");
  desktop_.answers.push_back(win::IDYES);
  EXPECT_TRUE(CheckBoxes());
  EXPECT_EQ(Box(kDataFileBox).text(), "old");
  EXPECT_NE(ReadHome("OLD.QFO"), "");
}

TEST_F(DataFileBoxTest, AnOldFileIsNotOfferedAgainWhileItsQuestionIsOpen) {
  WriteHome("OLD.TH", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nann\r\n12\r\n");
  ASSERT_TRUE(Start());
  // Leaving the edited box posts a view of the data file; the click on the radio button sends one.
  // The posted one runs while the question of the sent one is open.
  Type(kDataFileBox, "old.th");
  // The posted command has to be in the queue before the other one is sent; it then runs when the
  // open question pumps messages, which is the nested call under test.
  win::PostCommand(main_, kDataFileRadio);
  // A single Yes is queued for two requests to view the file, because only one of them may ask.
  desktop_.answers.push_back(win::IDYES);
  Command(kDataFileRadio);
  Pump();
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a test for the
  // beginning of the text.
  EXPECT_EQ(desktop_.boxes[0].text.rfind("File OLD.TH uses an old format", 0), 0u);
  EXPECT_NE(ReadHome("OLD.QFO"), "");
  EXPECT_EQ(ReadHome("OLD001.QFO"), "") << "converted twice";
  EXPECT_EQ(Box(kDataFileBox).text(), "old");

  // Once the question is answered, the same file is offered again.
  Type(kDataFileBox, "old.th");
  desktop_.answers.push_back(win::IDNO);
  EXPECT_FALSE(CheckBoxes());
  // The first question was not cleared from the list, so 2 means exactly one new box.
  EXPECT_EQ(desktop_.boxes.size(), 2u);
}

TEST_F(DataFileBoxTest, AConversionThatCannotBeWrittenDoesNotSwitchToItsFile) {
  WriteHome("OLD.TH", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\nann\r\n12\r\n");
  // Writing a file inside OLD.QFO makes a folder of that name, which keeps the conversion from
  // creating its output file.
  WriteHome("OLD.QFO/inside", "");
  // Starting in Vorendale mode makes a wrong switch visible, since a converted .QFO file would
  // bring Quillfen mode.
  WriteSettings("Quillfen=0\r\n");
  ASSERT_TRUE(Start());
  ASSERT_EQ(State().mode, Mode::kVorendale);
  // Drops boxes from start-up, so the three counted below all come from CheckBoxes.
  TakeBoxTexts();
  Type(kDataFileBox, "old.th");
  // The answers go in the order of the boxes: Yes to converting, OK to the failed write, OK to the
  // request for a filename.
  desktop_.answers.insert(desktop_.answers.end(), {win::IDYES, win::IDOK, win::IDOK});
  EXPECT_FALSE(CheckBoxes());
  const std::vector<std::string> boxes = TakeBoxTexts();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1], "I couldn't write the file C:\\OLD.QFO, so I didn't convert OLD.TH.");
  EXPECT_EQ(boxes[2], kTypeAFilename);
  EXPECT_EQ(State().mode, Mode::kVorendale);
  EXPECT_EQ(Box(kDataFileBox).text(), "old.th");
  EXPECT_EQ(Caption(), "Vorendale Score Processor");
}

TEST_F(DataFileBoxTest, ANameWithTheOtherModesExtensionSwitchesTheCaption) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(State().mode, Mode::kQuillfen);
  Type(kDataFileBox, "Class1.sco");
  Command(kDataFileRadio);
  EXPECT_EQ(State().mode, Mode::kVorendale);
  EXPECT_EQ(Caption(), "Vorendale Score Processor");
  EXPECT_EQ(State().data_file_name, "class1");
  EXPECT_EQ(Box(kDataFileBox).text(), "class1");
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(DataFileBoxTest, TheTypeAFilenameMessageGivesTheDataFileBoxTheFocus) {
  ASSERT_TRUE(Start());
  // Moves the focus away from the data-file box first, so that finding it there afterwards proves
  // the message moved it.
  win::SetFocus(main_, kStudentsList);
  Type(kDataFileBox, "class1.txt");
  desktop_.answers.push_back(win::IDOK);
  EXPECT_FALSE(CheckBoxes());
  EXPECT_EQ(win::GetWindow(main_)->focus, kDataFileBox);
}

// Vorendale mode lists .SCO files in any letter case and leaves out GEOMETRY.QFO. "Extra" has no
// file in the home but is listed because it is the name in use, and it takes its place in the
// sorted order.
TEST_F(DataFileBoxTest, ListingShowsTheModesDataFilesInLowerCaseWithoutExtension) {
  WriteHome("CLASS1.SCO", "");
  WriteHome("Hist.Sco", "");
  WriteHome("GEOMETRY.QFO", "");
  WriteHome("notes.txt", "");
  WriteHome(".hidden.sco", "");     // hidden: not listed
  WriteHome("BOX.SCO/inner", "");  // a folder: not listed
  WriteSettings("Quillfen=0\r\nData file=Extra\r\n");
  ASSERT_TRUE(Start());
  const win::Control& box = Box(kDataFileBox);
  std::vector<std::string> items;
  for (int i = 0; i < box.Count(); ++i) items.push_back(box.GetItemText(i));
  EXPECT_EQ(items, (std::vector<std::string>{"class1", "extra", "hist"}));
  EXPECT_EQ(box.text(), "extra");
  EXPECT_EQ(State().data_file_name, "extra");
  EXPECT_EQ(State().last_listed_name, "extra");
}

// With no mode in the settings the program starts in Quillfen mode and reads "QF Data file".
// CLASS1 from there and CLASS1.QFO on disk both come down to "class1" and share one entry.
TEST_F(DataFileBoxTest, AnExistingNameIsNotListedTwice) {
  WriteHome("CLASS1.QFO", "");
  WriteSettings("QF Data file=CLASS1\r\n");
  ASSERT_TRUE(Start());
  ASSERT_EQ(Box(kDataFileBox).Count(), 1);
  EXPECT_EQ(Box(kDataFileBox).GetItemText(0), "class1");
}

// On a file system that tells letter case apart these are three separate files, elsewhere one file
// written three times. The expected list is the same either way.
TEST_F(DataFileBoxTest, FilesThatDifferOnlyInLetterCaseAreListedOnce) {
  WriteHome("hist.sco", "");
  WriteHome("HIST.SCO", "");
  WriteHome("Hist.Sco", "");
  WriteHome("class1.sco", "");
  WriteSettings("Quillfen=0\r\nData file=CLASS1\r\n");
  ASSERT_TRUE(Start());
  const win::Control& box = Box(kDataFileBox);
  std::vector<std::string> items;
  for (int i = 0; i < box.Count(); ++i) items.push_back(box.GetItemText(i));
  EXPECT_EQ(items, (std::vector<std::string>{"class1", "hist"}));
}

TEST_F(DataFileBoxTest, DroppingADataFileWorksOnThatFileInItsMode) {
  WriteSettings("Quillfen=0\r\n");
  ASSERT_TRUE(Start());
  // Only the first dropped file counts: OTHER.SCO would have left the mode at Vorendale.
  win::SendMessage(main_, win::WM_DROPFILES,
                   win::CreateDrop({"C:\\CLASSES\\HIST.QFO", "C:\\OTHER.SCO"}));
  EXPECT_EQ(State().mode, Mode::kQuillfen);
  EXPECT_EQ(Caption(), "Quillfen Score Processor");
  EXPECT_EQ(Box(kDataFileBox).text(), "c:\\classes\\hist");
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(DataFileBoxTest, ADataFileNamedFromOutsideIsTakenWhereverItLives) {
  // Dropped, named on the command line or kept in the settings, a file in a folder whose name has
  // a dot is taken; its own name must still hold none, and a typed name keeps the rules.
  WriteSettings("Quillfen=0\r\nData file=c:\\term.2\\kept\r\n");
  ASSERT_TRUE(Start());
  EXPECT_TRUE(desktop_.boxes.empty()) << "the settings' name is taken at start-up";
  EXPECT_EQ(Box(kDataFileBox).text(), "c:\\term.2\\kept");

  win::SendMessage(main_, win::WM_DROPFILES, win::CreateDrop({"C:\\TERM.2\\HIST.QFO"}));
  EXPECT_TRUE(desktop_.boxes.empty());
  EXPECT_EQ(State().mode, Mode::kQuillfen);
  EXPECT_EQ(Box(kDataFileBox).text(), "c:\\term.2\\hist");
  EXPECT_TRUE(CheckBoxes()) << "the name stays usable while it is the box's";

  // Assigning replaces the whole queue, so exactly one answer is there for the next box.
  desktop_.answers = {win::IDOK};
  Type(kDataFileBox, "c:\\term.2\\other");
  EXPECT_FALSE(CheckBoxes()) << "a typed name keeps the rule: no dot";
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{kTypeAFilename});

  // Once by the check that the drop's command 402 runs, once by the check inside it that the
  // settled name sent again.
  desktop_.answers = {win::IDOK, win::IDOK};
  // Taking off .SCO leaves HIST.V2, whose dot belongs to the file's own name and not to its
  // folder, so the name is refused.
  win::SendMessage(main_, win::WM_DROPFILES, win::CreateDrop({"C:\\TERM.2\\HIST.V2.SCO"}));
  EXPECT_EQ(TakeBoxTexts(), (std::vector<std::string>{kTypeAFilename, kTypeAFilename}))
      << "the file's own name holds a dot";
}

TEST_F(DataFileBoxTest, DroppingAnotherFileOnlyResetsTheExerciseView) {
  ASSERT_TRUE(Start());
  // Sets up a selected-exercises view by count and radio button, so that both parts of the reset
  // can be seen.
  Views().selected_count = 3;
  CheckRadio(kAllExercisesRadio, kSelectedExercisesRadio, kSelectedExercisesRadio);
  const std::string box_before = Box(kDataFileBox).text();
  win::SendMessage(main_, win::WM_DROPFILES, win::CreateDrop({"C:\\LETTER.TXT"}));
  EXPECT_EQ(Views().selected_count, 0);
  EXPECT_TRUE(Box(kAllExercisesRadio).checked());
  EXPECT_FALSE(Box(kSelectedExercisesRadio).checked());
  EXPECT_EQ(Box(kDataFileBox).text(), box_before);
  EXPECT_EQ(State().mode, Mode::kQuillfen);
  EXPECT_TRUE(desktop_.boxes.empty());
}

// Only the folder of the chosen file is used, in lower case and without its last backslash, so
// "A:\\score.qf" gives "a:". The name of the file itself doesn't matter.
TEST_F(DataFileBoxTest, BrowsePutsTheChosenFilesFolderIntoTheStudentDiskBox) {
  struct Case {
    const char* chosen;
    const char* box;
  } cases[] = {
      {"A:\\score.qf", "a:"},
      {"C:\\STUDENTS\\ANN\\SCORE.QF", "c:\\students\\ann"},
      {"C:\\STUDENTS\\ANN\\OTHER.TXT", "c:\\students\\ann"},  // typed under another name
  };
  ASSERT_TRUE(Start());
  for (const Case& c : cases) {
    Type(kStudentDiskBox, "C:\\");
    desktop_.open_file_answers.push_back(c.chosen);
    Command(kBrowseCommand);
    EXPECT_EQ(Box(kStudentDiskBox).text(), c.box) << c.chosen;
  }
  ASSERT_FALSE(desktop_.open_file_requests.empty());
  // Requests pile up over the rows, and the first one stands for all: each was made in Quillfen
  // mode from the same window.
  const win::OpenFileRequest& request = desktop_.open_file_requests.front();
  EXPECT_EQ(request.filter_name, "QF score files");
  EXPECT_EQ(request.filter_pattern, "score.qf");
  EXPECT_EQ(request.title, "Browse for Quillfen score file");
  EXPECT_EQ(request.buffer_size, 128u);
  EXPECT_EQ(request.owner, main_);
}

TEST_F(DataFileBoxTest, BrowseOpensInTheStudentDiskFolderAndCancelChangesNothing) {
  WriteHome("STUDENTS/ANN/vd.vd", "");
  WriteSettings("Quillfen=0\r\n");
  ASSERT_TRUE(Start());
  // The dialog gets the folder without the outer blanks and the last backslash, while the box must
  // keep the text exactly as typed after Cancel.
  Type(kStudentDiskBox, " C:\\STUDENTS\\ANN\\ ");
  desktop_.open_file_answers.push_back("");  // Cancel
  Command(kBrowseCommand);
  ASSERT_EQ(desktop_.open_file_requests.size(), 1u);
  EXPECT_EQ(desktop_.open_file_requests[0].initial_dir, "C:\\STUDENTS\\ANN");
  EXPECT_EQ(desktop_.open_file_requests[0].title, "Browse for Vorendale score file");
  EXPECT_EQ(desktop_.open_file_requests[0].filter_pattern, "score.vd");
  EXPECT_EQ(Box(kStudentDiskBox).text(), " C:\\STUDENTS\\ANN\\ ");
}

}  // namespace
}  // namespace tw
