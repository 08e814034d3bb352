// What RecordScores settles before it reads: the other tutor's question, the kopy marker, and
// what a recording with all exercises shown leaves alone.
#include "recording/record_scores.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "recording/record_fixture.h"
#include "recording/vorendale_line.h"

namespace tw {
namespace {

using testing::Score;

constexpr const char* kRecorded = "I recorded the scores. \n\r\n\r";
constexpr const char* kToVorendale =
    "This disk has a Vorendale score -- do you want me to switch to the Vorendale score "
    "processor?";
constexpr const char* kToQuillfen =
    "This disk has a Quillfen score -- do you want me to switch to the Quillfen score processor?";

// Score(70) is the character with code 50 + 70 = 120, 'x'. It stands first in Ann's string because
// "Ex 1" has set number 1.
std::string VdFile() {
  return "[Misc]\r\nFormat=Windows\r\n[VD]\r\nFirst name=Ann\r\nLast name=Smith\r\n"
         "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=" + Score(70) + "\r\n";
}

class RecordScoresTest : public testing::RecordTest {
 protected:
  // A fresh start in the same home, as the program run again.
  void Restart(Mode mode) {
    // The test framework has already run SetUp and will run TearDown once more at the end, so the
    // two calls must stay in this order for each start to have its end.
    RecordTest::TearDown();
    RecordTest::SetUp();
    StartIn(mode);
  }
};

// With its own tutor's file present, each mode reads that one and leaves the other alone. The
// spelling of the student shows which was read: "Smith Ann" comes from score.qf, "Smith, Ann" from
// vd.vd.
TEST_F(RecordScoresTest, ADiskWithBothTutorsFilesAsksNothingInEitherMode) {
  for (const Mode mode : {Mode::kVorendale, Mode::kQuillfen}) {
    SCOPED_TRACE(mode == Mode::kQuillfen ? "Quillfen" : "Vorendale");
    Restart(mode);
    WriteHome("DISK/vd.vd", VdFile());
    WriteScoreQf({{"Smith Ann", "AEM", '3'}});
    EXPECT_EQ(Record(), std::vector<std::string>{kRecorded});
    EXPECT_EQ(State().mode, mode);
    EXPECT_EQ(Students(), std::vector<std::string>{mode == Mode::kQuillfen ? "Smith Ann"
                                                                           : "Smith, Ann"});
  }
}

TEST_F(RecordScoresTest, AVorendaleDiskInQuillfenModeOffersTheSwitch) {
  StartIn(Mode::kQuillfen);
  WriteHome("DISK/vd.vd", VdFile());
  // No: the Quillfen reading finds no score file.
  EXPECT_EQ(Record({win::IDNO, win::IDOK}),
            (std::vector<std::string>{kToVorendale, "No SCORE file\n\r\n\r"}));
  EXPECT_EQ(State().mode, Mode::kQuillfen);
  EXPECT_EQ(ReadHome("CLASS.qfo"), "");

  // Yes: the switch, and nothing recorded.
  const std::vector<std::string> boxes = Record({win::IDYES, win::IDOK});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], kToVorendale);
  // Only the start of the text is compared, since more may follow it.
  EXPECT_EQ(boxes[1].rfind("I switched to the Vorendale score processor.", 0), 0u) << boxes[1];
  EXPECT_EQ(State().mode, Mode::kVorendale);
  EXPECT_EQ(ReadHome("class.sco"), "");
}

TEST_F(RecordScoresTest, AQuillfenDiskInVorendaleModeOffersTheSwitch) {
  StartIn(Mode::kVorendale);
  WriteScoreQf({{"Smith Ann", "AEM", '3'}});
  EXPECT_EQ(Record({win::IDNO, win::IDOK}),
            (std::vector<std::string>{kToQuillfen, "No SCORE file\n\r\n\r"}));
  // Here too the question returns after a no. Only the first box is compared; the second answer is
  // for the message that follows the switch.
  EXPECT_EQ(Record({win::IDYES, win::IDOK}).front(), kToQuillfen);
  EXPECT_EQ(State().mode, Mode::kQuillfen);
}

// Each Record sets the marker anew, so it must go both ways: empty without the file, "!" once it
// is there, and empty again when only a folder has the name.
TEST_F(RecordScoresTest, TheKopyMarkerSaysWhetherTheDiskHoldsKopyBat) {
  StartIn(Mode::kQuillfen);
  WriteScoreQf({{"Smith Ann", "AEM", '3'}});
  Record();
  EXPECT_EQ(Recording().kopy_marker.str(), "");
  WriteHome("DISK/KOPY.BAT", "@echo off\r\n");
  Record();
  EXPECT_EQ(Recording().kopy_marker.str(), "!");
  // Only a file counts.
  std::filesystem::remove(temp_.File("home/DISK/KOPY.BAT"));
  // The file has to be gone first, so that the folder is the only thing left under that name in
  // either case of letters.
  std::filesystem::create_directories(temp_.File("home/DISK/kopy.bat"));
  Record();
  EXPECT_EQ(Recording().kopy_marker.str(), "");
}

// With all exercises shown, nobody is named: the edition counters stay and "name.qf" is not read.
TEST_F(RecordScoresTest, WithAllExercisesShownNoStudentIsNamedAndNoEditionCounted) {
  // No exercises are selected after StartIn, so the recording ends in the plain success text even
  // though vd.vd names its student.
  StartIn(Mode::kVorendale);
  WriteHome("DISK/vd.vd", VdFile());
  EXPECT_EQ(Record(), std::vector<std::string>{kRecorded});
  EXPECT_EQ(State().win_vd, 0);
  EXPECT_EQ(State().dos_vd, 0);
  EXPECT_EQ(Recording().recorded_student.str(), "");

  Restart(Mode::kQuillfen);
  WriteScoreQf({{"Smith Ann", "AEM", '3'}});
  // If this file were read, dos_qf would become 1 and Ann Smith would be the recorded student.
  // Zero counters and an empty name therefore show that it was left alone.
  WriteHome("DISK/name.qf", "Ann\r\nSmith\r\nRoom 4\r\nDOS\r\n");
  WriteHome("DISK/screen.txt", "x");
  EXPECT_EQ(Record(), std::vector<std::string>{kRecorded});
  EXPECT_EQ(State().win_qf, 0);
  EXPECT_EQ(State().dos_qf, 0);
  EXPECT_EQ(Recording().recorded_student.str(), "");
}

// Lines of score.vd that the fold into vd.vd leaves out never reach the data file either: the
// recording's closing words name them, with and without the student named.
TEST_F(RecordScoresTest, LinesTheFoldLeftOutAreNamedInTheClosingWords) {
  const std::string warning =
      "I didn't record a score of Smith=, Ann -- a name can't hold \"=\" or a line break, or "
      "begin with \"[\" or \";\".";
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", "[Misc]\r\nNumber of sets=1\r\n[Sets]\r\nVerbs=1\r\n");
  WriteHome("DISK/score.vd", MakeVorendaleLine("Ann", "Smith=", "Verbs", 60, false) + "\r\n" +
                                 MakeVorendaleLine("Bo", "Lee", "Verbs", 70, false) + "\r\n");
  EXPECT_EQ(Record({win::IDOK, win::IDOK}),
            (std::vector<std::string>{
                warning, "I recorded the scores except a score of Smith=, Ann. \n\r\n\r"}));
  EXPECT_EQ(DataValue("C:\\class.sco", "Names", "Lee, Bo"), Score(70));

  // With an exercise selected the student is named first, and the summary follows.
  Command(kDataFileRadio);
  SelectExercises({"Verbs"});
  const std::vector<std::string> boxes = Record({win::IDOK, win::IDOK});
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], warning);
  EXPECT_EQ(boxes[1].rfind("Bo Lee used Vorendale. I recorded the scores except a score of "
                           "Smith=, Ann.\n\r\n\r",
                           0),
            0u)
      << boxes[1];
}

}  // namespace
}  // namespace tw
