// A Vorendale student disk whose score.vd cannot be folded into vd.vd: the teacher learns why and
// that nothing of the disk was recorded; a data file that cannot be saved leaves the lists on it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "dos/dos_test_hooks.h"
#include "ini/ini_test_hooks.h"
#include "recording/record_fixture.h"
#include "recording/vorendale_line.h"
#include "resources/ids.h"

namespace tw {
namespace {

using testing::Score;

const std::string kSco = "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=" + Score(40) + "\r\nLee, Cy=" +
                         Score(55) + "\r\n";
const std::string kVd =
    "[Misc]\r\nSKey=QZ7kw#pL\r\n[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=" + Score(70) + "\r\n";

class StudentDiskFaultsTest : public testing::RecordTest {
 public:
  // A folder in place of the floppy's score.vd.
  void FolderForScoreVd() {
    std::filesystem::remove(temp_.File("floppy/score.vd"));
    std::filesystem::create_directory(temp_.File("floppy/score.vd"));
  }

 protected:
  void TearDown() override {
    dos::FailReadsAfterForTests(-1);
    ini::FailNextWriteForTests(ini::WriteStep::kNone, 0);
    RecordTest::TearDown();
  }
  // A floppy in A: with vd.vd and a score.vd of two lines.
  void InsertFloppy() {
    StartIn(Mode::kVorendale, "A:");
    std::filesystem::create_directories(temp_.File("floppy"));
    dos::MapDrive('A', temp_.File("floppy"), dos::kDriveRemovable);
    WriteHome("class.sco", kSco);
    temp_.Write("floppy/vd.vd", kVd);
    temp_.Write("floppy/score.vd", MakeVorendaleLine("Ann", "Smith", "Ex 2", 90, false) + "\r\n" +
                                       MakeVorendaleLine("Ann", "Smith", "Ex 3", 80, false) +
                                       "\r\n");
  }
  std::string Floppy(const std::string& name) { return temp_.Read("floppy/" + name); }
};

const std::string kNext = "Do you want to insert another disk and record more scores?";
const std::string kNotRecorded = "I didn't record the scores of this disk. \n\r\n\r" + kNext;

TEST_F(StudentDiskFaultsTest, AWriteProtectedFloppyIsToldAndNothingOfItIsRecorded) {
  InsertFloppy();
  chmod(temp_.File("floppy/vd.vd").c_str(), 0444);  // read-only, as DOS sees it, even for root
  EXPECT_EQ(Record({win::IDOK, win::IDCANCEL}),
            (std::vector<std::string>{"I couldn't write the new scores of A:\\score.vd into "
                                      "A:\\vd.vd. Is the disk write-protected or full?",
                                      kNotRecorded}));
  EXPECT_EQ(Floppy("vd.vd"), kVd);
  EXPECT_EQ(ReadHome("class.sco"), kSco);
  // The lists show the data file, and no student is shown as recorded.
  EXPECT_EQ(Students(), (std::vector<std::string>{"Lee, Cy", "Smith, Ann"}));
  EXPECT_EQ(Label(kStudentsCaption), "2 students");
  EXPECT_EQ(StudentsList().GetCurSel(), -1);

  // The protection taken off, the same disk records whole.
  chmod(temp_.File("floppy/vd.vd").c_str(), 0644);
  const std::vector<std::string> boxes = Record({win::IDCANCEL});
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], "I recorded the scores. \n\r\n\r" + kNext);
  EXPECT_NE(ReadHome("class.sco").find("Ex 3="), std::string::npos);
}

TEST_F(StudentDiskFaultsTest, AScoreFileThatCannotBeReadIsToldAndNothingIsRecorded) {
  const struct {
    const char* what;
    void (*spoil)(StudentDiskFaultsTest&);
    std::string message;
    const char* vd_after;  // "" for the old vd.vd, else a text the new one holds
  } cases[] = {
      {"a folder in its place",
       [](StudentDiskFaultsTest& t) { t.FolderForScoreVd(); },
       "I can't read A:\\score.vd, so its new scores are not taken in.", ""},
      // The first line is read, then the disk fails: the line read is folded in, as before.
      {"a read error part-way",
       [](StudentDiskFaultsTest&) {
         dos::FailReadsAfterForTests(static_cast<std::int64_t>(
             MakeVorendaleLine("Ann", "Smith", "Ex 2", 90, false).size() + 2));
       },
       "I can't read all of A:\\score.vd, so some of its new scores are not taken in.", "Ex 2="},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RecordTest::TearDown();
    std::filesystem::remove_all(temp_.File("floppy"));
    RecordTest::SetUp();
    InsertFloppy();
    c.spoil(*this);
    EXPECT_EQ(Record({win::IDOK, win::IDCANCEL}),
              (std::vector<std::string>{c.message, kNotRecorded}));
    dos::FailReadsAfterForTests(-1);
    if (*c.vd_after == '\0') {
      EXPECT_EQ(Floppy("vd.vd"), kVd);
    } else {
      EXPECT_NE(Floppy("vd.vd").find(c.vd_after), std::string::npos);
      EXPECT_EQ(Floppy("vd.vd").find("Ex 3="), std::string::npos);
    }
    EXPECT_EQ(ReadHome("class.sco"), kSco);
  }
}

TEST_F(StudentDiskFaultsTest, AFailedSaveEndsTheLoopAndTheListsShowTheDataFile) {
  InsertFloppy();
  ini::FailNextWriteForTests(ini::WriteStep::kRename, EIO,
                             dos::ToHostFile("C:\\class.sco"));
  EXPECT_EQ(Record({win::IDOK}),
            std::vector<std::string>{
                "I couldn't save the scores in C:\\class.sco. The system said: Input/output "
                "error."});
  EXPECT_EQ(ReadHome("class.sco"), kSco);
  EXPECT_EQ(Students(), (std::vector<std::string>{"Lee, Cy", "Smith, Ann"}));
  EXPECT_EQ(Label(kStudentsCaption), "2 students");
  EXPECT_EQ(Label(kExercisesCaption), "1 exercise totally");
}

}  // namespace
}  // namespace tw
