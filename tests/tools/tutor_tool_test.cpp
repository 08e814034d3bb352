// tallwick-tutor as its users run it: the files it writes are what the program reads.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/program_state.h"
#include "database/key_check.h"
#include "database/view_state.h"
#include "dos/dos_fs.h"
#include "ini/ini_file.h"
#include "ini/ini_test_hooks.h"
#include "recording/convert_score_file.h"
#include "recording/quillfen_line.h"
#include "recording/quillfen_name_file.h"
#include "recording/vorendale_line.h"
#include "support/program_records.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

// Single quotes keep the shell from touching the spaces, tabs and carriage returns in an argument.
// A quote inside has to close the string, add an escaped quote and open it again: o'brien becomes
// 'o'\''brien'.
std::string Quoted(const std::string& arg) {
  std::string out = "'";
  for (const char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs the tool as a separate process in a temporary folder, then reads its files back with the
// program's own code. gtest builds a new fixture for each test, so no test sees the files of
// another.
class TutorToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so a build without the tool reports
    // skipped tests, not failed ones.
    if (!std::filesystem::exists(TALLWICK_TUTOR_BIN)) GTEST_SKIP() << "tallwick-tutor not built";
  }
  void TearDown() override { testing::ResetProgramRecords(); }

  // The tool's exit status.
  int Run(std::initializer_list<std::string> args) const {
    std::string command = Quoted(TALLWICK_TUTOR_BIN);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    command += " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, which has to be decoded first. No test expects -1, so a
    // shell that did not exit normally fails the test.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Dir(const std::string& name) const { return dir_.File(name); }
  // Bytes after the last CR LF are not returned; they fail the test at the check below. An empty
  // file gives no lines.
  std::vector<std::string> Lines(const std::string& relative) const {
    const std::string bytes = dir_.Read(relative);
    std::vector<std::string> lines;
    std::size_t begin = 0;
    // "a\r\nb\r\n" is 6 bytes: the ends are found at 1 and 4, and begin moves to 3 and then to 6,
    // the size.
    for (std::size_t end; (end = bytes.find("\r\n", begin)) != std::string::npos; begin = end + 2) {
      lines.push_back(bytes.substr(begin, end - begin));
    }
    EXPECT_EQ(begin, bytes.size()) << "every line ends with CR LF";
    return lines;
  }

  testing::TempDir dir_;
};

TEST_F(TutorToolTest, VorendaleLinesPassTheProgramsCheckUnlessFaked) {
  // Neither the folder nor its parent exists yet, so the tool has to make both. The later runs
  // must append, or the count of 3 below fails.
  ASSERT_EQ(Run({"vd", Dir("new/disk"), "Ann", "Smith", "Lesson 1", "85"}), 0);
  ASSERT_EQ(Run({"vd", "--fake", Dir("new/disk"), "Ann", "Smith", "Lesson 2", "70"}), 0);
  ASSERT_EQ(Run({"vd", Dir("new/disk"), "Bo", "Lee", "Lesson 1", "0"}), 0);
  const std::vector<std::string> lines = Lines("new/disk/score.vd");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(VorendaleLineCheck(lines[0]));
  EXPECT_FALSE(VorendaleLineCheck(lines[1]));
  EXPECT_TRUE(VorendaleLineCheck(lines[2]));
  // The score is the byte at index 9, stored 33 above its value: 85 gives 118, and 70 in the next
  // line gives 103.
  EXPECT_EQ(lines[0].substr(9), std::string(1, char(85 + 33)) + "Ann\tSmith\tLesson 1");
  EXPECT_EQ(lines[1][9], char(70 + 33));
}

// What --help promises of a faked Vorendale line: folded with the rest, and found out only when
// the student file is read under a name holding ".INI".
TEST_F(TutorToolTest, AFakedVorendaleLineFailsTheKeyCheckOnlyUnderAnIniName) {
  ASSERT_EQ(Run({"vd", "--fake", Dir("DISK"), "Ann", "Smith", "Verbs", "95"}), 0);
  ASSERT_EQ(Run({"vd", Dir("DISK"), "Ann", "Smith", "Nouns", "60"}), 0);
  dos::SetHome(dir_.path());
  ResetState();
  ResetViewState();
  State().mode = Mode::kVorendale;
  State().view_source = ViewSource::kStudentDisk;
  State().student_disk = "C:\\DISK";
  // The conversion works from the State fields set above. DISK/vd.vd must exist after it, since
  // copy_file below throws without it.
  EXPECT_TRUE(ConvertScoreFile().empty());
  ini::DropCacheForTests();
  // The same bytes under a second name, so that a difference between the two cases can come from
  // the name alone.
  std::filesystem::copy_file(Dir("DISK/vd.vd"), Dir("DISK/VD.INI"));
  // The flags hold one character for each score, in the order written: "01" is a failed check for
  // the faked Verbs line and a passed one for Nouns.
  const struct {
    const char* file;
    const char* flags;
  } cases[] = {{"C:\\DISK\\vd.vd", "11"}, {"C:\\DISK\\VD.INI", "01"}};
  for (const auto& c : cases) {
    // KeyCheck reads the file and the student from the view state and leaves its results there, so
    // both are set before each call. The student is named last name first.
    Views().viewed_file = c.file;
    Views().current_student = "Smith, Ann";
    KeyCheck();
    // The scores are the same in both cases, 95 + 50 = 145 and 60 + 50 = 110: a failed check shows
    // in the flags and does not remove the score.
    EXPECT_EQ(Views().current_scores.str(), std::string({char(95 + 50), char(60 + 50)})) << c.file;
    EXPECT_EQ(Views().check_flags, c.flags) << c.file;
  }
  ResetViewState();
  ResetState();
}

TEST_F(TutorToolTest, QuillfenLinesPassTheProgramsCheckUnlessFaked) {
  ASSERT_EQ(Run({"qf", Dir("disk"), "Smith Ann", "AEM", "3"}), 0);
  ASSERT_EQ(Run({"qf", Dir("disk"), "Smith Ann", "C", "5", "--fake"}), 0);
  const std::vector<std::string> lines = Lines("disk/score.qf");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(IsQuillfenScoreLine(lines[0]) && QuillfenLineCheck(lines[0]));
  EXPECT_FALSE(QuillfenLineCheck(lines[1]));
  // A faked line still parses into its fields; just the check fails. The level is the character
  // '5', not the number 5.
  const QuillfenScore score = ParseQuillfenLine(lines[1]);
  EXPECT_EQ(score.student, "Smith Ann");
  EXPECT_EQ(score.code, "C");
  EXPECT_EQ(score.level, '5');
}

TEST_F(TutorToolTest, NameFilesFollowTheEditionRule) {
  ASSERT_EQ(Run({"qf-name", Dir("win"), "Ann", "Smith", "Room 4", "windows"}), 0);
  ASSERT_EQ(Run({"qf-name", Dir("dos"), "Bo", "Lee", "Room 5", "dos"}), 0);
  const std::vector<std::string> win = Lines("win/name.qf");
  const std::vector<std::string> dos = Lines("dos/name.qf");
  // The size is asserted first because indexing past the end of a vector is undefined.
  ASSERT_EQ(win.size(), 4u);
  ASSERT_EQ(dos.size(), 4u);
  EXPECT_EQ(win[0], "Ann");
  EXPECT_EQ(win[1], "Smith");
  EXPECT_EQ(win[2], "Room 4");
  EXPECT_TRUE(IsWindowsEdition(win[3]));
  EXPECT_FALSE(IsWindowsEdition(dos[3]));
}

TEST_F(TutorToolTest, VdInfoWritesTheStudentAndTheEdition) {
  ASSERT_EQ(Run({"vd-info", Dir("disk"), "Ann", "Smith", "Windows"}), 0);
  const std::string vd = Dir("disk/vd.vd");
  // The section is asked for as VD here and as vd in the next line, so the lookup has to ignore
  // case.
  EXPECT_EQ(ini::ReadValue(vd, "VD", "First name"), "Ann");
  EXPECT_EQ(ini::ReadValue(vd, "vd", "last name"), "Smith");
  EXPECT_EQ(ini::ReadValue(vd, "Misc", "Format"), "Windows");
}

TEST_F(TutorToolTest, OldDataFilesHaveNineHeaderLinesThenNamesAndScores) {
  ASSERT_EQ(Run({"th", Dir("old/CLASS1.TH"), "mcdonald o'brien", "0012", "Ann Lee", "9"}), 0);
  const std::vector<std::string> lines = Lines("old/CLASS1.TH");
  // Nine header lines and two lines for each of the two students: 9 + 4 = 13. The names and scores
  // stay as given, lower case and leading zeros included.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.end()),
            (std::vector<std::string>{"mcdonald o'brien", "0012", "Ann Lee", "9"}));
}

TEST_F(TutorToolTest, RefusesWhatATutorWouldNeverWrite) {
  // Scores run from 0 to 100 and levels from 1 to 9. A tab separates the fields of a Vorendale
  // line and a carriage return belongs to the line end, so neither may come in through a name.
  const std::initializer_list<std::string> refused[] = {
      {"vd", Dir("d"), "Ann", "Smith", "Verbs", "101"},
      {"vd", Dir("d"), "Ann", "Smith", "Verbs", "-1"},
      {"vd", Dir("d"), "Ann", "Smith", "Verbs"},
      {"vd", Dir("d"), "Ann\tX", "Smith", "Verbs", "50"},
      {"qf", Dir("d"), "Smith Ann", "AEM", "0"},
      {"qf", Dir("d"), "Smith Ann", "AEM", "10"},
      {"qf", Dir("d"), "Smith\rAnn", "AEM", "1"},
      {"qf-name", Dir("d"), "Ann", "Smith", "Room 4", "mac"},
      {"th", Dir("d/x.th"), "Ann"},
      {"nonsense"},
      {},
  };
  // Status 2 is for bad arguments, 1 for a failed write and 0 for success, --help included.
  for (const auto& args : refused) EXPECT_EQ(Run(args), 2) << "bad arguments";
  EXPECT_FALSE(std::filesystem::exists(Dir("d/score.vd")));
  EXPECT_FALSE(std::filesystem::exists(Dir("d/score.qf")));
  EXPECT_EQ(Run({"--help"}), 0);
  // A folder that cannot be made is a write that failed.
  std::filesystem::create_directories(Dir("x"));
  { std::ofstream(Dir("x/blocker")) << "a file"; }
  // These arguments are valid, so the status is 1 and not 2. No folder can be made below a regular
  // file, whoever runs the test.
  EXPECT_EQ(Run({"vd", Dir("x/blocker/disk"), "Ann", "Smith", "Verbs", "50"}), 1);
  EXPECT_EQ(Run({"qf-name", Dir("x/blocker/disk"), "Ann", "Smith", "Room 4", "dos"}), 1);
}

}  // namespace
}  // namespace tw
