/*
 * Drives the program through its fake desktop to check that a change to the data file first leaves
 * a copy in the .backups folder, and that undo puts that copy back. The fixture writes a small
 * class file and opens the data file view; a test then queues its answers to the message boxes
 * before it sends a command. Outcomes are judged by the box texts, the bytes of class.sco and the
 * names in the folder, which are predictable because the fake clock stands still.
 */
#include "database/data_file_backups.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "platform/ini_test_hooks.h"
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
  // Each row makes one of the pair's two files fail at one step of its writing.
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
    // The first box is the question, the second the refusal. A missing second box would make the
    // access to boxes[1] below invalid, hence the ASSERT.
    ASSERT_EQ(boxes.size(), 2u) << fault.what;
    EXPECT_EQ(boxes[1],
              "I couldn't keep a copy of C:\\CLASS.SCO in the folder C:\\.backups, so I didn't "
              "erase the scores of Lee, Cy. Is the disk full or write-protected?")
        << fault.what;
    EXPECT_EQ(ReadHome("class.sco"), kClass) << fault.what;
    // Neither half of the pair may stay behind when the other fails. The next round also depends
    // on this: its fault is tied to the same first stem, which must be free again.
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

}  // namespace
}  // namespace tw
