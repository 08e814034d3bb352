#include "recording/disk_update_hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/dos_fs.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

// The viewed file at each run of the update: the disk it would update.
std::vector<std::string> g_updated;
void CountingUpdate() { g_updated.push_back(Views().viewed_file.str()); }

class DiskUpdateHookTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    g_updated.clear();
  }
  // Start-up registers the program's own disk update; the counting one takes its place after.
  void Start(Mode mode, std::string_view disk = "C:\\DISK") {
    StartIn(mode, disk);
    SetDiskUpdate(&CountingUpdate);
  }
  void TearDown() override {
    SetDiskUpdate(nullptr);
    RecordTest::TearDown();
  }
  void UpdateOn(bool on) { State().update_on = on; }
};

TEST_F(DiskUpdateHookTest, RunsOnceForEachRecordedDiskWhileUpdateIsOn) {
  Start(Mode::kVorendale, "A:");
  std::filesystem::create_directories(temp_.File("floppy"));
  dos::MapDrive('A', temp_.File("floppy"), dos::kDriveRemovable);
  const std::string next = "No SCORE file\n\r\n\rDo you want to insert another disk and record more scores?";

  UpdateOn(true);
  EXPECT_EQ(Record({win::IDOK, win::IDOK, win::IDCANCEL}),
            (std::vector<std::string>{next, next, next}));
  EXPECT_EQ(g_updated, (std::vector<std::string>{"A:\\vd.vd", "A:\\vd.vd", "A:\\vd.vd"}));

  g_updated.clear();
  UpdateOn(false);
  Record({win::IDCANCEL});
  EXPECT_TRUE(g_updated.empty());
}

TEST_F(DiskUpdateHookTest, AModeSwitchMarkerUpdatesNothing) {
  Start(Mode::kVorendale);
  UpdateOn(true);
  WriteScoreQf({{"Lee Ann", "AEM", '3'}});
  // No: the disk is recorded (nothing found) and updated.
  Record({win::IDNO, win::IDOK});
  EXPECT_EQ(g_updated, std::vector<std::string>{"C:\\DISK\\vd.vd"});
  // Yes: the switch, and nothing else.
  g_updated.clear();
  EXPECT_EQ(Record({win::IDYES, win::IDOK}).back().rfind("I switched to the Quillfen", 0), 0u);
  EXPECT_TRUE(g_updated.empty());
  EXPECT_EQ(State().mode, Mode::kQuillfen);
}

TEST_F(DiskUpdateHookTest, WithoutARegisteredUpdateRecordingGoesOn) {
  Start(Mode::kQuillfen);
  SetDiskUpdate(nullptr);
  UpdateOn(true);
  WriteScoreQf({{"Lee Ann", "AEM", '3'}});
  EXPECT_EQ(Record(), std::vector<std::string>{"I recorded the scores. \n\r\n\r"});
  EXPECT_EQ(Caption(), "Quillfen Score Processor");
}

}  // namespace
}  // namespace tw
