// A disk update and an erase run against a fresh home and a removable drive A:, with a fake
// desktop answering the questions: the failures that the transcripts cannot inject.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "diskservice/copy_buffer.h"
#include "diskservice/erase_student_files.h"
#include "diskservice/kept_erased_files.h"
#include "diskservice/update_student_disk.h"
#include "dos/dos_fs.h"
#include "dos/dos_test_hooks.h"
#include "ini/ini_test_hooks.h"
#include "ini/temporary_names.h"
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
    dos::FailOneFlushAfterForTests(-1);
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
  // M000.EXE, M001.EXE, ... in the update directory, after both lessons in directory order, each
  // with bytes of its own.
  void WriteManyFiles(int count) {
    for (int i = 0; i < count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "M%03d.EXE", i);
      temp_.Write(std::string("home/UPD/") + name,
                  std::string(1000 + i, static_cast<char>('a' + i % 26)));
    }
  }
  // Every file on the disk is whole: the same bytes as in the update directory.
  void ExpectEveryCopyWhole() {
    for (const std::string& name : FloppyNames())
      EXPECT_EQ(temp_.Read("floppy/" + name), temp_.Read("home/UPD/" + name)) << name;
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

// A copy cut short over an older copy never leaves a cut file dated later than its source, which
// no later update would replace: where the disk has room for both, the older copy stays as it
// was; where only its room makes room, it is gone. The next update makes the file whole.
TEST_F(DiskUpdateTest, ACopyCutShortOverAnOlderOneLeavesItAsItWasOrMissing) {
  const struct {
    const char* what;
    std::optional<std::uint64_t> free_space;
    bool older_copy_kept;
  } cases[] = {
      {"room for both", std::nullopt, true},
      {"room only with the older copy's", 100000, false},
  };
  const auto lesson1 = [this] { return std::filesystem::path(temp_.File("floppy/LESSON1.EXE")); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(temp_.File("floppy"));
    temp_.Write("floppy/LESSON1.EXE", std::string(60000, 'o'));
    const auto older = std::filesystem::last_write_time(temp_.File("home/UPD/LESSON1.EXE")) -
                       std::chrono::hours(24);
    std::filesystem::last_write_time(lesson1(), older);
    dos::MapDrive('A', temp_.File("floppy"), dos::kDriveRemovable, c.free_space);
    dos::FailWritesAfterForTests(70000);  // pulled in the second buffer of LESSON1.EXE
    desktop_.answers.push_back(win::IDOK);
    UpdateStudentDisk();
    EXPECT_EQ(TakeBoxTexts(),
              std::vector<std::string>{"Error in copying file C:\\UPD\\LESSON1.EXE!"});
    if (c.older_copy_kept) {
      EXPECT_EQ(FloppyNames(), std::vector<std::string>{"LESSON1.EXE"});
      EXPECT_EQ(temp_.Read("floppy/LESSON1.EXE"), std::string(60000, 'o'));
      EXPECT_EQ(std::filesystem::last_write_time(lesson1()), older);
    } else {
      EXPECT_TRUE(FloppyNames().empty());
    }

    // The room the older copy left is free now.
    dos::MapDrive('A', temp_.File("floppy"), dos::kDriveRemovable);
    dos::FailWritesAfterForTests(-1);
    UpdateStudentDisk();
    EXPECT_TRUE(TakeBoxTexts().empty());
    EXPECT_EQ(FloppyNames(), (std::vector<std::string>{"LESSON1.EXE", "LESSON2.EXE"}));
    ExpectEveryCopyWhole();
    std::uint16_t date = 0, time = 0, source_date = 1, source_time = 1;
    ASSERT_TRUE(dos::GetFileDateTime("A:\\LESSON1.EXE", date, time));
    ASSERT_TRUE(dos::GetFileDateTime("C:\\UPD\\LESSON1.EXE", source_date, source_time));
    EXPECT_EQ(std::pair(date, time), std::pair(source_date, source_time));
  }
}

// What an interrupted update left (its temporary files, hidden) goes at the next update of that
// disk, before "See if disk empty" looks; a temporary file of a process still running stays, and
// a file of such a name in the update directory is never copied.
TEST_F(DiskUpdateTest, TheNextUpdateRemovesWhatAnInterruptedOneLeft) {
  pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string left = temporary::NameForTests(temporary::Kind::kCopy, ended, 1);
  const std::string own_earlier = temporary::NameForTests(temporary::Kind::kCopy, getpid(), 99);
  const std::string living = temporary::NameForTests(temporary::Kind::kCopy, getppid(), 2);
  for (const std::string& name : {left, own_earlier, living})
    temp_.Write("floppy/" + name, "cut");
  temp_.Write("home/UPD/" + left, "not an exercise");
  State().mt = true;
  UpdateStudentDisk();
  EXPECT_TRUE(TakeBoxTexts().empty());  // the disk counted as empty
  EXPECT_EQ(FloppyNames(), (std::vector<std::string>{living, "LESSON1.EXE", "LESSON2.EXE"}));
}

TEST_F(DiskUpdateTest, TheCopiesAreOnTheMediumBeforeTheTeacherIsAsked) {
  const int before = dos::FlushCountForTests();
  int flushes_at_question = -1;
  desktop_.answers.push_back(win::IDNO);
  desktop_.on_box = [&] { flushes_at_question = dos::FlushCountForTests() - before; };
  Command(kUpdateDisksNowCommand);
  EXPECT_EQ(flushes_at_question, 3);  // both files and the folder's entries
}

TEST_F(DiskUpdateTest, ManyCopiesAreAllOnTheMediumBeforeTheTeacherIsAsked) {
  WriteManyFiles(100);
  const int before = dos::FlushCountForTests();
  int flushes_at_question = -1;
  desktop_.answers.push_back(win::IDNO);
  desktop_.on_box = [&] { flushes_at_question = dos::FlushCountForTests() - before; };
  Command(kUpdateDisksNowCommand);
  EXPECT_EQ(flushes_at_question, 103);  // 102 files and the folder's entries
  EXPECT_EQ(FloppyNames().size(), 102u);
  ExpectEveryCopyWhole();
}

TEST_F(DiskUpdateTest, ACopyThatTheMediumDidNotTakeIsNamedRemovedAndMadeAgainNextTime) {
  WriteManyFiles(40);
  dos::FailOneFlushAfterForTests(4);  // the fifth copy in directory order
  desktop_.answers.push_back(win::IDOK);
  UpdateStudentDisk();
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{"Error in copying file C:\\UPD\\M002.EXE!"});
  EXPECT_FALSE(std::filesystem::exists(temp_.File("floppy/M002.EXE")));
  EXPECT_TRUE(std::filesystem::exists(temp_.File("floppy/M001.EXE")));
  ExpectEveryCopyWhole();
  EXPECT_EQ(desktop_.sounds, std::vector<std::string>{"C:\\tallwick.wav"});

  UpdateStudentDisk();
  EXPECT_TRUE(TakeBoxTexts().empty());
  EXPECT_EQ(FloppyNames().size(), 42u);
  ExpectEveryCopyWhole();
}

TEST_F(DiskUpdateTest, EscStopsAfterTheFileInProgressWhoseCopyIsOnTheMediumAtTheMessage) {
  struct Case {
    bool flush_fails;
    std::vector<std::string> files_left;
    std::string message;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {false, {"LESSON1.EXE"}, "Since you hit the ESCAPE key, I stopped copying files.", {}},
      // The teacher must not take the disk for updated: the failed copy is said instead.
      {true, {}, "Error in copying file C:\\UPD\\LESSON1.EXE!", {"C:\\tallwick.wav"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::filesystem::remove_all(temp_.File("floppy"));
    std::filesystem::create_directories(temp_.File("floppy"));
    desktop_.sounds.clear();
    if (c.flush_fails) dos::FailOneFlushAfterForTests(0);
    // Typed ahead: taken at the update's first look at the input, during LESSON1.EXE.
    win::PostCommand(main_, kStopCopyingCommand);
    const int before = dos::FlushCountForTests();
    int flushes_at_message = -1;
    desktop_.on_box = [&] { flushes_at_message = dos::FlushCountForTests() - before; };
    desktop_.answers.push_back(win::IDOK);
    UpdateStudentDisk();
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(FloppyNames(), c.files_left);
    ExpectEveryCopyWhole();
    if (!c.flush_fails) {
      EXPECT_EQ(flushes_at_message, 2);  // LESSON1.EXE and the folder
    }
    EXPECT_EQ(desktop_.sounds, c.sounds);
  }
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

// A student disk is outside input on every drive: a link in the place of an update file (here to
// the class's data file) is never written through. On a fixed drive's folder the link gives way
// to a copy of its own; on a removable disk a link that leads off the disk is a copy error.
TEST_F(DiskUpdateTest, AnUpdateNeverWritesThroughALinkOnTheStudentDisk) {
  struct Case {
    const char* disk;    // the student disk, as typed
    const char* folder;  // its folder below the test's folder
    std::vector<std::string> messages;
    bool replaced;  // the disk then holds a copy of its own
  };
  const Case cases[] = {
      {"E:\\ANN", "classdisks/ANN", {}, true},
      {"A:", "floppy", {"Error in copying file C:\\UPD\\LESSON2.EXE!"}, false},
  };
  std::filesystem::create_directories(temp_.File("classdisks/ANN"));
  dos::MapDrive('E', temp_.File("classdisks"), dos::kDriveFixed);
  const std::string data = "[Names]\r\nJones, Eve=abc\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.disk);
    temp_.Write("home/CLASS.SCO", data);
    // Older than the update file, so that the update means to replace what the link names.
    std::filesystem::last_write_time(
        temp_.File("home/CLASS.SCO"),
        std::filesystem::last_write_time(temp_.File("home/UPD/LESSON2.EXE")) - std::chrono::hours(48));
    const std::filesystem::path link = temp_.File(std::string(c.folder) + "/LESSON2.EXE");
    std::filesystem::remove(link);
    std::filesystem::create_symlink(temp_.File("home/CLASS.SCO"), link);
    Type(kStudentDiskBox, c.disk);
    for (std::size_t i = 0; i < c.messages.size(); ++i) desktop_.answers.push_back(win::IDOK);
    UpdateStudentDisk();
    EXPECT_EQ(TakeBoxTexts(), c.messages);
    EXPECT_EQ(temp_.Read("home/CLASS.SCO"), data);
    EXPECT_EQ(std::filesystem::is_symlink(link), !c.replaced);
    if (c.replaced) {
      EXPECT_EQ(temp_.Read(std::string(c.folder) + "/LESSON2.EXE"), "second");
    }
  }
}

// A folder named by the settings that does not exist is named to the teacher, and the loop claims
// no update; an update directory that exists and is empty stays silent.
TEST_F(DiskUpdateTest, AFolderOfTheSettingsThatIsNotThereIsNamed) {
  const std::string kQuestion = "Do you want to insert another disk to be updated?";
  const struct {
    const char* what;
    const char* update_dir;
    const char* disk;  // typed into the student-disk box
    bool disk_in_drive;
    std::vector<std::string> boxes;
    bool voice = false;  // "Noisy" is on: the end of an update that ran
  } cases[] = {
      {"no update directory", "C:\\GONE", "A:", true,
       {"I can't find the update directory C:\\GONE, so I didn't update the disk."}},
      {"no disk in the drive", "C:\\UPD", "A:", false,
       {"I can't find the student disk A:\\ -- is the disk in its drive? I didn't update it.",
        kQuestion}},
      {"no such folder", "C:\\UPD", "C:\\CLASS\\ANN", true,
       {"I can't find the student disk C:\\CLASS\\ANN\\ -- is the disk in its drive? I didn't "
        "update it.",
        kQuestion}},
      {"an empty update directory", "C:\\EMPTY", "A:", true,
       {"I updated the files on the disk. " + kQuestion},
       true},
  };
  std::filesystem::create_directories(temp_.File("home/EMPTY"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(temp_.File("floppy"));
    if (c.disk_in_drive) std::filesystem::create_directories(temp_.File("floppy"));
    State().vorendale_update_dir = c.update_dir;
    Type(kStudentDiskBox, c.disk);
    desktop_.answers.assign({win::IDOK, win::IDNO});
    desktop_.sounds.clear();
    Command(kUpdateDisksNowCommand);
    EXPECT_EQ(TakeBoxTexts(), c.boxes);
    EXPECT_EQ(desktop_.sounds.size(), c.voice ? 1u : 0u);
  }
}

TEST_F(DiskUpdateTest, AReadOnlyScoreFileSurvivesTheErase) {
  temp_.Write("floppy/score.vd", "scores");
  temp_.Write("floppy/vd.vd", "names");
  chmod(temp_.File("floppy/score.vd").c_str(), 0444);
  EraseStudentFiles();
  EXPECT_EQ(FloppyNames(), std::vector<std::string>{"score.vd"});
  EXPECT_TRUE(TakeBoxTexts().empty());
}

// The erased disks' folders under the backup folder, oldest first.
std::vector<std::filesystem::path> ErasedDisks(const testing::TempDir& temp) {
  std::vector<std::filesystem::path> disks;
  const std::filesystem::path folder = temp.File("home/.backups/erased");
  if (!std::filesystem::exists(folder)) return disks;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) disks.push_back(entry.path());
  std::sort(disks.begin(), disks.end());
  return disks;
}

// A thousand erases in one second, or a clock that once ran ahead, used up that second's numbers:
// the next erase takes the next second's first.
TEST_F(DiskUpdateTest, TheFoldersOfErasedDisksNeverRunOutOfNames) {
  std::filesystem::create_directories(temp_.File("home/.backups/erased/20240314-093059-999"));
  temp_.Write("floppy/score.vd", "scores");
  EraseStudentFiles();
  EXPECT_TRUE(TakeBoxTexts().empty());
  const std::vector<std::filesystem::path> disks = ErasedDisks(temp_);
  ASSERT_EQ(disks.size(), 2u);
  EXPECT_EQ(disks[1].filename(), "20240314-093100-000");
  EXPECT_EQ(testing::TempDir::ReadFileBytes((disks[1] / "score.vd").string()), "scores");
}

TEST_F(DiskUpdateTest, WhatTheEraseTakesIsKeptForTheLastDisks) {
  temp_.Write("floppy/score.vd", "scores");
  temp_.Write("floppy/VD.VD", "names");
  temp_.Write("floppy/temp.url", "web");
  EraseStudentFiles();
  EXPECT_TRUE(FloppyNames().empty());
  EXPECT_TRUE(TakeBoxTexts().empty());
  std::vector<std::filesystem::path> disks = ErasedDisks(temp_);
  ASSERT_EQ(disks.size(), 1u);
  EXPECT_EQ(disks[0].filename(), "20240314-093000-000");
  EXPECT_EQ(testing::TempDir::ReadFileBytes((disks[0] / "score.vd").string()), "scores");
  EXPECT_EQ(testing::TempDir::ReadFileBytes((disks[0] / "VD.VD").string()), "names");
  EXPECT_FALSE(std::filesystem::exists(disks[0] / "temp.url")) << "the program's own web file";
  EXPECT_EQ(testing::TempDir::ReadFileBytes((disks[0] / "erased.txt").string()),
            "Erased from A: on 2024-03-14 09:30:00 (Vorendale).\r\n");
  // The pupils' files are the owner's alone, whatever the umask.
  for (const std::filesystem::path& folder :
       {std::filesystem::path(temp_.File("home/.backups")), disks[0].parent_path(), disks[0]}) {
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all)
        << folder;
  }

  // Many disks erased: the newest kKeptErasedDisks stay.
  for (int i = 1; i <= kKeptErasedDisks; ++i) {
    temp_.Write("floppy/score.vd", "disk " + std::to_string(i));
    EraseStudentFiles();
  }
  disks = ErasedDisks(temp_);
  ASSERT_EQ(disks.size(), static_cast<std::size_t>(kKeptErasedDisks));
  EXPECT_EQ(disks.front().filename(), "20240314-093000-001") << "the oldest went";
  EXPECT_EQ(testing::TempDir::ReadFileBytes((disks.back() / "score.vd").string()),
            "disk " + std::to_string(kKeptErasedDisks));

  // Large files: the bytes in all stay within their bound, the disk just erased among them.
  for (int i = 0; i < 9; ++i) {
    temp_.Write("floppy/score.vd", std::string(kLargestKeptFile, static_cast<char>('a' + i)));
    EraseStudentFiles();
  }
  std::uintmax_t bytes = 0;
  for (const auto& disk : ErasedDisks(temp_))
    for (const auto& file : std::filesystem::directory_iterator(disk)) bytes += file.file_size();
  EXPECT_LE(bytes, kKeptErasedBytes);
  const std::string newest =
      testing::TempDir::ReadFileBytes((ErasedDisks(temp_).back() / "score.vd").string());
  EXPECT_EQ(newest.size(), kLargestKeptFile);
  EXPECT_EQ(newest.front(), 'i') << "the newest disk is the last one erased";
  EXPECT_TRUE(TakeBoxTexts().empty());
}

TEST_F(DiskUpdateTest, AFileThatCannotBeKeptIsNotErased) {
  struct Case {
    std::size_t size;
    bool copy_fails;
    const char* message;
  } cases[] = {
      {kLargestKeptFile + 1, false,
       "I didn't erase A:\\vd.vd: a name or score file of a tutor is never that large, so it "
       "may be no file of the tutor's."},
      {10, true,
       "I didn't erase A:\\vd.vd, because I couldn't keep a copy in the folder "
       "C:\\.backups\\erased first. Is the disk of that folder full or write-protected?"},
  };
  for (const Case& c : cases) {
    temp_.Write("floppy/vd.vd", std::string(c.size, 'n'));
    temp_.Write("floppy/score.vd", "scores");
    desktop_.answers.push_back(win::IDOK);
    // The copy of vd.vd is the erase's first write.
    if (c.copy_fails) ini::FailNextWriteForTests(ini::WriteStep::kWrite, ENOSPC);
    EraseStudentFiles();
    EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{c.message});
    EXPECT_EQ(temp_.Read("floppy/vd.vd").size(), c.size) << c.message;
    EXPECT_EQ(FloppyNames(), std::vector<std::string>{"vd.vd"})
        << "score.vd was kept and erased: " << c.message;
  }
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
