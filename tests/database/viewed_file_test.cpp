/*
 * Checks how a student-disk path is turned into the file to read, and when a file counts as a
 * Quillfen score file. Both tests run a table of cases through the functions. Paths that stand for
 * the data file depend on the program folder and data file name in the program-wide state, which
 * the fixture sets before each test and resets afterwards.
 */
#include "database/viewed_file.h"

#include <gtest/gtest.h>

#include "core/program_state.h"
#include "support/program_records.h"

namespace tw {
namespace {

class ViewedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetProgramRecords();
    // The folder ends in a backslash and the name below has no extension, so the two join directly
    // and the mode adds the ending, as in C:\TALLWICK\HIST.sco.
    State().program_folder = "C:\\TALLWICK\\";
    State().data_file_name = "HIST";
  }
  void TearDown() override { testing::ResetProgramRecords(); }
};

TEST_F(ViewedFileTest, TheFileReadForAStudentDiskPath) {
  // A "." decides first, even inside a folder name. Without one, a ":" or more than 8 characters
  // makes a folder: A:ANN is one with 5 characters, while \ANN with 4 means the data file.
  const struct {
    const char* path;
    DiskPathKind kind;
    const char* vorendale;
    const char* quillfen;
  } cases[] = {
      {"A:", DiskPathKind::kDiskFolder, "A:\\vd.vd", "A:\\score.qf"},
      {"C:\\CLASS\\ANN", DiskPathKind::kDiskFolder, "C:\\CLASS\\ANN\\vd.vd",
       "C:\\CLASS\\ANN\\score.qf"},
      // A bare name of up to 8 characters stands for the data file; one of 9 is a folder.
      {"SCORES", DiskPathKind::kDataFile, "C:\\TALLWICK\\HIST.sco", "C:\\TALLWICK\\HIST.qfo"},
      {"ABCDEFGH", DiskPathKind::kDataFile, "C:\\TALLWICK\\HIST.sco", "C:\\TALLWICK\\HIST.qfo"},
      {"ABCDEFGHI", DiskPathKind::kDiskFolder, "ABCDEFGHI\\vd.vd", "ABCDEFGHI\\score.qf"},
      {"A:ANN", DiskPathKind::kDiskFolder, "A:ANN\\vd.vd", "A:ANN\\score.qf"},
      {"\\ANN", DiskPathKind::kDataFile, "C:\\TALLWICK\\HIST.sco", "C:\\TALLWICK\\HIST.qfo"},
      // A "." names the file itself, wherever it stands.
      {"C:\\DISK\\VD.INI", DiskPathKind::kFileNamed, "C:\\DISK\\VD.INI", "C:\\DISK\\VD.INI"},
      {"C:\\DISK\\score.qf", DiskPathKind::kFileNamed, "C:\\DISK\\score.qf", "C:\\DISK\\score.qf"},
      {"C:\\CLASS.1\\ANN", DiskPathKind::kFileNamed, "C:\\CLASS.1\\ANN", "C:\\CLASS.1\\ANN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(KindOfDiskPath(c.path), c.kind);
    // The state's mode is set to match the argument, so the two agree during the call. The kind
    // checked above takes no mode and holds for both.
    State().mode = Mode::kVorendale;
    EXPECT_EQ(StudentDiskFile(c.path, Mode::kVorendale), c.vorendale);
    State().mode = Mode::kQuillfen;
    EXPECT_EQ(StudentDiskFile(c.path, Mode::kQuillfen), c.quillfen);
  }
}

TEST_F(ViewedFileTest, OnlyAQfFileInQuillfenModeIsAScoreFile) {
  // The mode and the ending must both fit, and the ending is .qf in any case. A bare .QF passes,
  // QF lacks the dot, and .qfo runs on past it.
  const struct {
    const char* file;
    Mode mode;
    bool score_file;
  } cases[] = {
      {"A:\\score.qf", Mode::kQuillfen, true},
      {"A:\\SCORE.QF", Mode::kQuillfen, true},
      {"C:\\X.Qf", Mode::kQuillfen, true},
      {"A:\\score.qf", Mode::kVorendale, false},
      {".QF", Mode::kQuillfen, true},
      {"QF", Mode::kQuillfen, false},
      {"C:\\HIST.qfo", Mode::kQuillfen, false},
      {"A:\\vd.vd", Mode::kQuillfen, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsQuillfenScoreFile(c.file, c.mode), c.score_file) << c.file;
  }
}

}  // namespace
}  // namespace tw
