/*
 * Checks the class table made for printing in three ways: built in memory, shown as a preview by
 * the menu command, and written as a PDF by the program run from a shell. The first and the last
 * read the same class text, so their figures can be set side by side. The shell tests judge a run
 * by its exit status, its error text and the files it leaves. In a build without the Qt front end
 * the PDF test is skipped, and the refusal test expects the PDF to be refused.
 */
#include "database/printed_class_table.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <sstream>

#include "database/print_table_command.h"
#include "recording/record_fixture.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using testing::Score;

// One character a set follows each name. Lee's "!1" means Ex 1 not done and Ex 2 faked, and Zo's
// single score leaves Ex 2 not done. The names are out of order here, while the table lists them
// sorted.
const std::string kClass = "[Sets]\r\nEx 1=1\r\nEx 2=2\r\n[Names]\r\nSmith, Ann=" + Score(85) +
                           Score(90) + "\r\nLee=!1\r\nZo\xEB=" + Score(70) + "\r\n";

std::vector<std::string> Texts(const std::vector<win::PrintedTable::Cell>& cells) {
  std::vector<std::string> texts;
  for (const auto& cell : cells) texts.push_back(cell.text);
  return texts;
}

std::vector<bool> Marks(const std::vector<win::PrintedTable::Cell>& cells) {
  std::vector<bool> marks;
  for (const auto& cell : cells) marks.push_back(cell.marked);
  return marks;
}

using PrintedClassTableTest = testing::RecordTest;

TEST_F(PrintedClassTableTest, TheListedClassUnderItsTitleWithFakedScoresMarked) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", kClass);
  Command(kDataFileRadio);
  const win::PrintedTable table = ReadPrintedClassTable();
  EXPECT_EQ(table.title, "Vorendale Scores  -  14 March 2024");
  EXPECT_EQ(table.subtitle, "Class class.sco  -  3 students, 2 exercises");
  EXPECT_EQ(table.heading,
            (std::vector<std::string>{"Student", "Ex 1", "Ex 2", "Average % of all listed (not done as 0)",
                                      "Summary (average of the exercises done)"}));
  EXPECT_EQ(table.right_aligned, (std::vector<bool>{false, true, true, true, false}));
  EXPECT_EQ(table.kept_columns, 1u);
  ASSERT_EQ(table.rows.size(), 9u) << "a row a student, then the class's six figures";
  EXPECT_EQ(Texts(table.rows[3]), (std::vector<std::string>{"Students who did it", "2", "1", "", ""}));
  // Only a score at or above 0% that is neither missing nor faked counts as done, so Ex 2 has
  // Smith alone. In the last row Zo's 70 is below 85, but Smith's 85 isn't: the expected score
  // itself is enough.
  EXPECT_EQ(Texts(table.rows[8]),
            (std::vector<std::string>{"Below the expected 85%", "1", "0", "", ""}));
  // A faked score counts as -99 and work not done as 0, so Lee's average is -99 / 2 = -49.5, cut
  // to -49. Smith's 87.5 is cut to 87 in the same way.
  EXPECT_EQ(Texts(table.rows[0]), (std::vector<std::string>{"Lee", "", "score faked", "-49",
                                                            "No selected exercises done"}));
  // The mark sits on the faked cell alone, not on the whole row or on the average it pulls down.
  EXPECT_EQ(Marks(table.rows[0]), (std::vector<bool>{false, false, true, false, false}));
  EXPECT_EQ(Texts(table.rows[1]), (std::vector<std::string>{"Smith, Ann", "85", "90", "87",
                                                            "2 exercises done  -  87% average"}));
  EXPECT_EQ(Texts(table.rows[2])[0], "Zo\xEB") << "the data files' bytes, as every text shown";
  EXPECT_EQ(Marks(table.rows[1]), std::vector<bool>(5, false));
}

TEST_F(PrintedClassTableTest, SelectedExercisesAndAStudentDiskSayWhatTheTableHolds) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", kClass);
  Command(kDataFileRadio);
  SelectExercises({"Ex 2"});
  win::PrintedTable table = ReadPrintedClassTable();
  EXPECT_EQ(table.subtitle, "Class class.sco  -  3 students, 1 selected exercise");
  // Four columns are left: the student, Ex 2, the average and the summary.
  EXPECT_EQ(table.heading.size(), 4u);

  ProgramState& s = State();
  s.view_source = ViewSource::kStudentDisk;
  EXPECT_EQ(ClassSource(), "Student disk C:\\DISK");
  s.view_source = ViewSource::kDataFile;
  // The folder is dropped from the name shown and the extension is added.
  s.data_file_name = Text("classes\\hist");
  EXPECT_EQ(ClassSource(), "Class hist.sco");
}

TEST_F(PrintedClassTableTest, TheMenuItemShowsThePreviewOrSaysThereIsNothing) {
  StartIn(Mode::kQuillfen);
  WriteHome("class.qfo", "[Sets]\r\nAEM=1\r\n[Names]\r\n");
  Command(kDataFileRadio);
  // The message box takes its answer from this queue, so it has to be filled before the command
  // runs.
  desktop_.answers = {win::IDOK};
  Command(kPrintTableCommand);
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text, kNothingToPrintMessage);
  EXPECT_TRUE(desktop_.printed_tables.empty());

  WriteHome("class.qfo", "[Sets]\r\nAEM=1\r\n[Names]\r\nAnn=4\r\n");
  // The radio is clicked again so that the rewritten file is read; the lists still hold the empty
  // class until then.
  Command(kDataFileRadio);
  Command(kPrintTableCommand);
  ASSERT_EQ(desktop_.printed_tables.size(), 1u);
  EXPECT_EQ(desktop_.printed_tables[0].title, "Quillfen Scores  -  14 March 2024");
  EXPECT_EQ(desktop_.printed_tables[0].heading[2], "Average level of all listed (not done as 0)");
  EXPECT_EQ(Caption(), "Quillfen Score Processor") << "the busy state ends before the preview";
}

// ---- the command line --------------------------------------------------------------------------

int RunShell(const std::string& command) {
  // std::system returns a wait status, not the exit code itself. A shell ended by a signal gives
  // -1, which matches none of the expected codes.
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The path is quoted in case it holds spaces, and the space at the end lets the next argument
// follow directly.
std::string Home(const testing::TempDir& dir) { return "--home \"" + dir.File("home") + "\" "; }

TEST(PdfCommandLineTest, ThePdfHoldsOneLineAStudentWithItsFigures) {
  if (!TALLWICK_BIN_HAS_QT) GTEST_SKIP() << "a build without the Qt front end makes no PDF";
  if (RunShell("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "no pdftotext";
  const testing::TempDir dir;
  dir.Write("home/TALLWICK.INI", "");
  dir.Write("classes/hist.sco", kClass);
  ASSERT_EQ(
      RunShell(std::string("\"") + TALLWICK_BIN + "\" " + Home(dir) + "--pdf \"" +
               dir.File("out.pdf") + "\" \"" + dir.File("classes/hist.sco") + "\" 2>/dev/null"),
      0);
  EXPECT_EQ(dir.Read("home/TALLWICK.INI"), "") << "a PDF leaves the settings alone";
  // With -layout the text keeps the page's columns, so a student's name and figures come out on
  // one line and can be matched as a row.
  ASSERT_EQ(
      RunShell("pdftotext -layout \"" + dir.File("out.pdf") + "\" \"" + dir.File("out.txt") + "\""),
      0);
  std::istringstream text(dir.Read("out.txt"));
  std::vector<std::string> lines;
  // Blank lines and a lone form feed at the page's end are dropped, which leaves one entry for
  // each printed row.
  for (std::string line; std::getline(text, line);)
    if (line.find_first_not_of(" \f") != std::string::npos) lines.push_back(line);
  // Each expected line's words, in their order on one line of the page.
  const std::vector<std::vector<std::string>> expected = {
      {"Vorendale Scores", "-"},
      {"Class hist.sco", "3 students, 2 exercises"},
      {"Student", "Ex 1", "Ex 2", "Average %", "Summary"},
      {"Lee", "score faked", "-49", "No selected exercises done"},  // Ex 1 not done: empty
      {"Smith, Ann", "85", "90", "87", "2 exercises done", "87% average"},
      {"Zo\xC3\xAB", "70", "35", "1 exercise done", "70% average"},
      {"Students who did it", "2", "1"},
      {"Mean", "77.5", "90"},
      {"Median", "77.5", "90"},
      {"Lowest", "70", "90"},
      {"Highest", "85", "90"},
      {"Below the expected 85%", "1", "0"},
      {"Page 1 of 1"},
  };
  // The count is checked first: it rules out extra rows and keeps lines[i] below within range.
  ASSERT_EQ(lines.size(), expected.size()) << dir.Read("out.txt");
  for (std::size_t i = 0; i < expected.size(); ++i) {
    std::size_t at = 0;
    for (const std::string& word : expected[i]) {
      // Each search starts behind the word before it, so the order counts too. For Zo, 35 must
      // follow 70: the average takes Ex 2 as 0, (70 + 0) / 2, while the summary's 70% covers only
      // the exercise done.
      at = lines[i].find(word, at);
      ASSERT_NE(at, std::string::npos) << "\"" << word << "\" in line " << i << ": " << lines[i];
      at += word.size();
    }
  }
}

TEST(PdfCommandLineTest, RefusesAsTheExportDoes) {
  const testing::TempDir dir;
  dir.Write("home/TALLWICK.INI", "");
  dir.Write("hist.sco", kClass);
  // The redirection empties the error file at each run, so a message can only come from its own
  // case. Input from /dev/null keeps a run from waiting at the terminal.
  const std::string out = " 2>\"" + dir.File("err") + "\" </dev/null";
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  // These three are refused for their arguments alone and hold with or without the Qt front end.
  // Status 2 stands for a command line that can't be used, 1 for a file that can't be read or
  // written.
  std::vector<Case> cases = {
      {"--pdf x.pdf", 2, "--pdf needs one data file"},
      {"--pdf x.pdf --export-csv x.csv \"" + dir.File("hist.sco") + "\"", 2,
       "cannot be used together"},
      {"--script - --pdf x.pdf a.sco", 2, "--pdf and --script cannot be used together"},
  };
  if (TALLWICK_BIN_HAS_QT) {
    cases.push_back(
        {"--pdf \"" + dir.File("x.pdf") + "\" notes.txt", 2, "must end in .SCO or .QFO"});
    cases.push_back({"--pdf \"" + dir.File("x.pdf") + "\" \"" + dir.File("none.sco") + "\"", 1,
                     "I can't find the data file"});
    // The folder "no" is never made, so the data file is found and only the writing fails.
    cases.push_back({"--pdf \"" + dir.File("no/x.pdf") + "\" \"" + dir.File("hist.sco") + "\"", 1,
                     "I couldn't write"});
  } else {
    cases.push_back({"--pdf \"" + dir.File("x.pdf") + "\" \"" + dir.File("hist.sco") + "\"", 2,
                     "--pdf needs the Qt front end"});
  }
  for (const Case& c : cases) {
    EXPECT_EQ(RunShell(std::string("\"") + TALLWICK_BIN + "\" " + Home(dir) + c.args + out),
              c.status)
        << c.args;
    EXPECT_NE(dir.Read("err").find(c.message), std::string::npos)
        << c.args << ": " << dir.Read("err");
  }
  // None of the refused runs may leave a PDF behind, not even a partial one.
  EXPECT_EQ(dir.Read("x.pdf"), "");
}

}  // namespace
}  // namespace tw
