#include "database/report.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "database/pair_packing.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

using testing::Score;

class ReportTest : public testing::RecordTest {
 protected:
  void Print() {
    desktop_.now = win::LocalTime{2024, 5, 5, 10, 0, 0, 0};
    Command(303);
  }
  std::string Report() { return ReadHome("untitled.txt"); }
};

TEST_F(ReportTest, VorendaleClassFromTheDataFile) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", "[Sets]\r\nEx 1=1\r\nEx 2=2\r\n[Names]\r\nPupil A=" + Score(85) +
                             Score(90) + "\r\nPupil B=!1\r\n");
  Command(kDataFileRadio);
  Print();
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
  EXPECT_EQ(Report(),
            "Quillfen Scores  -  5 May 2024\r\n\r\n3 exercises\r\n\r\nAEM AET AHM \r\n\r\n"
            "Ann  3 4 0  > 2.33  -1\r\n"
            "Bert 5 5 5  > 5.00  +2\r\n\r\n"
            "Average of 2 students  >  3.66");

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

TEST_F(ReportTest, OneStudentForms) {
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", "[Sets]\r\nEx 1=1\r\nEx 2=2\r\nEx 3=3\r\n[Names]\r\nPupil A=" +
                             Score(85) + "1\r\nPupil B=!\r\n");
  Command(kDataFileRadio);
  ClickStudent("Pupil A");
  Print();
  EXPECT_EQ(Report(),
            "Vorendale Scores  -  5 May 2024\r\n\r\nPupil A\r\n\r\nEx 1 = 85%\r\n"
            "Ex 2 = -99% > score faked!\r\n\r\nAverage on 2 exercises  >  -7%");
  // A selected exercise not done is listed with 0% and counts as 0.
  Command(kEveryStudentRadio);
  SelectExercises({"Ex 1", "Ex 3"});
  ClickStudent("Pupil A");
  Print();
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
                                "I couldn't write the report C:\\untitled.txt. Is the disk full or "
                                "write-protected?"});
  EXPECT_TRUE(desktop_.text_files.empty());
}

}  // namespace
}  // namespace tw
