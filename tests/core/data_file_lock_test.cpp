// The data file's lock: an operation that finds another copy of the program holding it waits,
// then reads what the other copy wrote; one that waits in vain changes nothing and says so; no
// lock is taken on a removable disk, and no file is made for a lock.
#include "core/data_file_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "dos/dos_fs.h"
#include "dos/file_lock.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

using testing::Score;

constexpr const char* kClass = "[Sets]\r\nEx 1=1\r\n[Names]\r\nLee, Cy=";

class DataFileLockTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    SetDataFileLockWaitMsForTests(300);
  }
  void TearDown() override {
    SetDataFileLockWaitMsForTests(-1);
    RecordTest::TearDown();
  }
  // Another copy of the program holds the lock: an open description of its own, which conflicts
  // with the program's even in this process.
  dos::FileLock other_;
};

TEST(HeldBackMessagesTest, WaitUntilTheLastHoldEndsAndShowInOrder) {
  testing::FakeDesktop desktop;
  HoldBackMessages();
  HoldBackMessages();
  ShowMessage("first");
  ShowMessage("second");
  ShowHeldBackMessages();
  EXPECT_TRUE(desktop.boxes.empty());
  desktop.answers = {win::IDOK, win::IDOK};
  ShowHeldBackMessages();
  ASSERT_EQ(desktop.boxes.size(), 2u);
  EXPECT_EQ(desktop.boxes[0].text, "first");
  EXPECT_EQ(desktop.boxes[1].text, "second");
  ShowHeldBackMessages();  // an end without a hold changes nothing
  desktop.answers = {win::IDOK};
  ShowMessage("at once");
  ASSERT_EQ(desktop.boxes.size(), 3u);
}

// Each operation that changes a data file, with the lock held elsewhere the whole time.
TEST_F(DataFileLockTest, AnOperationThatWaitsInVainChangesNothingAndSaysWhy) {
  struct Case {
    const char* what;
    Mode mode;
    std::string file, bytes;
    std::vector<int> answers;
    std::function<void()> act;
    std::string message;
  };
  const std::string vd_disk = testing::StudentIni("Smith, Ann", {{"Ex 1", 1, 90}});
  const std::vector<Case> cases = {
      {"Vorendale recording", Mode::kVorendale, "class.sco", kClass + Score(70) + "\r\n", {win::IDOK},
       [this] { Command(kRecordCommand); },
       "Another copy of Tallwick is changing C:\\CLASS.SCO, so I didn't record the scores. "
       "Please try again in a moment."},
      {"Quillfen recording", Mode::kQuillfen, "class.qfo", "[Misc]\r\nNumber of sets=0\r\n",
       {win::IDOK},
       [this] {
         WriteScoreQf({{"Smith Ann", "AEM", '3'}});
         Command(kRecordCommand);
       },
       "Another copy of Tallwick is changing C:\\CLASS.QFO, so I didn't record the scores. "
       "Please try again in a moment."},
      {"deletion", Mode::kVorendale, "class.sco", kClass + Score(70) + "\r\n",
       {win::IDYES, win::IDOK},
       [this] {
         Command(kDataFileRadio);
         ClickStudent("Lee, Cy");
         Command(kDeleteStudentCommand);
       },
       "Another copy of Tallwick is changing C:\\CLASS.SCO, so I didn't erase the scores of Lee, "
       "Cy. Please try again in a moment."},
      {"stored selection", Mode::kVorendale, "class.sco", kClass + Score(70) + "\r\n", {win::IDOK},
       [this] {
         Command(kDataFileRadio);
         SelectExercises({"Ex 1"});
       },
       "Another copy of Tallwick is changing C:\\CLASS.SCO, so I didn't store the exercises you "
       "selected. Please try again in a moment."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartIn(c.mode);
    WriteHome(c.file, c.bytes);
    WriteHome("DISK/vd.vd", vd_disk);
    ASSERT_EQ(other_.TryAcquire("C:\\" + c.file), dos::FileLock::State::kHeld);
    desktop_.answers.assign(c.answers.begin(), c.answers.end());
    c.act();
    const std::vector<std::string> boxes = TakeBoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), c.message);
    for (const std::string& box : boxes) EXPECT_EQ(box.find("I recorded"), std::string::npos) << box;
    EXPECT_EQ(ReadHome(c.file), c.bytes);
    other_.Release();
    TearDown();
    SetUp();
  }
}

TEST_F(DataFileLockTest, ARecordingWaitsForTheOtherCopyAndKeepsWhatItWrote) {
  SetDataFileLockWaitMsForTests(10'000);
  StartIn(Mode::kVorendale);
  WriteHome("class.sco", kClass + Score(70) + "\r\n");
  WriteHome("DISK/vd.vd", testing::StudentIni("Smith, Ann", {{"Ex 1", 1, 90}}));
  ASSERT_EQ(other_.TryAcquire("C:\\class.sco"), dos::FileLock::State::kHeld);
  // The other copy adds a student while it holds the lock, then gives the lock back.
  std::thread other_copy([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string next = temp_.File("home/class.sco.new");
    temp_.Write("home/class.sco.new", kClass + Score(70) + "\r\nNg, Bo=" + Score(60) + "\r\n");
    std::filesystem::rename(next, temp_.File("home/class.sco"));
    other_.Release();
  });
  desktop_.answers = {win::IDOK};
  Command(kRecordCommand);
  other_copy.join();
  EXPECT_EQ(DataValue("C:\\class.sco", "Names", "Ng, Bo"), Score(60));
  EXPECT_EQ(DataValue("C:\\class.sco", "Names", "Lee, Cy"), Score(70));
  EXPECT_EQ(DataValue("C:\\class.sco", "Names", "Smith, Ann"), Score(90));
  EXPECT_EQ(Recording().outcome, RecordOutcome::kRecorded);
}

TEST_F(DataFileLockTest, NoLockFileGoesOntoARemovableDisk) {
  const std::string floppy = temp_.File("floppy");
  std::filesystem::create_directories(floppy);
  dos::MapDrive('A', floppy, dos::kDriveRemovable);
  dos::FileLock lock;
  EXPECT_EQ(lock.TryAcquire("A:\\CLASS.SCO"), dos::FileLock::State::kUnneeded);
  EXPECT_TRUE(std::filesystem::is_empty(floppy));
}

TEST_F(DataFileLockTest, ALinkedDataFileIsLockedAtItsTarget) {
  const std::string shared = temp_.File("shared");
  std::filesystem::create_directories(shared);
  temp_.Write("shared/class.sco", kClass);
  std::filesystem::create_symlink(temp_.File("shared/class.sco"), temp_.File("home/class.sco"));
  dos::FileLock lock;
  ASSERT_EQ(lock.TryAcquire("C:\\CLASS.SCO"), dos::FileLock::State::kHeld);
  // A copy that reaches the file by its own path waits for the same lock.
  dos::FileLock other;
  std::string dos_path = "Z:" + temp_.File("shared/CLASS.SCO");
  for (char& c : dos_path) c = c == '/' ? '\\' : c;
  EXPECT_EQ(other.TryAcquire(dos_path), dos::FileLock::State::kBusy);
  EXPECT_EQ(std::filesystem::directory_iterator(shared)->path().filename(), "class.sco");
}

TEST_F(DataFileLockTest, AWaiterTakesTheFileThatTheHoldersWritePutInPlace) {
  temp_.Write("home/class.sco", kClass);
  ASSERT_EQ(other_.TryAcquire("C:\\CLASS.SCO"), dos::FileLock::State::kHeld);
  dos::FileLock waiter;
  ASSERT_EQ(waiter.TryAcquire("C:\\CLASS.SCO"), dos::FileLock::State::kBusy);
  // The holder's write: a new file renamed over the old one; the old one's lock is still held.
  temp_.Write("home/new.sco", kClass);
  std::filesystem::rename(temp_.File("home/new.sco"), temp_.File("home/class.sco"));
  EXPECT_EQ(waiter.Wait(2000), dos::FileLock::State::kHeld);
  // The holder, done, would now give back a lock that nobody waits for.
  dos::FileLock third;
  EXPECT_EQ(third.TryAcquire("C:\\CLASS.SCO"), dos::FileLock::State::kBusy);
}

TEST_F(DataFileLockTest, AFileThatDoesNotExistYetIsMadeUnderItsFoldersLock) {
  dos::FileLock maker;
  ASSERT_EQ(maker.TryAcquire("C:\\NEW.SCO"), dos::FileLock::State::kHeld);
  dos::FileLock waiter;
  ASSERT_EQ(waiter.TryAcquire("C:\\new.sco"), dos::FileLock::State::kBusy);
  // The maker's write puts the file in place; the waiter then locks the file itself.
  temp_.Write("home/NEW.SCO", kClass);
  maker.Release();
  EXPECT_EQ(waiter.Wait(2000), dos::FileLock::State::kHeld);
  dos::FileLock third;
  EXPECT_EQ(third.TryAcquire("C:\\NEW.SCO"), dos::FileLock::State::kBusy);
  for (const auto& entry : std::filesystem::directory_iterator(temp_.File("home")))
    EXPECT_EQ(entry.path().filename().string().find("lock"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace tw
