// The drives that Autorecord watches on Linux: mounted volumes of removable block devices from a
// mounts table and a sysfs given as files, read again only when the change signal says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diskservice/autorecord_fixture.h"

namespace tw::testing {
namespace {

class AutorecordVolumesTest : public AutorecordTest {
 protected:
  void SetUp() override {
    AutorecordTest::SetUp();
    BlockDevice("sda", false);
    BlockDevice("sdb", true);
    BlockDevice("sdc", true);
    for (const char* stick : {"media/one", "media/two"}) ScoreFile(stick);
  }
  std::string Line(const std::string& device, const std::string& folder,
                   const std::string& type = "vfat") {
    return device + " " + temp_.File(folder) + " " + type + " rw,nosuid 0 0\n";
  }
  std::string Folder(char letter) {
    return dos::GetDriveType(letter - 'A') == dos::kDriveUnknown
               ? ""
               : dos::ToHost(std::string(1, letter) + ":");
  }
  const std::string root_ = "/dev/vda1 / ext4 rw 0 0\nproc /proc proc rw 0 0\n";
};

TEST_F(AutorecordVolumesTest, SticksKeepTheirLettersWhileOthersComeAndGo) {
  Start();
  Command(kAutorecordCheck);
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord");

  // A table that changed without the signal is not read.
  WriteMounts(root_ + Line("/dev/sdb1", "media/one"), false);
  Tick();
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord");
  EXPECT_EQ(dos::GetDriveType('D' - 'A'), dos::kDriveUnknown);

  WriteMounts(root_ + Line("/dev/sdb1", "media/one"), true);
  Tick();
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord: D");
  EXPECT_EQ(Searched(), (std::vector<std::string>{"d:"}));

  WriteMounts(root_ + Line("/dev/sdb1", "media/one") + Line("/dev/sdc1", "media/two"), true);
  Tick();
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord: DE");
  EXPECT_EQ(Searched(), (std::vector<std::string>{"e:"}));

  // The first stick goes: the second keeps E:, and nothing is searched.
  WriteMounts(root_ + Line("/dev/sdc1", "media/two"), true);
  Tick();
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord: E");
  EXPECT_EQ(Folder('D'), "");
  EXPECT_EQ(Folder('E'), temp_.File("media/two"));
  EXPECT_EQ(Searched(), (std::vector<std::string>{"e:"}));

  // It comes back at the lowest free letter, D: again, and is searched again.
  WriteMounts(root_ + Line("/dev/sdc1", "media/two") + Line("/dev/sdb1", "media/one"), true);
  Tick();
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord: DE");
  EXPECT_EQ(Searched(), (std::vector<std::string>{"d:"}));
  EXPECT_TRUE(desktop_.boxes.empty());
}

TEST_F(AutorecordVolumesTest, NetworkMountsAndFixedDisksAreNeverExamined) {
  for (const char* folder : {"media/nfs", "media/smb", "media/ssh", "media/fixed", "media/tmp"})
    ScoreFile(folder);
  Start();
  WriteMounts(root_ + Line("server:/export", "media/nfs", "nfs4") +
                  Line("//server/share", "media/smb", "cifs") +
                  Line("user@host:", "media/ssh", "fuse.sshfs") + Line("/dev/sda2", "media/fixed") +
                  Line("tmpfs", "media/tmp", "tmpfs"),
              true);
  Command(kAutorecordCheck);
  Tick();
  Tick();
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord");
  EXPECT_TRUE(Searched().empty());
  EXPECT_EQ(Autorecord().folders_searched, 0);
}

TEST_F(AutorecordVolumesTest, AStickPulledOutBeforeTheTableSaysSoHoldsNoDisk) {
  Start();
  WriteMounts(root_ + Line("/dev/sdb1", "media/one"), true);
  Command(kAutorecordCheck);
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord: D");
  // The stick is pulled out before the table says so: its mount point is gone with it.
  std::filesystem::remove_all(temp_.File("media/one"));
  Tick();
  EXPECT_EQ(Text(kAutorecordCheck), "A&utorecord");
  EXPECT_FALSE(dos::DiskPresent('D' - 'A'));
}

}  // namespace
}  // namespace tw::testing
