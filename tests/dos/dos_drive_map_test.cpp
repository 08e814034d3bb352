/*
 * Checks how DOS drive letters are tied to host folders: by direct mapping, by drives.ini in the
 * home folder, and from a table of mounted volumes. The mappings are state shared by the calls of
 * a test, so order matters: a letter is mapped, then queried by number or through a path, and
 * SetHome starts afresh. The removable media tests build a fake device tree and mount table, then
 * refresh to have letters handed out.
 */
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "dos/dos_fs.h"
#include "dos_test_fixture.h"

namespace tw::dos {
namespace {

using testing::DosFsTest;

// Drive numbers count from zero: 'A' is 0, 'C' is 2, 'Z' is 25. Pass capitals only, since 'b'
// would give 33, outside the 26 drives.
int Drive(char letter) { return letter - 'A'; }

// The host folder behind a drive, "" when it is not mapped.
std::string FolderOf(char letter) { return ToHost(std::string(1, letter) + ":\\"); }

using DosDriveMapTest = DosFsTest;

TEST_F(DosDriveMapTest, HomeAndRootAreFixedAndOtherLettersAreUnmapped) {
  EXPECT_EQ(HomeHostPath(), home_);
  EXPECT_TRUE(std::filesystem::is_directory(home_));  // SetHome made it
  EXPECT_EQ(GetDriveType(Drive('C')), kDriveFixed);
  EXPECT_EQ(GetDriveType(Drive('Z')), kDriveFixed);
  EXPECT_TRUE(DiskPresent(Drive('C')));
  for (char letter : std::string("ABDEXY")) EXPECT_EQ(GetDriveType(Drive(letter)), kDriveUnknown);
  EXPECT_EQ(GetDriveType(-1), kDriveUnknown);
  EXPECT_EQ(GetDriveType(26), kDriveUnknown);
  EXPECT_FALSE(DiskPresent(26));

  // C: and Z: cannot be taken over; SetHome forgets what was mapped.
  MapDrive('C', Host("elsewhere"), kDriveRemovable);
  MapDrive('Z', Host("elsewhere"), kDriveRemovable);
  MapDrive('b', Host("b"), kDriveRemote);
  EXPECT_EQ(FolderOf('C'), home_);
  EXPECT_EQ(FolderOf('Z'), "/");
  EXPECT_EQ(GetDriveType(Drive('B')), kDriveRemote);
  SetHome(Host("second/home"));
  EXPECT_EQ(FolderOf('C'), Host("second/home"));
  EXPECT_EQ(GetDriveType(Drive('B')), kDriveUnknown);
}

// The home holds the class's data: one the program makes is its owner's alone, and one that is
// there keeps the permissions the teacher gave it.
TEST_F(DosDriveMapTest, AHomeMadeByTheProgramIsItsOwnersAlone) {
  // With this mask a plain new folder gets 0777 less 022, which is 0755, whatever mask the tests
  // were started with; the 0700 of the home must then come from SetHome itself.
  const mode_t old_umask = umask(022);
  const auto permissions = [](const std::string& dir) {
    struct stat st{};
    return stat(dir.c_str(), &st) == 0 ? st.st_mode & 0777 : 0u;
  };
  EXPECT_TRUE(SetHome(Host("new/home")));
  EXPECT_EQ(permissions(Host("new/home")), 0700u);
  EXPECT_EQ(permissions(Host("new")), 0755u) << "a folder above it is no home";
  std::filesystem::create_directories(Host("shared/home"));
  chmod(Host("shared/home").c_str(), 0750);
  // The result tells whether the folder was newly made: true for new/home above, false for one
  // already there.
  EXPECT_FALSE(SetHome(Host("shared/home")));
  EXPECT_EQ(permissions(Host("shared/home")), 0750u);
  // The mask belongs to the whole process, so it is put back for the tests that follow.
  umask(old_umask);
}

TEST_F(DosDriveMapTest, AFolderDriveHoldsADiskWhileItsFolderExists) {
  MapDrive('A', Host("floppy"), kDriveRemovable);
  EXPECT_EQ(GetDriveType(Drive('A')), kDriveRemovable);
  // The mapping alone sets the type; the disk is present only while a folder stands at the mapped
  // path, and until then both sizes are 0.
  EXPECT_FALSE(DiskPresent(Drive('A')));
  EXPECT_EQ(FreeSpace(Drive('A')), 0u);
  EXPECT_EQ(TotalSize(Drive('A')), 0u);

  MakeHostDir("floppy");  // insert
  EXPECT_TRUE(DiskPresent(Drive('A')));
  EXPECT_GT(TotalSize(Drive('A')), 0u);
  EXPECT_LE(FreeSpace(Drive('A')), TotalSize(Drive('A')));

  std::filesystem::remove(Host("floppy"));  // eject
  EXPECT_FALSE(DiskPresent(Drive('A')));
  WriteHost("floppy", "a file is no disk");
  EXPECT_FALSE(DiskPresent(Drive('A')));

  MapDrive('A', "", kDriveRemovable);  // unmapped again
  EXPECT_EQ(GetDriveType(Drive('A')), kDriveUnknown);
  EXPECT_EQ(FreeSpace(Drive('Q')), 0u);
}

TEST_F(DosDriveMapTest, DrivesIniFixesLettersToFolders) {
  // This is the folder "~" stands for, kept apart from the DOS home so that the two cannot be
  // mixed up.
  SetHomeEnvironment(Host("user"));
  // Blanks around names and values are dropped, the first entry for a letter wins, and a drive is
  // removable unless the line ends in "fixed" after a comma. A comma before anything else belongs
  // to the folder, so "/srv/with,comma" stays whole. "rel/dir" starts at the home, "/srv/x/../y/"
  // folds to "/srv/y", and the second section adds nothing.
  WriteHost("home/drives.ini",
            "; drives of the classroom\r\n"
            "[Other]\r\n"
            "A=/wrong\r\n"
            "[ drives ]\r\n"
            "a = ~/floppy\r\n"
            "b=/srv/b,fixed\r\n"
            " C=/not/the/home\r\n"
            "Z=/not/the/root\r\n"
            "D=rel/dir , removable\r\n"
            "E=/srv/with,comma\r\n"
            "F=/srv/f, FIXED\r\n"
            "G=\r\n"
            "A=/second/a\r\n"
            "HH=/x\r\n"
            ";Y=/commented\r\n"
            "X=/srv/x/../y/\n"
            "[Drives]\r\n"
            "W=/second/section");
  // The entries take effect through this call, so the file and the folder for "~" must be in place
  // first.
  SetHome(home_);
  const struct {
    char letter;
    std::string folder;
    int type;
  } cases[] = {
      {'A', Host("user/floppy"), kDriveRemovable},
      {'B', "/srv/b", kDriveFixed},
      {'C', home_, kDriveFixed},
      {'Z', "/", kDriveFixed},
      {'D', Host("home/rel/dir"), kDriveRemovable},
      {'E', "/srv/with,comma", kDriveRemovable},
      {'F', "/srv/f", kDriveFixed},
      {'G', "", kDriveUnknown},
      {'H', "", kDriveUnknown},
      {'X', "/srv/y", kDriveRemovable},
      {'Y', "", kDriveUnknown},
      {'W', "", kDriveUnknown},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FolderOf(c.letter), c.folder) << c.letter;
    EXPECT_EQ(GetDriveType(Drive(c.letter)), c.type) << c.letter;
  }
}

// A fake sysfs: a partition's folder lies inside its disk's folder, and /sys/class/block links
// to each of them; the disk carries the "removable" flag.
class RemovableMediaTest : public DosFsTest {
 protected:
  void SetUp() override {
    DosFsTest::SetUp();
    AddDisk("sda", "0", {"sda1"});
    AddDisk("sdb", "1", {"sdb1"});
    AddDisk("sr0", "1", {});
    // sdc1 lies beside sdc, not inside it, so its parent folder has no flag and only the name
    // leads to the disk.
    WriteHost("sys/sdc/removable", "1\n");  // partition folder without a link: name fallback
    MakeHostDir("sys/sdc1");
    WriteHost("sys/mmcblk0/removable", "1\n");  // partition not in sysfs at all
    for (const char* dir : {"media/My Stick", "media/c", "media/sd", "media/cd", "media/fixed"})
      MakeHostDir(dir);
  }
  void AddDisk(const std::string& disk, const std::string& removable,
               std::initializer_list<std::string> partitions) {
    WriteHost("sys/devices/" + disk + "/removable", removable + "\n");
    std::filesystem::create_directory_symlink(Host("sys/devices/" + disk), Host("sys/" + disk));
    for (const std::string& p : partitions) {
      // The real folder goes inside the disk's own, so following the partition's link and going up
      // one folder leads to the flag.
      MakeHostDir("sys/devices/" + disk + "/" + p);
      std::filesystem::create_directory_symlink(Host("sys/devices/" + disk + "/" + p),
                                                Host("sys/" + p));
    }
  }
  // The mount point goes in as it stands, so the caller must write a blank as \040, octal for 32.
  std::string MountLine(const std::string& device, const std::string& mount_point) {
    return device + " " + mount_point + " vfat rw,nosuid 0 0\n";
  }
  // Each call replaces the whole table, so a volume left out of the list counts as unmounted. The
  // two lines put in front, a fixed disk's partition and a mount without a device, must get no
  // letter.
  void Mount(std::initializer_list<std::pair<std::string, std::string>> mounts) {
    std::string text = "/dev/sda1 / ext4 rw 0 0\nproc /proc proc rw 0 0\n";
    for (const auto& [device, mount_point] : mounts) text += MountLine(device, mount_point);
    WriteHost("mounts", text);
    RefreshRemovableMedia();
  }
  std::string Media(const std::string& name) { return root_ + "/media/" + name; }
};

TEST_F(RemovableMediaTest, MountedRemovableVolumesTakeTheLowestFreeLetters) {
  MapDrive('E', Host("fixed-e"), kDriveFixed);
  // Letters go out from D in table order: sdb1 gets D, E is taken, sdc1 gets F and mmcblk0p1 gets
  // G. sda1 and tmpfs use up none, so H stays empty.
  Mount({{"/dev/sdb1", Media("My\\040Stick")},
         {"/dev/sda1", Media("fixed")},  // a partition of a fixed disk
         {"/dev/sdc1", Media("c")},
         {"/dev/mmcblk0p1", Media("sd")},
         {"tmpfs", Media("cd")}});
  EXPECT_EQ(FolderOf('D'), Media("My Stick"));
  EXPECT_EQ(FolderOf('E'), Host("fixed-e"));  // in use: skipped
  EXPECT_EQ(FolderOf('F'), Media("c"));
  EXPECT_EQ(FolderOf('G'), Media("sd"));
  EXPECT_EQ(FolderOf('H'), "");
  for (char letter : std::string("DFG")) {
    EXPECT_EQ(GetDriveType(Drive(letter)), kDriveRemovable) << letter;
    EXPECT_TRUE(DiskPresent(Drive(letter))) << letter;
  }
  EXPECT_EQ(ToDos(Media("My Stick") + "/score.qf"), "D:\\score.qf");

  // The same table again changes nothing.
  RefreshRemovableMedia();
  EXPECT_EQ(FolderOf('G'), Media("sd"));

  // "c" goes away: its letter is free; the others keep theirs, and the next volume takes the
  // lowest free letter.
  Mount({{"/dev/sdb1", Media("My\\040Stick")}, {"/dev/mmcblk0p1", Media("sd")}});
  EXPECT_EQ(GetDriveType(Drive('F')), kDriveUnknown);
  // The refresh before this one freed F, so sr0 gets F and not H.
  Mount({{"/dev/sdb1", Media("My\\040Stick")},
         {"/dev/mmcblk0p1", Media("sd")},
         {"/dev/sr0", Media("cd")}});
  EXPECT_EQ(FolderOf('D'), Media("My Stick"));
  EXPECT_EQ(FolderOf('F'), Media("cd"));
  EXPECT_EQ(FolderOf('G'), Media("sd"));

  Mount({});
  for (char letter : std::string("DFG")) EXPECT_EQ(GetDriveType(Drive(letter)), kDriveUnknown);
  EXPECT_EQ(FolderOf('E'), Host("fixed-e"));  // a fixed mapping is no mounted volume
}

TEST_F(RemovableMediaTest, AVolumeWithALetterOfItsOwnGetsNoSecond) {
  // The folder has a letter from a direct mapping, so neither of the two equal table lines may
  // give it D.
  MapDrive('A', Media("sd"), kDriveRemovable);
  Mount({{"/dev/mmcblk0p1", Media("sd")}, {"/dev/mmcblk0p1", Media("sd")}});
  EXPECT_EQ(GetDriveType(Drive('D')), kDriveUnknown);
  EXPECT_EQ(FolderOf('A'), Media("sd"));
}

TEST_F(RemovableMediaTest, MissingOrDamagedSourcesFindNoVolumes) {
  using namespace std::string_literals;
  // The s suffix keeps the zero byte inside the text, where a plain C string would end. The last
  // line is cut short, with no type and no line end.
  WriteHost("mounts", "garbage\n\n/dev/\n/dev/sdb1\n/dev/sdb1 relative x\n/dev/sdb1 /a\0b x\n"s +
                          "/dev/.. " + Media("c") + " vfat\n/dev/sdb1 " + std::string(5000, 'x'));
  RefreshRemovableMedia();
  SetMediaSources(Host("no-such-file"), Host("no-such-dir"));
  RefreshRemovableMedia();
  for (int i = 0; i < 26; ++i) {
    if (i == Drive('C') || i == Drive('Z')) continue;
    EXPECT_EQ(GetDriveType(i), kDriveUnknown) << i;
  }
}

}  // namespace
}  // namespace tw::dos
