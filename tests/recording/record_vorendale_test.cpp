#include <gtest/gtest.h>

#include <string>

#include "core/profile.h"
#include "ini/ini_file.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

using testing::DiskScore;
using testing::Score;
using testing::StudentIni;

constexpr const char* kData = "C:\\class.sco";
class RecordVorendaleTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    StartIn(Mode::kVorendale, "C:\\DISK\\VD.INI");
  }
};

TEST_F(RecordVorendaleTest, BestScoresStayTheFakedMarkWinsAndNewExercisesGetTheNextNumber) {
  // In the data file: Ex A 70 at set 2, Ex B 90 at set 3, and sets handed out up to 5.
  WriteHome("class.sco", "[Misc]\r\nNumber of sets=5\r\n[Sets]\r\nEx A=2\r\nEx B=3\r\n"
                         "[Names]\r\nSmith, Ann=!" + Score(70) + Score(90) + "\r\n"
                         "Lee, Cy=!" + Score(60) + "\r\n");
  WriteHome("DISK/VD.INI", StudentIni("Smith, Ann", {{"Ex A", 1, 80},
                                                     {"Ex B", 2, 95, false},
                                                     {"Ex C", 3, 50},
                                                     {"Ex D", 4, 40}}));

  const unsigned long writes_before = ini::FileWriteCount();
  EXPECT_EQ(Record(), std::vector<std::string>{"I recorded the scores. \n\r\n\r"});
  EXPECT_EQ(ini::FileWriteCount() - writes_before, 1u);

  // Ex A rises to 80; Ex B failed its check: the faked mark, over the higher 90 already there.
  EXPECT_EQ(DataValue(kData, "Names", "Smith, Ann"), "!" + Score(80) + "1" + "!!" + Score(50) +
                                                        Score(40));
  EXPECT_EQ(DataValue(kData, "Sets", "Ex C"), "6");
  EXPECT_EQ(DataValue(kData, "Sets", "Ex D"), "7");
  EXPECT_EQ(DataValue(kData, "Misc", "Number of sets"), "7");
  EXPECT_EQ(DataValue(kData, "Misc", "Version"), "");
  // A student of the disk without scores gets an entry all the same; another keeps hers.
  EXPECT_EQ(ProfileRead(kData, "Names", "Jones, Bo", "missing", 253), "");
  EXPECT_EQ(DataValue(kData, "Names", "Lee, Cy"), "!" + Score(60));

  EXPECT_EQ(Label(kStudentsCaption), "2 students recorded");
  EXPECT_EQ(Label(kExercisesCaption), "4 exercises recorded");
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"Ex A", "Ex B", "Ex C", "Ex D"}));
}

// Each student of the disk is checked against the same key and sets, with his own check string.
TEST_F(RecordVorendaleTest, EveryStudentIsCheckedWithHisOwnCheckString) {
  WriteHome("class.sco", "[Misc]\r\nNumber of sets=0\r\n");
  const std::string key = "QZ7kw#pL";
  const auto check = [&](const char* student, const char* exercise, int p, bool genuine) {
    const char c = ScoreCheckChar(student, exercise, key, p, true);
    return std::string(1, genuine ? c : (c == '#' ? '$' : '#'));
  };
  WriteHome("DISK/VD.INI",
            "[Misc]\r\nSKey=" + key + "\r\n[Sets]\r\nEx A=1\r\nEx B=2\r\n[Names]\r\n" +
                "Smith, Ann=" + Score(80) + Score(90) + "\r\nLee, Cy=" + Score(60) + Score(70) +
                "\r\n[Verify]\r\nSmith, Ann=" + check("Smith, Ann", "Ex A", 80, true) +
                check("Smith, Ann", "Ex B", 90, false) + "\r\nLee, Cy=" +
                check("Lee, Cy", "Ex A", 60, false) + check("Lee, Cy", "Ex B", 70, true) + "\r\n");
  Record();
  EXPECT_EQ(DataValue(kData, "Names", "Smith, Ann"), Score(80) + "1");
  EXPECT_EQ(DataValue(kData, "Names", "Lee, Cy"), "1" + Score(70));
}

// The data file named in the box is read as the student file while the recording writes it.
TEST_F(RecordVorendaleTest, TheDataFileRecordedIntoItselfStaysAsItWas) {
  StartIn(Mode::kVorendale, "C:\\class.sco");
  const std::string data = "[Misc]\r\nNumber of sets=2\r\n[Sets]\r\nEx A=1\r\nEx B=2\r\n"
                           "[Names]\r\nSmith, Ann=" + Score(80) + "1\r\nLee, Cy=!" + Score(70) +
                           "\r\n";
  WriteHome("class.sco", data);
  ini::DropCacheForTests();
  Record();
  EXPECT_EQ(ReadHome("class.sco"), data);
  EXPECT_EQ(Label(kStudentsCaption), "2 students recorded");
}

TEST_F(RecordVorendaleTest, ALowerScoreLeavesTheDataFileAsItWas) {
  const std::string data = "[Misc]\r\nNumber of sets=1\r\n[Sets]\r\nEx A=1\r\n"
                           "[Names]\r\nSmith, Ann=" + Score(90) + "\r\nJones, Bo=\r\n";
  WriteHome("class.sco", data);
  WriteHome("DISK/VD.INI", StudentIni("Smith, Ann", {{"Ex A", 1, 60}}));
  Record();
  EXPECT_EQ(ReadHome("class.sco"), data);
}

TEST_F(RecordVorendaleTest, AFullDataFileLeavesTheNewExerciseOutAndSaysSo) {
  WriteHome("class.sco", "[Misc]\r\nNumber of sets=249\r\n[Sets]\r\nEx A=249\r\n");
  WriteHome("DISK/VD.INI", StudentIni("Smith, Ann", {{"Ex A", 1, 60}, {"Ex B", 2, 70}}));
  EXPECT_EQ(Record({win::IDOK, win::IDOK}),
            (std::vector<std::string>{SetLimitMessage("Ex B").str(),
                                      "I recorded the scores except the exercise Ex B. \n\r\n\r"}));
  const std::string scores = DataValue(kData, "Names", "Smith, Ann");
  ASSERT_EQ(scores.size(), 249u);
  EXPECT_EQ(scores.back(), Score(60)[0]);
  EXPECT_EQ(DataValue(kData, "Sets", "Ex B"), "");
  // The disk's two exercises are listed; the caption counts the one recorded.
  EXPECT_EQ(Exercises(), (std::vector<std::string>{"Ex A", "Ex B"}));
  EXPECT_EQ(Label(kExercisesCaption), "1 exercise recorded");
  EXPECT_EQ(Label(kStudentsCaption), "2 students recorded");
}

TEST_F(RecordVorendaleTest, ExercisesPastTheLimitAreCountedOnce) {
  WriteHome("class.sco", "[Misc]\r\nNumber of sets=249\r\n[Sets]\r\nEx A=249\r\n");
  WriteHome("DISK/VD.INI",
            StudentIni("Smith, Ann", {{"Ex A", 1, 60}, {"Ex B", 2, 70}, {"Ex C", 3, 80}}));
  EXPECT_EQ(Record({win::IDOK, win::IDOK}),
            (std::vector<std::string>{"I didn't record 2 exercises, Ex B and 1 more -- a score "
                                      "file can hold only 249 exercises.",
                                      "I recorded the scores except 2 exercises, Ex B and 1 "
                                      "more. \n\r\n\r"}));
  EXPECT_EQ(DataValue(kData, "Names", "Smith, Ann").size(), 249u);
  EXPECT_EQ(Label(kExercisesCaption), "1 exercise recorded");
}

// A student file named in the box under a name the key check does not cover: characters that are
// no score are not carried into the data file, where one above 100 percent would stand above every
// genuine score to come.
TEST_F(RecordVorendaleTest, ACharacterThatIsNoScoreIsNotCarriedOver) {
  StartIn(Mode::kVorendale, "C:\\DISK\\SCORES.DAT");
  const struct {
    const char* what;
    char stored;       // the character in the student file
    std::string kept;  // the data file's string for Ex A afterwards
  } cases[] = {
      {"101 percent", static_cast<char>(151), "!"},
      {"code 200", static_cast<char>(200), "!"},
      {"code 255", static_cast<char>(255), "!"},
      {"100 percent", static_cast<char>(150), Score(100)},
      {"the faked mark", '1', "1"},
  };
  for (const auto& c : cases) {
    WriteHome("class.sco", "[Misc]\r\nNumber of sets=1\r\n[Sets]\r\nEx A=1\r\n");
    WriteHome("DISK/SCORES.DAT",
              "[Sets]\r\nEx A=1\r\n[Names]\r\nSmith, Ann=" + std::string(1, c.stored) + "\r\n");
    ini::DropCacheForTests();
    Record();
    EXPECT_EQ(DataValue(kData, "Names", "Smith, Ann"), c.kept) << c.what;
  }
  // A genuine score recorded later rises above what the bad character left.
  WriteHome("class.sco", "[Misc]\r\nNumber of sets=1\r\n[Sets]\r\nEx A=1\r\n");
  WriteHome("DISK/SCORES.DAT", "[Sets]\r\nEx A=1\r\n[Names]\r\nSmith, Ann=\xc8\r\n");
  ini::DropCacheForTests();
  Record();
  WriteHome("DISK/SCORES.DAT", "[Sets]\r\nEx A=1\r\n[Names]\r\nSmith, Ann=" + Score(70) + "\r\n");
  ini::DropCacheForTests();
  Record();
  EXPECT_EQ(DataValue(kData, "Names", "Smith, Ann"), Score(70));
}

// A data file whose names list fills the key-list buffer: a new student would be cut when listed.
TEST_F(RecordVorendaleTest, NewStudentsPastTheRoomOfTheNamesListAreLeftOutAndSaid) {
  std::string names;
  for (std::size_t listed = 0; listed < kKeyListBufferSize;) {
    const std::string key = "Old" + std::to_string(names.size()) + ", Kid";
    names += key + "=!\r\n";
    listed += key.size() + 1;
  }
  WriteHome("class.sco", "[Misc]\r\nNumber of sets=1\r\n[Sets]\r\nEx A=1\r\n[Names]\r\n" + names);
  StartIn(Mode::kVorendale, "C:\\DISK\\SCORES.DAT");
  WriteHome("DISK/SCORES.DAT", "[Sets]\r\nEx A=1\r\nEx B=2\r\n[Names]\r\nSmith, Ann=" + Score(60) +
                                   Score(70) + "\r\nOld0, Kid=" + Score(90) + "\r\nZulu, Al=\r\n");
  EXPECT_EQ(Record({win::IDOK, win::IDOK}),
            (std::vector<std::string>{"I didn't record 2 scores of Smith, Ann and 1 more "
                                      "-- the data file has no room for more student names.",
                                      "I recorded the scores except 2 scores of Smith, Ann and "
                                      "1 more. \n\r\n\r"}));
  EXPECT_EQ(ProfileRead(kData, "Names", "Smith, Ann", "missing", 253), "missing");
  EXPECT_EQ(ProfileRead(kData, "Names", "Zulu, Al", "missing", 253), "missing");
  // A student the data file holds already is recorded as ever.
  EXPECT_EQ(DataValue(kData, "Names", "Old0, Kid"), Score(90));
  EXPECT_EQ(Label(kStudentsCaption), "1 student recorded");
  const std::vector<Text> listed = ProfileListKeys(kData, "Names");
  EXPECT_EQ(listed.size(), ini::ListKeys(temp_.File("home/class.sco"), "Names").size());
}

TEST_F(RecordVorendaleTest, NoStudentOnTheDiskIsNoScoreFile) {
  EXPECT_EQ(Record(), std::vector<std::string>{"No SCORE file\n\r\n\r"});
  EXPECT_EQ(Label(kStudentsCaption), "0 students recorded");
}

// With exercises selected, the message names the student and sums the selected exercises.
TEST_F(RecordVorendaleTest, TheNamedStudentComesFromVdOrFromTheFirstStudent) {
  const struct {
    const char* what;
    std::string extra;  // more lines of "Misc" and a "VD" section
    std::string message;
    const char* recorded;  // as the list selects it, in any letter case
    int win_vd, dos_vd;
  } cases[] = {
      {"VD section", "Format=Windows\r\n[VD]\r\nFirst name=ann\r\nLast name=SMITH\r\n[Misc]\r\n",
       "Ann Smith used Windows Vorendale.", "SMITH, ann", 1, 0},
      {"first Names key", "Format=dos\r\n", "Ann Smith used dos Vorendale.", "Smith, Ann", 0, 1},
      {"no Format", "", "Ann Smith used Vorendale.", "Smith, Ann", 0, 0},
  };
  WriteHome("class.sco", "[Misc]\r\nNumber of sets=2\r\n[Sets]\r\nEx A=1\r\nEx B=2\r\n"
                         "[Names]\r\nLee, Cy=\r\n");
  Command(kDataFileRadio);
  ExercisesList().SetSel(true, ExercisesList().FindStringExact(-1, "Ex B"));
  Command(kSelectedExercisesRadio);
  ASSERT_EQ(Views().selected_count, 1);
  for (const auto& c : cases) {
    State().win_vd = State().dos_vd = 0;
    WriteHome("DISK/VD.INI", StudentIni("Smith, Ann", {{"Ex B", 1, 80}, {"Ex A", 2, 20}}, c.extra));
    ini::DropCacheForTests();
    EXPECT_EQ(Record(), std::vector<std::string>{c.message +
                                                 "\n\r\n\rThe one exercise done  -  80% average"
                                                 "\n\r\n\r"})
        << c.what;
    EXPECT_EQ(Recording().recorded_student, c.recorded) << c.what;
    EXPECT_EQ(State().win_vd, c.win_vd) << c.what;
    EXPECT_EQ(State().dos_vd, c.dos_vd) << c.what;
    EXPECT_EQ(Exercises(), std::vector<std::string>{"Ex B"}) << c.what;
  }
}

}  // namespace
}  // namespace tw
