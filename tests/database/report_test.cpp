/*
 * Prints reports through the menu command and compares the text file they leave, along with the
 * message boxes and the files handed to the desktop. Print sets the clock and sends the command,
 * and Report reads the result back. A test first lists students from a data file or a student
 * disk, since the report covers what is listed at that moment. Whole-class and one-student forms
 * are covered in both modes or in Vorendale, then the cases where nothing is listed, written or
 * opened.
 */
#include "database/report.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "database/pair_packing.h"
#include "dos/dos_test_hooks.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

using testing::Score;

class ReportTest : public testing::RecordTest {
 protected:
  // The clock is fixed before the command because the date goes into the report's first line.
  void Print() {
    desktop_.now = win::LocalTime{2024, 5, 5, 10, 0, 0, 0};
    Command(kPrintCommand);
  }
  std::string Report() { return ReadHome("untitled.txt"); }
};

TEST_F(ReportTest, VorendaleClassFromTheDataFile) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", "[Sets]\r\nEx 1=1\r\nEx 2=2\r\n[Names]\r\nPupil A=" + Score(85) +
                             Score(90) + "\r\nPupil B=!1\r\n");
  Command(kDataFileRadio);
  Print();
  // Averages are cut, not rounded: Pupil A has 175 / 2 = 87.5, shown as 87, and Pupil B -99 / 2 =
  // -49.5, shown as -49. The class gets (87 - 49) / 2 = 19. The last line leaves out Pupil B, who
  // has a faked score.
  EXPECT_EQ(Report(),
            "Vorendale Scores  -  5 May 2024\r\n\r\n2 exercises\r\n\r\nEx 1\r\nEx 2\r\n\r\n"
            "Pupil A  85  90  >  87%\r\n"
            "Pupil B   0 -99  > -49%\r\n"
            " Pupil B faked the \"-99\" scores!\r\n\r\n"
            "Average of 2 students  >  19%\r\n"
            "Average of 1 non-cheaters  >  87%");
  EXPECT_EQ(desktop_.text_files, std::vector<std::string>{"C:\\untitled.txt"});
  EXPECT_EQ(Caption(), "Vorendale Score Processor");
}

TEST_F(ReportTest, FailedChecksOfAStudentFileCountAsFaked) {
  StartIn(Mode::kVorendale, "C:\\DISK\\VD.INI");
  // The false marks Ex B as failing its check, so its 60 is replaced by -99 and Smith's average is
  // (80 - 99) / 2 = -9.5, cut to -9. Jones has no scores but still counts as a student at 0%, and
  // is the one non-cheater.
  WriteHome("DISK/VD.INI", testing::StudentIni("Smith, Ann", {{"Ex A", 1, 80}, {"Ex B", 2, 60, false}}));
  Command(kStudentDiskRadio);
  Print();
  EXPECT_NE(Report().find("Jones, Bo    0   0  >   0%\r\nSmith, Ann  80 -99  >  -9%\r\n"
                          " Smith, Ann faked the \"-99\" scores!\r\n\r\n"
                          "Average of 2 students  >  -4%\r\n"
                          "Average of 1 non-cheaters  >  0%"),
            std::string::npos)
      << Report();
}

TEST_F(ReportTest, QuillfenClassFromTheDataFileAndFromTheScoreFile) {
  StartIn(Mode::kQuillfen);
  WriteHome("class.qfo", "[Sets]\r\nAEM=1\r\nAET=2\r\nAHM=3\r\n[Names]\r\nAnn=" +
                             PackPairs("340", Mode::kQuillfen).str() + "\r\nBert=" +
                             PackPairs("555", Mode::kQuillfen).str() + "\r\n");
  Command(kDataFileRadio);
  Print();
  // Ann's 0 counts in her average: (3 + 4 + 0) / 3 = 2.33. The class figure is cut too, 3.66 and
  // not 3.67. The last column fits the distance from level 3: 5.00 gives +2 and 2.33 gives -1.
  EXPECT_EQ(Report(),
            "Quillfen Scores  -  5 May 2024\r\n\r\n3 exercises\r\n\r\nAEM AET AHM \r\n\r\n"
            "Ann  3 4 0  > 2.33  -1\r\n"
            "Bert 5 5 5  > 5.00  +2\r\n\r\n"
            "Average of 2 students  >  3.66");

  // The same levels now come from the score file, and the report has to be the same to the last
  // character.
  WriteScoreQf({{"Ann", "AEM", '3'}, {"Ann", "AET", '4'}, {"Ann", "AHM", '0'},
                {"Bert", "AEM", '5'}, {"Bert", "AET", '5'}, {"Bert", "AHM", '5'}});
  Command(kStudentDiskRadio);
  Print();
  // The level 0 line lists AHM too; the columns are right-aligned in two.
  EXPECT_EQ(Report(),
            "Quillfen Scores  -  5 May 2024\r\n\r\n3 exercises\r\n\r\nAEM AET AHM \r\n\r\n"
            "Ann  3 4 0  > 2.33  -1\r\n"
            "Bert 5 5 5  > 5.00  +2\r\n\r\n"
            "Average of 2 students  >  3.66");
}

TEST_F(ReportTest, FakedLinesOfAWholeClassGiveTenQuotesAndOneCount) {
  StartIn(Mode::kQuillfen);
  std::vector<QfLine> lines;
  for (const char* name : {"Smith Ann", "Lee Bo", "Ng Cy"}) {
    lines.push_back({name, "AEM", '3'});
    // Three students with 12 faked lines each make 36. Ten are quoted and one box counts the other
    // 26, so eleven boxes are expected.
    for (int i = 0; i < 12; ++i) lines.push_back({name, "AET", '9', true});
  }
  WriteScoreQf(lines);
  desktop_.answers.assign(11, win::IDOK);
  Command(kStudentDiskRadio);
  // Listing the disk already shows the boxes once. Taking them here clears the way for counting
  // those of the print command, which needs eleven answers of its own.
  ASSERT_EQ(TakeBoxTexts().size(), 11u);

  desktop_.answers.assign(11, win::IDOK);
  Print();
  const std::vector<std::string> boxes = TakeBoxTexts();
  ASSERT_EQ(boxes.size(), 11u);
  // The tenth box still quotes Smith Ann, whose 12 lines come first in the file.
  EXPECT_EQ(boxes[9], "This score is faked: " + MakeQuillfenLine("Smith Ann", "AET", '9', true));
  EXPECT_EQ(boxes[10], "26 more scores on this disk are faked.");
  // The faked level 9 lines add neither a column nor a figure: each student keeps one level, the
  // genuine 3.
  EXPECT_NE(Report().find("Lee Bo    3  > 3.00  +0\r\nNg Cy     3  > 3.00  +0\r\n"
                          "Smith Ann 3  > 3.00  +0\r\n"),
            std::string::npos)
      << Report();
}

// The score file is read once for the report, not once a student: the reads are cut off a little
// past the file's size, and the last students' best levels, on the file's last lines, are there.
TEST_F(ReportTest, AScoreFileIsReadOnceForTheWholeClass) {
  StartIn(Mode::kQuillfen);
  constexpr int kStudents = 300;
  std::vector<QfLine> lines;
  for (int round = 0; round < 40; ++round) {
    for (int s = 0; s < kStudents; ++s) lines.push_back({"Kid K" + std::to_string(s), "AEM", '1'});
  }
  // The best levels come last in the file, after 12,000 lines of level 1. A read that stopped
  // early would leave students at 1.
  for (int s = 0; s < kStudents; ++s) lines.push_back({"Kid K" + std::to_string(s), "AEM", '9'});
  WriteScoreQf(lines);
  const std::size_t size = ReadHome("DISK/score.qf").size();
  // The file has to be far larger than the 64 KiB to spare below, or a second reading could fit
  // within the limit unnoticed.
  ASSERT_GT(size, 250000u);
  Command(kStudentDiskRadio);
  ASSERT_EQ(Students().size(), static_cast<std::size_t>(kStudents));

  // The limit is set after the list is filled, so that the reading done for the list doesn't use
  // it up. It is lifted again before the report is read back.
  dos::FailReadsAfterForTests(static_cast<std::int64_t>(size) + (64 << 10));
  Print();
  dos::FailReadsAfterForTests(-1);
  const std::string report = Report();
  // Rows as "Kid K7   9  > 9.00  +6": the names padded to the longest, "Kid K299".
  int rows = 0;
  for (std::size_t at = report.find("\r\nKid "); at != std::string::npos;
       at = report.find("\r\nKid ", at + 1)) {
    ++rows;
    // Ten characters are skipped: two for the line end and eight for the padded name. The next 14
    // are the level, the average and the last column.
    EXPECT_EQ(report.substr(at + 10, 14), " 9  > 9.00  +6") << report.substr(at + 2, 24);
  }
  EXPECT_EQ(rows, kStudents);
  EXPECT_NE(report.find("Average of 300 students  >  9.00"), std::string::npos);
}

TEST_F(ReportTest, OneStudentForms) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", "[Sets]\r\nEx 1=1\r\nEx 2=2\r\nEx 3=3\r\n[Names]\r\nPupil A=" +
                             Score(85) + "1\r\nPupil B=!\r\n");
  Command(kDataFileRadio);
  ClickStudent("Pupil A");
  Print();
  // Ex 3 is not done and isn't listed, so the average is over two: (85 - 99) / 2 = -7.
  EXPECT_EQ(Report(),
            "Vorendale Scores  -  5 May 2024\r\n\r\nPupil A\r\n\r\nEx 1 = 85%\r\n"
            "Ex 2 = -99% > score faked!\r\n\r\nAverage on 2 exercises  >  -7%");
  // A selected exercise not done is listed with 0% and counts as 0.
  Command(kEveryStudentRadio);
  SelectExercises({"Ex 1", "Ex 3"});
  ClickStudent("Pupil A");
  Print();
  // Once selected, Ex 3 does count: (85 + 0) / 2 = 42.5, cut to 42.
  EXPECT_NE(Report().find("Ex 1 = 85%\r\nEx 3 = 0%\r\n\r\nAverage on 2 exercises  >  42%"),
            std::string::npos)
      << Report();
}

TEST_F(ReportTest, NothingListedIsSaidAndNothingWritten) {
  StartIn(Mode::kVorendale);
  desktop_.answers = {win::IDOK};
  Print();
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{
                                "I have nothing to make a document about. Try clicking \"Record\" or "
                                "\"Freshen\" first."});
  EXPECT_EQ(Report(), "");
  EXPECT_TRUE(desktop_.text_files.empty());
}

TEST_F(ReportTest, AReportThatCannotBeWrittenIsSaidAndNotOpened) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", "[Sets]\r\nEx 1=1\r\n[Names]\r\nPupil A=" + Score(85) + "\r\n");
  Command(kDataFileRadio);
  // A folder where the file should be: it cannot be created.
  std::filesystem::create_directories(temp_.File("home/untitled.txt"));
  desktop_.answers = {win::IDOK};
  Print();
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{
                                "I couldn't write the report C:\\untitled.txt. Something that is "
                                "not a plain file has its name."});
  EXPECT_TRUE(desktop_.text_files.empty());
}

TEST_F(ReportTest, WithoutAProgramForTextFilesTheTeacherIsToldWhereTheReportIs) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", "[Sets]\r\nEx 1=1\r\n[Names]\r\nPupil A=" + Score(85) + "\r\n");
  Command(kDataFileRadio);
  desktop_.opens_nothing = true;
  desktop_.answers = {win::IDOK};
  Print();
  // The report was handed over before the failure was known, so it is recorded here even though
  // nothing opened. The message gives both the C: path and the real one, as the file itself stays.
  EXPECT_EQ(desktop_.text_files, std::vector<std::string>{"C:\\untitled.txt"});
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{
                                "I wrote the report to C:\\untitled.txt, but no program opened it. "
                                "It is the file " + temp_.File("home/untitled.txt") +
                                ": open it in a text editor to print it."});
  EXPECT_NE(Report().find("Pupil A"), std::string::npos);
}

}  // namespace
}  // namespace tw
