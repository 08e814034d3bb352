/*
 * Checks the export of a class as a CSV file, from the function that writes it, through the menu
 * item with its file dialog, to the program run from a shell. The fixture's tests write a data
 * file, press the radio button that loads it into the lists, export, and compare the bytes
 * written. The later tests start the real program in a temporary folder and judge it by exit
 * status, error output and files. In both ways the export must leave the program's own files, its
 * settings and the current view as they were.
 */
#include "database/csv_export.h"

#include "database/csv_export_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "database/class_file_name.h"
#include "database/pair_packing.h"
#include "recording/record_fixture.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::Score;

// A Vorendale class whose names need quoting and conversion, with a faked score. The list shows
// the names in name case, sorted.
const std::string kVorendaleClass =
    "[Sets]\r\nEx 1=1\r\nEx, \"two\"=2\r\n[Names]\r\nSmith, Ann=" + Score(85) + Score(90) +
    "\r\nBo \"Big\" Lee=!1\r\nZo\xEB \x80=" + Score(70) + "\r\n";

// Export must run before ExportedFigures, which reads the out.csv already there and does not write
// one. Both split the file at its first empty line.
class CsvExportTest : public testing::RecordTest {
 protected:
  // Every file below the home with its bytes, links as what they lead to.
  std::map<std::string, std::string> HomeFiles() {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp_.File("home"))) {
      // Links are tested first because is_regular_file follows them: a link to a data file would
      // otherwise be recorded as a plain copy of its bytes, and a link replaced by a real file
      // could go unnoticed.
      if (entry.is_symlink()) {
        files[entry.path().string()] = "-> " + std::filesystem::read_symlink(entry).string();
      } else if (entry.is_regular_file()) {
        files[entry.path().string()] = testing::TempDir::ReadFileBytes(entry.path().string());
      }
    }
    return files;
  }
  // The students' part of the file: the heading and a row a student, up to the empty line
  // before the class's figures.
  std::string Export() {
    // An empty message means that the file was written. EXPECT is used in this helper because
    // gtest's ASSERT macros need a function that returns void.
    const std::string message = ExportClassCsv("C:\\out.csv");
    EXPECT_EQ(message, "");
    const std::string csv = ReadHome("out.csv");
    const auto figures = csv.find("\r\n\r\n");
    EXPECT_NE(figures, std::string::npos) << csv;
    // The two characters added keep the line end of the last student's row and leave out the empty
    // line.
    return csv.substr(0, figures + 2);
  }
  // The class's figures after that empty line.
  std::string ExportedFigures() {
    const std::string csv = ReadHome("out.csv");
    return csv.substr(csv.find("\r\n\r\n") + 4);
  }
};

// In the score strings "!" is an exercise not done and "1" a faked one, so Bo has a blank and then
// "score faked". The average divides by all listed exercises and drops the fraction: (85 + 90) / 2
// gives 87, and 70 alone gives 35. The bytes EB and 80 are Windows-1252 and come out as UTF-8.
TEST_F(CsvExportTest, VorendaleClassQuotedConvertedAndFakedMarked) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", kVorendaleClass);
  Command(kDataFileRadio);
  EXPECT_EQ(Export(),
            "Student,Ex 1,\"Ex, \"\"two\"\"\",Average % of all listed (not done as 0),Summary (average of the exercises done)\r\n"
            "\"Bo \"\"big\"\" Lee\",,score faked,-49,No selected exercises done\r\n"
            "\"Smith, Ann\",85,90,87,2 exercises done  -  87% average\r\n"
            "Zo\xC3\xAB \xE2\x82\xAC,70,,35,1 exercise done  -  70% average\r\n");
  EXPECT_TRUE(desktop_.boxes.empty());
}

// Names and exercises that a spreadsheet would run as formulas reach it as text; the numbers
// of the row, a negative average too, stay numbers.
TEST_F(CsvExportTest, NamesThatASpreadsheetWouldRunAreText) {
  // The columns follow the sorted list while a score is found by the exercise's number in [Sets].
  // @Sum(A1) is number 1 but stands second, so Bo's single score of 70 lands in the second column,
  // after a blank.
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", "[Sets]\r\n@Sum(A1)=1\r\n+Ex=2\r\n[Names]\r\n-cy=!1\r\n+Bo=" + Score(70) +
                             "\r\n");
  Command(kDataFileRadio);
  const std::string csv = Export();
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
            "Student,'+Ex,'@Sum(A1),Average % of all listed (not done as 0),Summary (average of "
            "the exercises done)");
  // The apostrophe goes before the name, while -49 in the row below it has none although it too
  // begins with a minus sign.
  EXPECT_NE(csv.find("\r\n'+bo,,70,35,"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\r\n'-cy,score faked,,-49,"), std::string::npos) << csv;
}

TEST_F(CsvExportTest, TheClassFiguresOfEachExerciseFollowAnEmptyLine) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", kVorendaleClass);
  Command(kDataFileRadio);
  // Called for the file it writes; the students' part it returns is not needed here.
  Export();
  // Bo's faked score counts for no one; the figures stand under their exercises.
  EXPECT_EQ(ExportedFigures(),
            "Students who did it,2,1,,\r\nMean,77.5,90,,\r\nMedian,77.5,90,,\r\n"
            "Lowest,70,90,,\r\nHighest,85,90,,\r\nBelow the expected 85%,1,0,,\r\n");
}

// With one exercise selected the average divides by one, so Ann has 85 instead of 87, and Bo, who
// did not do Ex 1, has 0.
TEST_F(CsvExportTest, SelectedExercisesAndTheOneStudentViewExportTheListedColumns) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", kVorendaleClass);
  Command(kDataFileRadio);
  SelectExercises({"Ex 1"});
  const std::string selected =
      "Student,Ex 1,Average % of all listed (not done as 0),Summary (average of the selected exercises)\r\n"
      "\"Bo \"\"big\"\" Lee\",,0,No selected exercises done\r\n"
      "\"Smith, Ann\",85,85,The one exercise done  -  85% average\r\n"
      "Zo\xC3\xAB \xE2\x82\xAC,70,70,The one exercise done  -  70% average\r\n";
  EXPECT_EQ(Export(), selected);

  // The one-student view lists "Ex 1 = 85%": the column is still the exercise, the view's
  // student stays the current one.
  ClickStudent("Smith, Ann");
  // Makes sure that the list really shows the score beside the name, or the next export would not
  // prove that the heading is free of it.
  ASSERT_EQ(Exercises(), std::vector<std::string>{"Ex 1 = 85%"});
  EXPECT_EQ(Export(), selected);
  EXPECT_EQ(Views().current_student.str(), "Smith, Ann");
}

// The average counts a level not done as 0, so Ann has (3 + 4 + 0) / 3 = 2.33, while her summary
// takes just the two done: 7 / 2 = 3.50. The same class is then given as a score file and must
// yield identical bytes.
TEST_F(CsvExportTest, QuillfenLevelsFromTheDataFileAndTheScoreFile) {
  StartIn(Mode::kQuillfen);
  WriteHome("class.qfo", "[Sets]\r\nAEM=1\r\nAET=2\r\nAHM=3\r\n[Names]\r\nAnn=" +
                             PackPairs("340", Mode::kQuillfen).str() +
                             "\r\nBert=" + PackPairs("555", Mode::kQuillfen).str() + "\r\n");
  Command(kDataFileRadio);
  const std::string csv =
      "Student,AEM,AET,AHM,Average level of all listed (not done as 0),Summary (average of the exercises done)\r\n"
      "Ann,3,4,,2.33,2 exercises done at 3.50 average:  +0\r\n"
      "Bert,5,5,5,5.00,3 exercises done at 5.00 average:  +2\r\n";
  EXPECT_EQ(Export(), csv);

  // Ann's AHM is written as a record with level 0, which has to come out as the same blank cell
  // that the data file gave.
  WriteScoreQf({{"Ann", "AEM", '3'},
                {"Ann", "AET", '4'},
                {"Ann", "AHM", '0'},
                {"Bert", "AEM", '5'},
                {"Bert", "AET", '5'},
                {"Bert", "AHM", '5'}});
  Command(kStudentDiskRadio);
  EXPECT_EQ(Export(), csv);
}

// Reading the whole class walks every student of a score file, which moves the view's student,
// its selection and its form: an export leaves the one-student view as it was, so the Print
// after it still writes that student's form.
TEST_F(CsvExportTest, AScoreFilesOneStudentViewIsLeftAsItWas) {
  StartIn(Mode::kQuillfen);
  WriteScoreQf({{"Ann", "AEM", '3'}, {"Ann", "AET", '4'}, {"Bert", "AEM", '5'}});
  Command(kStudentDiskRadio);
  ClickStudent("Ann");
  // A copy taken after the click and before the export, so that the comparisons below show what
  // the export itself changed.
  const ViewState before = Views();
  // Without this form the test would prove nothing, so it stops here.
  ASSERT_TRUE(before.one_student);
  Export();
  EXPECT_TRUE(Views().one_student);
  EXPECT_EQ(Views().current_student.str(), before.current_student.str());
  EXPECT_EQ(Views().current_scores.str(), before.current_scores.str());
  EXPECT_EQ(Views().viewed_selected, before.viewed_selected);
  EXPECT_EQ(Views().selected_count, before.selected_count);
}

// The two refusals come back as text from the function itself; no dialog or message box takes
// part.
TEST_F(CsvExportTest, NothingListedOrAFileThatCannotBeWrittenIsTold) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", "[Sets]\r\n[Names]\r\n");
  Command(kDataFileRadio);
  EXPECT_EQ(ExportClassCsv("C:\\out.csv"),
            "I have nothing to export. Try clicking \"Record\" or \"Freshen\" first.");
  EXPECT_EQ(ReadHome("out.csv"), "");

  // The radio button has to be pressed again after the file is rewritten, because the export works
  // from the class loaded into the lists. With students listed, the refusal now comes from the
  // missing folder.
  WriteHome("class.sco", kVorendaleClass);
  Command(kDataFileRadio);
  EXPECT_EQ(ExportClassCsv("C:\\NO\\SUCH\\out.csv"),
            "I couldn't write C:\\NO\\SUCH\\out.csv. Its folder does not exist.");
}

// The save dialog is answered from a queue, one answer for each time it opens: a good path, an
// empty one for Cancel, and a path in a folder that does not exist.
TEST_F(CsvExportTest, TheMenuItemAsksWhereAndWritesThereOrTellsWhyNot) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", kVorendaleClass);
  Command(kDataFileRadio);
  // The direct export gives the bytes that the menu item's file must match.
  Export();
  const std::string csv = ReadHome("out.csv");

  desktop_.save_file_answers = {"C:\\chosen.csv", "", "C:\\NO\\SUCH\\x.csv"};
  Command(kExportCsvCommand);
  ASSERT_EQ(desktop_.save_file_requests.size(), 1u);
  const win::SaveFileRequest& request = desktop_.save_file_requests.front();
  EXPECT_EQ(request.owner, main_);
  EXPECT_EQ(request.title, "Export the class as CSV");
  EXPECT_EQ(request.filter_pattern, "*.csv");
  EXPECT_EQ(request.initial_dir, "C:\\");
  EXPECT_EQ(request.default_name, "class.csv");
  EXPECT_EQ(ReadHome("chosen.csv"), csv);
  EXPECT_TRUE(desktop_.boxes.empty()) << "a written file needs no box";
  EXPECT_EQ(Label(kExercisesCaption), "Exported to C:\\chosen.csv") << "the status line tells";

  Command(kExportCsvCommand);  // cancelled: nothing written, nothing said
  EXPECT_TRUE(desktop_.boxes.empty());

  // The failed write shows a message box, which needs an answer ready before the command runs.
  desktop_.answers = {win::IDOK};
  Command(kExportCsvCommand);
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text,
            "I couldn't write C:\\NO\\SUCH\\x.csv. Its folder does not exist.");
  EXPECT_EQ(Caption(), "Vorendale Score Processor") << "the busy state ends";

  // Empty lists say so before any dialog.
  WriteHome("class.sco", "[Sets]\r\n[Names]\r\n");
  // Loads the now empty class; until then the lists still hold the old one.
  Command(kDataFileRadio);
  desktop_.answers = {win::IDOK};
  Command(kExportCsvCommand);
  // Still three, from the chosen, the cancelled and the failed export: the dialog did not open for
  // empty lists.
  EXPECT_EQ(desktop_.save_file_requests.size(), 3u);
  ASSERT_EQ(desktop_.boxes.size(), 2u);
  EXPECT_EQ(desktop_.boxes[1].text, kNothingToExportMessage);
}

// The name offered for the file, and the printed table's, says what it holds: the data file's
// class, or the students of the student disk that is viewed.
TEST_F(CsvExportTest, TheOfferedNameSaysWhatTheFileHolds) {
  // The first cases set the view's source and disk directly, so no such disks need to exist. A
  // student disk gives its last folder name, its drive letter, or a file name without extension;
  // the data file view pays no heed to the disk box.
  StartIn(Mode::kVorendale);
  struct Case {
    ViewSource view;
    const char* student_disk;
    const char* stem;
  } cases[] = {
      {ViewSource::kDataFile, "C:\\DISKS\\ANN", "class"},
      {ViewSource::kStudentDisk, "C:\\DISKS\\ANN", "student disk ANN"},
      {ViewSource::kStudentDisk, "A:", "student disk A"},
      {ViewSource::kStudentDisk, "C:\\DISK\\VD.INI", "student disk VD"},
  };
  for (const Case& c : cases) {
    State().view_source = c.view;
    State().student_disk = c.student_disk;
    EXPECT_EQ(ClassFileStem(), c.stem) << c.student_disk;
  }

  // As the teacher meets it: the disk's students listed, then Export and Print.
  WriteHome("DISKS/ANN/vd.vd", "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=x\r\n");
  Type(kStudentDiskBox, "C:\\DISKS\\ANN");
  Command(kStudentDiskRadio);
  ASSERT_EQ(Label(kStudentsCaption), "1 student");
  // The empty answer cancels the dialog, since only the name it offers matters here.
  desktop_.save_file_answers = {""};
  Command(kExportCsvCommand);
  ASSERT_EQ(desktop_.save_file_requests.size(), 1u);
  EXPECT_EQ(desktop_.save_file_requests[0].default_name, "student disk ANN.csv");
  Command(kPrintTableCommand);
  ASSERT_EQ(desktop_.printed_tables.size(), 1u);
  EXPECT_EQ(desktop_.printed_tables[0].document_name, "student disk ANN");
}

// However its name is spelt, a file the program keeps is never written over: each target leaves
// every file as it was, and the export says why.
TEST_F(CsvExportTest, NeverWritesOverAFileTheProgramKeeps) {
  // The files set up here cover the kinds the program keeps, and two links reach them by other
  // names: link.csv leads to the data file and sub/kept to the backup folder. The note in sub is
  // there so that the folder exists for paths that pass through it.
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", kVorendaleClass);
  WriteHome("TALLWICK.INI", "[Tallwick]\r\n");
  WriteHome("drives.ini", "[Drives]\r\n");
  WriteHome("OLD.TH", "old");
  WriteHome(".backups/CLASS.SCO_20240314-093000-000_record.bak", "kept");
  WriteHome("sub/note.txt", "");
  std::filesystem::create_symlink(temp_.File("home/class.sco"), temp_.File("home/link.csv"));
  std::filesystem::create_symlink(temp_.File("home/.backups"), temp_.File("home/sub/kept"));
  Command(kDataFileRadio);
  // Taken after the setup and the loading of the class, so that any later difference comes from an
  // export.
  const std::map<std::string, std::string> before = HomeFiles();
  const struct {
    const char* target;
    const char* kind;
  } cases[] = {
      {"C:\\class.sco", "a data file"},
      {"c:\\CLASS.SCO", "a data file"},
      {"C:\\SUB\\..\\Class.Sco", "a data file"},
      {"C:\\new.qfo", "a data file"},
      {"C:\\link.csv", "a data file"},
      {"C:\\old.th", "an old data file"},
      {"C:\\tallwick.ini", "the program's settings file"},
      {"C:\\DRIVES.INI", "the program's list of drive letters"},
      {"C:\\.backups\\CLASS.SCO_20240314-093000-000_record.bak", "a backup of a data file"},
      {"C:\\.BACKUPS\\new.csv", "a backup of a data file"},
      {"C:\\sub\\kept\\new.csv", "a backup of a data file"},
  };
  // Some targets do not exist yet, such as new.qfo and a new file in the backup folder: the ending
  // or the folder is enough for a refusal. The message gives the path in its full DOS form, not as
  // it was typed.
  for (const auto& c : cases) {
    EXPECT_EQ(ExportClassCsv(c.target),
              "I didn't write " + dos::FullDosPath(c.target) + ": it is " + c.kind +
                  ", and an export never goes over a file the program keeps. Please choose "
                  "another name.")
        << c.target;
  }
  // The host form of a place, as the command line gives it, is refused alike.
  EXPECT_NE(ExportClassCsv(dos::ToDos(temp_.File("home/sub/../CLASS.sco"))), "");
  // This comparison has to come before the last export, which does add a file.
  EXPECT_EQ(HomeFiles(), before);
  EXPECT_EQ(ExportClassCsv("C:\\sub\\class.csv"), "") << "a file of the teacher's is written";
}

// A class of long names: 300 pass what the key-list buffer lets the students list show.
std::string LongNamesClass(int students, int sets) {
  // Numbers start at 1000 so that they have four digits and sort as text in number order. Above
  // 100 exercises the names are padded: 250 names of 143 characters make 35,750, and 300 student
  // names of 122 characters make 36,600.
  std::string bytes = "[Sets]\r\n";
  for (int i = 1; i <= sets; ++i) {
    bytes += "Exercise " + std::to_string(1000 + i) + std::string(sets > 100 ? 130 : 0, 'e') +
             "=" + std::to_string(i) + "\r\n";
  }
  bytes += "[Names]\r\n";
  for (int i = 0; i < students; ++i)
    bytes +=
        "Student " + std::to_string(1000 + i) + std::string(110, 'x') + "=" + Score(60) + "\r\n";
  return bytes;
}

// The lists show what the key-list buffer lets them; the export holds every student of the file,
// in the list's order, or, where the exercises cannot all be listed, says so and writes nothing.
TEST_F(CsvExportTest, AnExportHoldsTheWholeClassOrSaysItCannot) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", LongNamesClass(300, 1));
  Command(kDataFileRadio);
  // The class has to overflow the list, or the export of all 300 would show nothing beyond what
  // the list already holds.
  ASSERT_LT(Students().size(), 300u) << "the list keeps the buffer's rule";
  const std::string csv = Export();
  std::vector<std::string> names;
  // The line break and the space after "Student" pass over the heading, which begins the file and
  // has a comma there. Twelve characters take the name up to its number and leave out the padding.
  for (std::size_t at = csv.find("\r\nStudent "); at != std::string::npos;
       at = csv.find("\r\nStudent ", at + 2))
    names.push_back(csv.substr(at + 2, 12));
  ASSERT_EQ(names.size(), 300u);
  EXPECT_EQ(names.front(), "Student 1000");
  EXPECT_EQ(names.back(), "Student 1299");
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_NE(csv.find("Student 1299" + std::string(110, 'x') + ",60,60,"), std::string::npos);

  // Now the exercises overflow instead of the students. Leaving out columns would also make the
  // averages wrong, so the whole export is refused.
  WriteHome("class.sco", LongNamesClass(2, 250));
  Command(kDataFileRadio);
  EXPECT_EQ(ExportClassCsv("C:\\wide.csv"),
            "The exercise names of C:\\class.sco are more than the lists can hold, so the table "
            "would leave exercises out. Select the exercises you want (at most as many as the list "
            "shows) and try again.");
  EXPECT_EQ(ReadHome("wide.csv"), "");
}

// The name keeps its case and loses its folder, drive and ending. The dot in the folder A.B is not
// taken for the start of an ending, and where no name is left "class" stands in.
TEST(CsvNameForDataFileTest, TheDataFilesNameWithCsv) {
  const struct {
    const char* data_file;
    const char* name;
  } cases[] = {
      {"C:\\CLASSES\\HIST.SCO", "HIST.csv"},
      {"C:\\geometry.qfo", "geometry.csv"},
      {"A:NAME", "NAME.csv"},
      {"C:\\A.B\\NAME", "NAME.csv"},
      {"C:\\.sco", "class.csv"},
      {"", "class.csv"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvNameForDataFile(c.data_file), c.name) << c.data_file;
}

int RunShell(const std::string& command) {
  // std::system returns a wait status, not an exit code, and WEXITSTATUS has a meaning only after
  // a normal exit. The -1 given otherwise matches none of the statuses the tests expect.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The program run as a teacher runs it from a terminal.
int RunTallwick(const std::string& args) {
  // The program's path is quoted here for the shell; callers quote the paths within args
  // themselves.
  return RunShell(std::string("\"") + TALLWICK_BIN + "\" " + args);
}

TEST(CsvExportCommandLineTest, WritesTheClassThatPythonsCsvModuleReadsBack) {
  const testing::TempDir dir;
  // The settings name a different data file, so the test would notice an export that stored
  // hist.sco as the current one.
  dir.Write("home/TALLWICK.INI", "[Options]\r\nData file=OTHER\r\n");
  dir.Write("classes/hist.sco", kVorendaleClass);
  const std::string settings = dir.Read("home/TALLWICK.INI");
  // The failing run comes first: it gives status 1 and its message goes to the error output, which
  // the shell sends to a file for reading.
  ASSERT_EQ(RunTallwick("--home \"" + dir.File("home") + "\" --export-csv \"" +
                        dir.File("missing/class.csv") + "\" \"" + dir.File("classes/hist.sco") +
                        "\" 2>\"" + dir.File("err") + "\""),
            1)
      << "the folder missing does not exist";
  EXPECT_NE(dir.Read("err").find("I couldn't write"), std::string::npos) << dir.Read("err");

  ASSERT_EQ(RunTallwick("--home \"" + dir.File("home") + "\" --export-csv \"" +
                        dir.File("class.csv") + "\" \"" + dir.File("classes/hist.sco") + "\""),
            0);
  const std::string csv = dir.Read("class.csv");
  EXPECT_EQ(csv.substr(0, csv.find("\r\n")), "Student,Ex 1,\"Ex, \"\"two\"\"\","
            "Average % of all listed (not done as 0),Summary (average of the exercises done)");
  EXPECT_EQ(dir.Read("home/TALLWICK.INI"), settings) << "an export leaves the settings alone";

  // The checks above need no Python, so they have already counted when the rest is skipped.
  if (RunShell("python3 -c 'import csv' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no python3 to read the file back";
  // With strict=True the reader raises an error on bad quoting instead of guessing, and newline=''
  // leaves the line ends to the csv module. The empty line is read as a row without cells and
  // printed as an empty line.
  dir.Write("read.py",
            "import csv, sys\n"
            "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
            "    for row in csv.reader(f, strict=True):\n"
            "        print('|'.join(row))\n");
  ASSERT_EQ(RunShell("python3 \"" + dir.File("read.py") + "\" \"" + dir.File("class.csv") +
                     "\" >\"" + dir.File("rows") + "\""),
            0);
  EXPECT_EQ(dir.Read("rows"),
            "Student|Ex 1|Ex, \"two\"|Average % of all listed (not done as 0)|Summary (average of the exercises done)\n"
            "Bo \"big\" Lee||score faked|-49|No selected exercises done\n"
            "Smith, Ann|85|90|87|2 exercises done  -  87% average\n"
            "Zo\xC3\xAB \xE2\x82\xAC|70||35|1 exercise done  -  70% average\n"
            "\n"
            "Students who did it|2|1||\nMean|77.5|90||\nMedian|77.5|90||\nLowest|70|90||\n"
            "Highest|85|90||\nBelow the expected 85%|1|0||\n");
}

TEST(CsvExportCommandLineTest, RefusesWhatIsNoDataFile) {
  const testing::TempDir dir;
  dir.Write("home/TALLWICK.INI", "");
  const std::string home = "--home \"" + dir.File("home") + "\" ";
  const std::string out = " 2>\"" + dir.File("err") + "\"";
  // Status 2 is for a command line that makes no sense, and 1 for an export that was tried and
  // failed. The file hist.v2.sco is not on the disk either, yet the complaint is about its name,
  // not about a missing file.
  const struct {
    std::string args;
    int status;
    std::string message;
  } cases[] = {
      {"--export-csv x.csv", 2, "needs one data file"},
      {"--export-csv \"" + dir.File("x.csv") + "\" notes.txt", 2, "must end in .SCO or .QFO"},
      {"--export-csv \"" + dir.File("x.csv") + "\" \"" + dir.File("none.sco") + "\"", 1,
       "I can't find the data file"},
      {"--script - --export-csv x.csv a.sco", 2, "cannot be used together"},
      // A message of the start-up is said as the program says it, with no word of a script.
      {"--export-csv \"" + dir.File("x.csv") + "\" \"" + dir.File("hist.v2.sco") + "\"", 1,
       "tallwick: I couldn't export " + dir.File("hist.v2.sco") +
           ": Type a filename (up to 8 letters -- you can omit the \".SCO\" or \".QFO\") in the "
           "DATA FILE box!\n"},
  };
  for (const auto& c : cases) {
    // Input comes from /dev/null, so a run that reads its standard input meets the end at once and
    // cannot hang the test.
    EXPECT_EQ(RunTallwick(home + c.args + out + " </dev/null"), c.status) << c.args;
    EXPECT_NE(dir.Read("err").find(c.message), std::string::npos)
        << c.args << ": " << dir.Read("err");
  }
  EXPECT_EQ(dir.Read("x.csv"), "");
  // The shell empties err at the start of a run, so this looks at the last case alone, the
  // start-up message.
  EXPECT_EQ(dir.Read("err").find("script"), std::string::npos) << dir.Read("err");
}

// Only the file's own name may count when its ending is looked for; the dot in Class.7b must not
// spoil the path.
TEST(CsvExportCommandLineTest, TakesADataFileInAFolderWhoseNameHasADot) {
  const testing::TempDir dir;
  dir.Write("home/TALLWICK.INI", "");
  dir.Write("Class.7b/hist.sco", kVorendaleClass);
  ASSERT_EQ(RunTallwick("--home \"" + dir.File("home") + "\" --export-csv \"" +
                        dir.File("hist.csv") + "\" \"" + dir.File("Class.7b/hist.sco") + "\" 2>\"" +
                        dir.File("err") + "\""),
            0)
      << dir.Read("err");
  EXPECT_EQ(dir.Read("hist.csv").substr(0, 12), "Student,Ex 1");
}

// The command line's exports, given the data file itself or the settings as the file to write,
// in whatever spelling: exit status 1, a message, and every file as it was.
TEST(CsvExportCommandLineTest, NeverWritesOverTheDataFileOrTheSettings) {
  const testing::TempDir dir;
  dir.Write("home/TALLWICK.INI", "[Tallwick]\r\n");
  dir.Write("home/classes/hist.sco", kVorendaleClass);
  const std::string data = dir.File("home/classes/hist.sco");
  std::vector<std::string> options = {"--export-csv"};
  // The --pdf option is tried only where the program was built with Qt.
  if (TALLWICK_BIN_HAS_QT) options.push_back("--pdf");
  // The data file as given, the same file by a detour and in capitals, and the settings in lower
  // case.
  const std::string targets[] = {data, dir.File("home/classes/../classes/HIST.SCO"),
                                 dir.File("home/tallwick.ini")};
  for (const std::string& option : options) {
    for (const std::string& target : targets) {
      EXPECT_EQ(RunTallwick("--home \"" + dir.File("home") + "\" " + option + " \"" + target +
                            "\" \"" + data + "\" 2>\"" + dir.File("err") + "\""),
                1)
          << option << " " << target;
      EXPECT_NE(dir.Read("err").find("an export never goes over a file the program keeps"),
                std::string::npos)
          << dir.Read("err");
      // Compared after each run, so that a failure names the option and target that caused it.
      EXPECT_EQ(dir.Read("home/classes/hist.sco"), kVorendaleClass) << option << " " << target;
      EXPECT_EQ(dir.Read("home/TALLWICK.INI"), "[Tallwick]\r\n") << option << " " << target;
    }
  }
}

// The same two limits as in the fixture's test, seen from the shell: too many exercises end with
// status 1 and no table, while too many students for the list still give a full file and status 0.
TEST(CsvExportCommandLineTest, AClassTooWideForTheListsEndsWithStatusOne) {
  const testing::TempDir dir;
  dir.Write("home/TALLWICK.INI", "");
  dir.Write("wide.sco", LongNamesClass(2, 250));
  dir.Write("long.sco", LongNamesClass(300, 1));
  const std::string home = "--home \"" + dir.File("home") + "\" ";
  EXPECT_EQ(RunTallwick(home + "--export-csv \"" + dir.File("wide.csv") + "\" \"" +
                        dir.File("wide.sco") + "\" 2>\"" + dir.File("err") + "\""),
            1);
  EXPECT_NE(dir.Read("err").find("would leave exercises out"), std::string::npos);
  EXPECT_EQ(dir.Read("wide.csv"), "");
  EXPECT_EQ(RunTallwick(home + "--export-csv \"" + dir.File("long.csv") + "\" \"" +
                        dir.File("long.sco") + "\""),
            0);
  const std::string csv = dir.Read("long.csv");
  EXPECT_NE(csv.find("\r\nStudent 1299"), std::string::npos) << "the last of 300 students";
}

}  // namespace
}  // namespace tw
