#include "database/data_file_backups.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "ini/ini_test_hooks.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using testing::Score;

constexpr const char* kData = "C:\\class.sco";
// Lee's line comes last, so erasing it must leave exactly the bytes of kWithoutLee. The tests
// compare whole files, so line ends and section order count too.
const std::string kClass =
    "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=" + Score(85) + "\r\nLee, Cy=" + Score(70) + "\r\n";
const std::string kWithoutLee = "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=" + Score(85) + "\r\n";

class DataFileBackupTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    StartIn(Mode::kVorendale);
    WriteHome("class.sco", kClass);
    Command(kDataFileRadio);
  }
  // The write fault is disarmed before the base class cleans up, so that one left armed can't
  // strike a later write.
  void TearDown() override {
    ini::FailNextWriteForTests(ini::WriteStep::kNone, 0);
    RecordTest::TearDown();
  }
  // The answers must be in place before the command, because the boxes open while it runs. They
  // replace what an earlier step left in the queue, and the texts returned are those of the boxes
  // shown.
  std::vector<std::string> DeleteStudent(std::string_view name, std::vector<int> answers) {
    ClickStudent(name);
    desktop_.answers.assign(answers.begin(), answers.end());
    Command(kDeleteStudentCommand);
    return TakeBoxTexts();
  }
  std::vector<std::string> Undo(std::vector<int> answers) {
    desktop_.answers.assign(answers.begin(), answers.end());
    Command(kUndoDataFileChangeCommand);
    return TakeBoxTexts();
  }
  // Lists folders as well as files. A missing folder counts as empty, and the names are sorted
  // because a directory iterator promises no order.
  std::vector<std::string> BackupFiles() {
    std::vector<std::string> names;
    if (!fs::exists(temp_.File("home/.backups"))) return names;
    for (const auto& entry : fs::directory_iterator(temp_.File("home/.backups")))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The fake desktop's clock stands at 2024-03-14 09:30:00.
  static constexpr const char* kFirstStem = "CLASS.SCO_20240314-093000-000_delete";
};

TEST_F(DataFileBackupTest, TheBackupIsMadeFromTheOneReadOfTheDataFile) {
  // Another program changes the file; its time lies in the past, so its stamp is settled.
  const std::string changed = kClass + "Ray, Bo=" + Score(60) + "\r\n";
  WriteHome("class.sco", changed);
  fs::last_write_time(temp_.File("home/class.sco"),
                      fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string host = dos::ToHostFile(kData);
  // The counter keeps running, so the test compares the difference and not the total.
  const unsigned long reads = ini::FileReadsForTests(host);
  DeleteStudent("Lee, Cy", {win::IDYES});
  // The delete, its backup and the lists built again read the changed file once.
  EXPECT_EQ(ini::FileReadsForTests(host) - reads, 1u);
  // A backup is a pair of files with one stem: the .bak holds the bytes of the data file, the .ini
  // the facts about the change.
  EXPECT_EQ(BackupFiles(), (std::vector<std::string>{std::string(kFirstStem) + ".bak",
                                                     std::string(kFirstStem) + ".ini"}));
  EXPECT_EQ(ReadHome(std::string(".backups/") + kFirstStem + ".bak"), changed);
}

TEST_F(DataFileBackupTest, ABackupThatCannotBeWrittenStopsTheDelete) {
  const struct {
    const char* what;
    const char* file;
    ini::WriteStep step;
  } faults[] = {
      {"the facts", ".ini", ini::WriteStep::kCreate},
      {"the bytes", ".bak", ini::WriteStep::kWrite},
      {"the bytes, at the rename", ".bak", ini::WriteStep::kRename},
  };
  for (const auto& fault : faults) {
    ini::FailNextWriteForTests(fault.step, ENOSPC,
                               temp_.File(std::string("home/.backups/") + kFirstStem + fault.file));
    const std::vector<std::string> boxes = DeleteStudent("Lee, Cy", {win::IDYES, win::IDOK});
    ASSERT_EQ(boxes.size(), 2u) << fault.what;
    EXPECT_EQ(boxes[1],
              "I couldn't keep a copy of C:\\CLASS.SCO in the folder C:\\.backups, so I didn't "
              "erase the scores of Lee, Cy. The disk is full.")
        << fault.what;
    EXPECT_EQ(ReadHome("class.sco"), kClass) << fault.what;
    EXPECT_EQ(BackupFiles(), std::vector<std::string>{}) << fault.what;
  }
}

// Another copy of the program, changing another data file of the same name, may take a name
// between the look at the folder and the write: the next number is taken instead. (A folder of
// that name stands for it here: the look at the folder passes folders over.)
TEST_F(DataFileBackupTest, ANameTakenMeanwhileIsPassedOver) {
  fs::create_directories(temp_.File(std::string("home/.backups/") + kFirstStem + ".ini"));
  DeleteStudent("Lee, Cy", {win::IDYES});
  EXPECT_EQ(ReadHome("class.sco"), kWithoutLee);
  const std::string next = "CLASS.SCO_20240314-093000-001_delete";
  // The folder standing in the way is listed too, as the .ini of number 000. No .bak of number 000
  // may remain beside it.
  EXPECT_EQ(BackupFiles(), (std::vector<std::string>{std::string(kFirstStem) + ".ini", next + ".bak",
                                                     next + ".ini"}));
  EXPECT_EQ(ReadHome(".backups/" + next + ".bak"), kClass);
  // One box means that undo asked its question and reported no trouble, so it found the pair
  // numbered 001.
  EXPECT_EQ(Undo({win::IDYES}).size(), 1u);
  EXPECT_EQ(ReadHome("class.sco"), kClass);
}

TEST_F(DataFileBackupTest, AKeptCopyChangedSinceIsNotPutBack) {
  DeleteStudent("Lee, Cy", {win::IDYES});
  // Only the .bak is altered; the .ini still describes the copy as it was made, so undo can ask
  // its question but must then refuse the bytes.
  WriteHome(std::string(".backups/") + kFirstStem + ".bak", "[Names]\r\nSomeone=1\r\n");
  EXPECT_EQ(Undo({win::IDYES, win::IDOK}),
            (std::vector<std::string>{
                "Do you want me to undo the last change of the data file C:\\CLASS.SCO, the "
                "erasing of the scores of Lee, Cy on 2024-03-14 at 09:30:00?",
                "I couldn't read the copy of C:\\CLASS.SCO kept in the folder C:\\.backups, so I "
                "didn't undo the change."}));
  EXPECT_EQ(ReadHome("class.sco"), kWithoutLee);
}

TEST_F(DataFileBackupTest, NoKeepsTheFileAndTheBackup) {
  DeleteStudent("Lee, Cy", {win::IDYES});
  // Undo() hands back texts alone, so the command is sent by hand here to look at the flags of the
  // box. DeleteStudent has already taken its own box away, which leaves one.
  desktop_.answers = {win::IDNO};
  Command(kUndoDataFileChangeCommand);
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].flags, win::MB_YESNO | win::MB_ICONQUESTION);
  EXPECT_EQ(ReadHome("class.sco"), kWithoutLee);
  EXPECT_EQ(BackupFiles().size(), 2u);  // the delete's backup alone
}

TEST_F(DataFileBackupTest, ASelectionStoredAfterTheChangeStillLetsItBeUndone) {
  DeleteStudent("Lee, Cy", {win::IDYES});
  SelectExercises({"Ex 1"});
  ASSERT_NE(ReadHome("class.sco"), kWithoutLee);  // the selection went into the file
  EXPECT_EQ(Undo({win::IDYES}).size(), 1u);        // the question alone
  // Undo puts the whole earlier file back, so the selection stored after the delete goes as well.
  EXPECT_EQ(ReadHome("class.sco"), kClass);
  EXPECT_EQ(Students(), (std::vector<std::string>{"Lee, Cy", "Smith, Ann"}));
}

TEST_F(DataFileBackupTest, AChangeThatChangesNothingLeavesNoBackup) {
  // The disk holds a student the class file lacks, so the first recording has something to add and
  // the second has nothing.
  WriteHome("DISK/vd.vd", "[Names]\r\nRay, Bo=" + Score(60) + "\r\n[Sets]\r\nEx 1=1\r\n");
  Record();
  const std::vector<std::string> after_first = BackupFiles();
  ASSERT_EQ(after_first.size(), 2u);  // the first recording added Bo
  Record();  // the same disk again: the data file stays as it is
  EXPECT_EQ(BackupFiles(), after_first);
}

// A thousand changes in one second, or a clock that once ran ahead, used up that second's
// numbers: the next change takes the next second instead of being refused.
TEST_F(DataFileBackupTest, ChangesGoOnWhenASecondsNumbersAreUsedUp) {
  WriteHome(".backups/CLASS.SCO_20240314-093000-999_record.ini", "");
  EXPECT_EQ(DeleteStudent("Lee, Cy", {win::IDYES}).size(), 1u) << "the question alone";
  EXPECT_EQ(ReadHome("class.sco"), kWithoutLee);
  EXPECT_EQ(ReadHome(".backups/CLASS.SCO_20240314-093001-000_delete.bak"), kClass);
  EXPECT_EQ(Undo({win::IDYES}).size(), 1u);
  EXPECT_EQ(ReadHome("class.sco"), kClass);
}

// The home's class.sco is a link into a shared folder, and the first recording made the file
// there: undoing it removes that file and keeps the link, and undoing the undo puts the file back
// behind the link.
TEST_F(DataFileBackupTest, UndoOfTheFirstRecordingGoesThroughALink) {
  fs::remove(temp_.File("home/class.sco"));
  fs::create_directories(temp_.File("shared"));
  fs::create_symlink(temp_.File("shared/class.sco"), temp_.File("home/class.sco"));
  WriteHome("DISK/vd.vd", "[Names]\r\nRay, Bo=" + Score(60) + "\r\n[Sets]\r\nEx 1=1\r\n");
  Record();
  ASSERT_TRUE(fs::exists(temp_.File("shared/class.sco")));
  const std::string recorded = temp_.Read("shared/class.sco");

  EXPECT_EQ(Undo({win::IDYES}).size(), 1u);
  EXPECT_TRUE(fs::is_symlink(temp_.File("home/class.sco")));
  EXPECT_FALSE(fs::exists(temp_.File("shared/class.sco")));

  EXPECT_EQ(Undo({win::IDYES}).size(), 1u);
  EXPECT_TRUE(fs::is_symlink(temp_.File("home/class.sco")));
  EXPECT_EQ(temp_.Read("shared/class.sco"), recorded);
}

unsigned PermissionsOf(const std::string& host) {
  struct stat st{};
  return stat(host.c_str(), &st) == 0 ? st.st_mode & 0777 : 0;
}

class BackupPermissionsTest : public DataFileBackupTest {
 protected:
  void SetUp() override {
    old_umask_ = umask(022);
    DataFileBackupTest::SetUp();
  }
  void TearDown() override {
    DataFileBackupTest::TearDown();
    umask(old_umask_);
  }
  // The permissions of each file of the backup folder.
  std::vector<unsigned> BackupPermissions() {
    std::vector<unsigned> modes;
    for (const std::string& name : BackupFiles())
      modes.push_back(PermissionsOf(temp_.File("home/.backups/" + name)));
    return modes;
  }
  mode_t old_umask_ = 0;
};

// A copy never gives away what the data file withholds, also where the data file is a link, and
// a file put back by an undo has the protection of what it puts back.
TEST_F(BackupPermissionsTest, TheCopiesOfADataFileAreNoMoreOpenThanTheFile) {
  const struct {
    const char* what;
    unsigned data_file;  // its permissions
    bool linked;         // the home's class.sco is a link to the file in a shared folder
    unsigned copies;
  } cases[] = {
      {"owner only", 0600, false, 0600},
      {"the group may read", 0640, false, 0640},
      {"everyone may read", 0644, false, 0644},
      {"read-only for the group and others", 0664, false, 0644},  // the umask still applies
      {"owner only, through a link", 0600, true, 0600},
  };
  for (const auto& c : cases) {
    fs::remove_all(temp_.File("home/.backups"));
    fs::remove_all(temp_.File("shared"));
    fs::remove(temp_.File("home/class.sco"));
    std::string data_file = temp_.File("home/class.sco");
    if (c.linked) {
      data_file = temp_.Write("shared/class.sco", kClass);
      fs::create_symlink(data_file, temp_.File("home/class.sco"));
    } else {
      WriteHome("class.sco", kClass);
    }
    ASSERT_EQ(chmod(data_file.c_str(), c.data_file), 0);
    Command(kDataFileRadio);
    DeleteStudent("Lee, Cy", {win::IDYES});
    EXPECT_EQ(PermissionsOf(temp_.File("home/.backups")), 0700u) << c.what;
    EXPECT_EQ(BackupPermissions(), std::vector<unsigned>(2, c.copies)) << c.what;
    EXPECT_EQ(PermissionsOf(data_file), c.data_file) << c.what << ": a rewrite keeps them";

    // The undo puts back a file that was erased since: it gets the protection of the copy.
    ASSERT_EQ(unlink(data_file.c_str()), 0);
    ASSERT_EQ(temp_.Write(c.linked ? "shared/class.sco" : "home/class.sco", kWithoutLee),
              data_file);
    ASSERT_EQ(chmod(data_file.c_str(), 0666), 0);
    EXPECT_EQ(Undo({win::IDYES}).size(), 1u) << c.what;
    EXPECT_EQ(ReadHome("class.sco"), kClass) << c.what;
    EXPECT_EQ(PermissionsOf(data_file), 0666u) << c.what << ": a file that is there keeps its own";
  }
}

// The first recording made the data file and the teacher protected it; its undo removes the
// file, and undoing that undo makes it anew: with the protection the removed file had.
TEST_F(BackupPermissionsTest, AFileMadeAnewByAnUndoHasTheProtectionOfTheFileItPutsBack) {
  fs::remove(temp_.File("home/class.sco"));
  WriteHome("DISK/vd.vd", "[Names]\r\nRay, Bo=" + Score(60) + "\r\n[Sets]\r\nEx 1=1\r\n");
  Record();
  const std::string recorded = ReadHome("class.sco");
  ASSERT_EQ(PermissionsOf(temp_.File("home/class.sco")), 0644u) << "a new file follows the umask";
  EXPECT_EQ(BackupPermissions(), std::vector<unsigned>{0600u}) << "no file yet: owner only";
  ASSERT_EQ(chmod(temp_.File("home/class.sco").c_str(), 0600), 0);
  EXPECT_EQ(Undo({win::IDYES}).size(), 1u);
  ASSERT_FALSE(fs::exists(temp_.File("home/class.sco")));
  EXPECT_EQ(Undo({win::IDYES}).size(), 1u);
  EXPECT_EQ(ReadHome("class.sco"), recorded);
  EXPECT_EQ(PermissionsOf(temp_.File("home/class.sco")), 0600u);
}

TEST_F(BackupPermissionsTest, AFolderThatIsThereKeepsItsPermissions) {
  fs::create_directories(temp_.File("home/.backups"));
  ASSERT_EQ(chmod(temp_.File("home/.backups").c_str(), 0755), 0);
  DeleteStudent("Lee, Cy", {win::IDYES});
  EXPECT_EQ(PermissionsOf(temp_.File("home/.backups")), 0755u);
}

// How many of paths a child process running as "nobody" (uid and gid 65534) can open for
// reading; -1 when the child cannot take that user.
int OpenedAsAnotherUser(const std::vector<std::string>& paths) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (setgid(65534) != 0 || setuid(65534) != 0) _exit(100);
    int opened = 0;
    for (const std::string& path : paths) {
      if (open(path.c_str(), O_RDONLY) >= 0) ++opened;
    }
    _exit(opened);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 100)
    return -1;
  return WEXITSTATUS(status);
}

// Another user of the computer, where the tests run as root: a child process that takes the
// uid and gid of "nobody" finds nothing of the backups of a data file that only its owner reads,
// even with the home itself open to all.
TEST_F(BackupPermissionsTest, AnotherUserReadsNothingOfTheBackupsOfAProtectedFile) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can run a child as another user";
  ASSERT_EQ(chmod(temp_.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(temp_.File("home").c_str(), 0755), 0);
  // The other user reads a file that is open to all: the refusals below are the backups' own.
  ASSERT_EQ(chmod(temp_.Write("home/open.txt", "open").c_str(), 0644), 0);
  if (OpenedAsAnotherUser({temp_.File("home/open.txt")}) != 1)
    GTEST_SKIP() << "another user cannot reach the test's folder here";

  ASSERT_EQ(chmod(temp_.File("home/class.sco").c_str(), 0600), 0);
  DeleteStudent("Lee, Cy", {win::IDYES});
  std::vector<std::string> paths = {temp_.File("home/.backups")};
  for (const std::string& name : BackupFiles())
    paths.push_back(temp_.File("home/.backups/" + name));
  ASSERT_EQ(paths.size(), 3u);
  EXPECT_EQ(OpenedAsAnotherUser(paths), 0) << "files the other user could open";
}

}  // namespace
}  // namespace tw
