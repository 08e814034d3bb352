// A disk update and an erase run against a fresh home and a removable drive A:, with a fake
// desktop answering the questions: the failures that the transcripts cannot inject.
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "diskservice/copy_buffer.h"
#include "diskservice/erase_student_files.h"
#include "diskservice/update_student_disk.h"
#include "platform/dos_fs.h"
#include "platform/dos_test_hooks.h"
#include "shell/main_window_fixture.h"

namespace tw {
namespace {

class DiskUpdateTest : public testing::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    temp_.Write("home/UPD/LESSON1.EXE", std::string(150000, 'L'));  // three buffers' worth
    temp_.Write("home/UPD/LESSON2.EXE", "second");
    std::filesystem::create_directories(temp_.File("floppy"));
    dos::MapDrive('A', temp_.File("floppy"), dos::kDriveRemovable);
    WriteSettings("Quillfen=0\r\nUpdate directory=C:\\UPD\r\nStudent disk=A:\\\r\nNoisy=1\r\n");
    ASSERT_TRUE(Start());
    TakeBoxTexts();
    desktop_.sounds.clear();
  }
  void TearDown() override {
    dos::FailWritesAfterForTests(-1);
    dos::FailFlushesForTests(false);
    LimitCopyBufferForTests(-1);
    MainWindowTest::TearDown();
  }
  std::vector<std::string> FloppyNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(temp_.File("floppy")))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(DiskUpdateTest, ACopyFailingPartWayLeavesNoPartialFile) {
  dos::FailWritesAfterForTests(70000);  // a pulled disk in the second buffer of LESSON1.EXE
  desktop_.answers.push_back(win::IDOK);
  UpdateStudentDisk();
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Error in copying file C:\\UPD\\LESSON1.EXE!"});
  EXPECT_TRUE(FloppyNames().empty());
  EXPECT_EQ(desktop_.sounds, std::vector<std::string>{"C:\\tallwick.wav"});

  // The next update copies it again, whole.
  dos::FailWritesAfterForTests(-1);
  UpdateStudentDisk();
  EXPECT_TRUE(TakeBoxTexts().empty());
  EXPECT_EQ(temp_.Read("floppy/LESSON1.EXE"), std::string(150000, 'L'));
  EXPECT_EQ(temp_.Read("floppy/LESSON2.EXE"), "second");
}

TEST_F(DiskUpdateTest, TheCopiesAreOnTheMediumBeforeTheTeacherIsAsked) {
  const int before = dos::FlushCountForTests();
  int flushes_at_question = -1;
  desktop_.answers.push_back(win::IDNO);
  desktop_.on_box = [&] { flushes_at_question = dos::FlushCountForTests() - before; };
  Command(kUpdateDisksNowCommand);
  EXPECT_EQ(flushes_at_question, 3);  // both files and the folder's entries
}

TEST_F(DiskUpdateTest, AFlushThatFailsIsACopyError) {
  dos::FailFlushesForTests(true);
  desktop_.answers.push_back(win::IDOK);
  UpdateStudentDisk();
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Error in copying file C:\\UPD\\LESSON1.EXE!"});
  EXPECT_TRUE(FloppyNames().empty());
}

TEST_F(DiskUpdateTest, TheBufferFallsBackAndTooLittleMemoryIsSaidWithoutTheVoice) {
  LimitCopyBufferForTests(9999);  // only the 2000 bytes of the last step
  UpdateStudentDisk();
  EXPECT_TRUE(TakeBoxTexts().empty());
  EXPECT_EQ(temp_.Read("floppy/LESSON1.EXE"), std::string(150000, 'L'));
  EXPECT_EQ(desktop_.sounds.size(), 1u);

  std::filesystem::remove(temp_.File("floppy/LESSON1.EXE"));
  desktop_.sounds.clear();
  LimitCopyBufferForTests(0);
  desktop_.answers.push_back(win::IDOK);
  UpdateStudentDisk();
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"There's too little RAM to copy the files."});
  EXPECT_TRUE(desktop_.sounds.empty());
  EXPECT_FALSE(std::filesystem::exists(temp_.File("floppy/LESSON1.EXE")));
}

TEST_F(DiskUpdateTest, AReadOnlyScoreFileSurvivesTheErase) {
  temp_.Write("floppy/score.vd", "scores");
  temp_.Write("floppy/vd.vd", "names");
  chmod(temp_.File("floppy/score.vd").c_str(), 0444);
  EraseStudentFiles();
  EXPECT_EQ(FloppyNames(), std::vector<std::string>{"score.vd"});
  EXPECT_TRUE(TakeBoxTexts().empty());
}

TEST_F(DiskUpdateTest, AnEmptyStudentDiskTouchesNothing) {
  temp_.Write("home/vd.vd", "the home's own");
  temp_.Write("vd.vd", "beside the home");
  Type(kStudentDiskBox, "  ");
  EraseStudentFiles();
  State().student_disk.Clear();
  EraseStudentFile("vd.vd");
  UpdateStudentDisk();
  EXPECT_EQ(temp_.Read("home/vd.vd"), "the home's own");
  EXPECT_EQ(temp_.Read("vd.vd"), "beside the home");
  EXPECT_TRUE(FloppyNames().empty());
  EXPECT_TRUE(TakeBoxTexts().empty());
  EXPECT_TRUE(desktop_.sounds.empty());
}

}  // namespace
}  // namespace tw
