/*
 * Covers what is read from the files beside a Quillfen score file: the student's name, the edition
 * of the tutor and a fallback score file. ReadNameFile starts from Views().viewed_file, puts
 * another file name in place of its last eight characters, and leaves its results in Recording()
 * and in the counters of State(). These are shared, so a test that reads more than once must reset
 * them between cases.
 */
#include "recording/quillfen_name_file.h"

#include <gtest/gtest.h>

#include <string>

#include "database/fallback_score_file.h"
#include "database/score_file_fixture.h"
#include "database/view_state.h"
#include "recording/record_state.h"

namespace tw {
namespace {

class QuillfenNameFileTest : public testing::ScoreFileTest {
 protected:
  void SetUp() override {
    ScoreFileTest::SetUp();
    // ReadNameFile takes no path; the viewed file decides which folder it looks in, and tests that
    // need another folder assign it again.
    Views().viewed_file = "C:\\DISK\\score.qf";
  }
};

std::string Edition(std::size_t length, char seventh) {
  std::string line(length, '.');
  // The seventh character is index 6; a shorter line is left as dots, because there is no such
  // place to write to.
  if (length >= 7) line[6] = seventh;
  return line;
}

// Both conditions are needed: 199 characters with the W are one too few, and nine W's have it in
// place but are far too short. A small w does not count.
TEST(QuillfenEditionTest, WindowsNeedsTwoHundredCharactersAndAWAtSeven) {
  const struct {
    std::string line;
    bool windows;
  } cases[] = {
      {Edition(200, 'W'), true},  {Edition(255, 'W'), true},  {Edition(199, 'W'), false},
      {Edition(200, 'w'), false}, {Edition(200, 'D'), false}, {"", false},
      {"WWWWWWWWW", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWindowsEdition(c.line), c.windows) << c.line.size();
}

// Eight is the length of "score.qf", so the folder with its backslash stays. A path of exactly
// eight characters leaves just the new name, and a shorter one such as "x.qf" gives an empty path.
TEST(BesideScoreFileTest, ReplacesTheLastEightCharacters) {
  EXPECT_EQ(BesideScoreFile("A:\\score.qf", "name.qf"), "A:\\name.qf");
  EXPECT_EQ(BesideScoreFile("C:\\CLASS\\ANN\\SCORE.QF", "screen.txt"), "C:\\CLASS\\ANN\\screen.txt");
  EXPECT_EQ(BesideScoreFile("score.qf", "name.qf"), "name.qf");
  EXPECT_EQ(BesideScoreFile("x.qf", "name.qf"), "");
}

TEST_F(QuillfenNameFileTest, NamesTheStudentAndCountsTheEdition) {
  const struct {
    const char* what;
    std::string edition;
    bool screen_txt;
    const char* message;
    int windows, dos;
  } cases[] = {
      {"Windows", Edition(210, 'W'), false, "Ann Smith from Room 4 used Windows Quillfen.", 1, 0},
      {"short edition line", Edition(199, 'W'), false, "Ann Smith from Room 4 used DOS Quillfen.",
       0, 1},
      {"with screen.txt", "DOS", true,
       "Ann Smith from Room 4 used DOS Quillfen. There's a SCREEN.TXT file.", 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The counters add up from one reading to the next, and a screen.txt would change the message,
    // so each case starts from zero and without that file.
    ResetRecordState();
    ResetState();
    std::filesystem::remove(home_.File("DISK/screen.txt"));
    // The four lines are first name, last name, room and edition. The display name gets its
    // capitals corrected, while recorded_student keeps the spelling of the file with the last name
    // first.
    Put("DISK/name.qf", "ann\r\nSMITH\r\nRoom 4\r\n" + c.edition + "\r\n");
    if (c.screen_txt) Put("DISK/screen.txt", "");
    ReadNameFile();
    EXPECT_EQ(Recording().result_message, c.message);
    EXPECT_EQ(Recording().recorded_student, "SMITH ann");
    EXPECT_EQ(Recording().recorded_display_name, "Ann Smith");
    EXPECT_EQ(State().win_qf, c.windows);
    EXPECT_EQ(State().dos_qf, c.dos);
  }
}

// Each reading must end without touching the earlier message or the counters: no file, an empty
// one, a folder called name.qf, a path with a wildcard, and a path too short to have its last
// eight characters replaced.
TEST_F(QuillfenNameFileTest, AMissingOrEmptyFileChangesNothing) {
  Recording().result_message = "before";
  ReadNameFile();  // none there
  Put("DISK/name.qf", "");
  ReadNameFile();
  std::filesystem::create_directories(home_.File("DISK/sub/name.qf"));
  Views().viewed_file = "C:\\DISK\\sub\\score.qf";
  ReadNameFile();  // a folder of that name
  Views().viewed_file = "C:\\DISK\\*\\score.qf";
  ReadNameFile();
  Views().viewed_file = "a.qf";
  ReadNameFile();
  EXPECT_EQ(Recording().result_message, "before");
  EXPECT_EQ(Recording().recorded_student, "");
  EXPECT_EQ(State().win_qf + State().dos_qf, 0);
}

// Last name, room and edition are all empty here. The fixed words and spaces of the message stay,
// hence the double spaces, and recorded_student is the empty last name, a space and "Ann". An
// empty edition line counts as DOS.
TEST_F(QuillfenNameFileTest, AShortFileLeavesTheMissingLinesEmpty) {
  Put("DISK/name.qf", "Ann");
  ReadNameFile();
  EXPECT_EQ(Recording().result_message, "Ann  from  used DOS Quillfen.");
  EXPECT_EQ(Recording().recorded_student, " Ann");
}

// The name is returned only once the file exists, and it must share the score file's base name:
// other.mac is passed over. score.mac is still there when SCORE.QF is tried, so that empty result
// comes from the case of the ending alone.
TEST_F(QuillfenNameFileTest, TheFallbackScoreFileIsAMacFileBesideIt) {
  EXPECT_EQ(FallbackScoreFileName("C:\\DISK\\score.qf"), "");
  Put("DISK/other.mac", "");
  EXPECT_EQ(FallbackScoreFileName("C:\\DISK\\score.qf"), "");
  Put("DISK/score.mac", "");
  EXPECT_EQ(FallbackScoreFileName("C:\\DISK\\score.qf"), "C:\\DISK\\score.mac");
  EXPECT_EQ(FallbackScoreFileName("C:\\DISK\\SCORE.QF"), "");  // ".qf" in small letters only
  EXPECT_EQ(FallbackScoreFileName("C:\\DISK\\vd.vd"), "");
  std::filesystem::create_directories(home_.File("CLASS/score1.mac"));  // a folder is no file
  EXPECT_EQ(FallbackScoreFileName("C:\\CLASS\\score.qf"), "");
}

}  // namespace
}  // namespace tw
