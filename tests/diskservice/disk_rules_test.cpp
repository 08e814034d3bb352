// The pure rules of a disk update: which names are never copied, and the room test.
#include <gtest/gtest.h>

#include "diskservice/disk_room.h"
#include "diskservice/never_copied.h"
#include "dos/dos_fs.h"

namespace tw {
namespace {

TEST(NeverCopiedTest, TheStudentsOwnFilesAndLinksInAnyCase) {
  const struct {
    const char* name;
    bool never;
  } cases[] = {
      {"SCORE.VD", true},   {"score.vd", true},  {"Score.Vd", true},   {"VD.INI", true},
      {"vd.vd", true},      {"EMPTY.VD", true},  {"name.qf", true},    {"SCORE.QF", true},
      {"empty.qf", true},   {"TEMP", true},      {"temp.url", true},   {"Temp.Htm", true},
      {"MENU.PIF", true},   {"a.pif.txt", true}, {"start.lnk", true},  {"X.LNK.BAK", true},
      {"LESSON.EXE", false}, {"TEMP.TXT", false}, {"TEMPS", false},    {"SCORE.VD2", false},
      {"XSCORE.VD", false}, {"LNK", false},      {"PIF.EXE", false},   {"VD.VD ", false},
      // The program's own temporary files, as a FAT update directory would show them.
      {".tallwick-host-copy-12-3.tmp", true},     {".tallwick-other-7-1.tmp", true},
      {"tallwick-host-copy-12-3.tmp", false},     {".tallwick-.tmp", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsNeverCopied(c.name), c.never) << c.name;
  // A long name still shows a .LNK beyond the first 255 characters.
  EXPECT_TRUE(IsNeverCopied(std::string(300, 'a') + ".lnk"));
}

// With unknown free space and an older copy of 5000 bytes the room is 4999, so a file of 5000
// fails; with no older copy the room is -1, and even an empty file is refused.
TEST(DiskRoomTest, FreeSpacePlusTheOlderCopyMustHoldTheFile) {
  const struct {
    // UINT64_MAX has the same bits as a signed -1 but must not pass for unknown: the last row
    // expects the largest 32-bit size to fit.
    std::optional<std::uint64_t> free;
    std::optional<std::uint32_t> present;
    std::uint32_t size;
    bool fits;
  } cases[] = {
      {1000, std::nullopt, 1000, true},
      {999, std::nullopt, 1000, false},
      {0, std::nullopt, 0, true},
      {100, 900, 1000, true},   // the older copy makes room
      {100, 899, 1000, false},
      {std::nullopt, std::nullopt, 0, false},  // unknown free space counts as -1
      {std::nullopt, 1, 0, true},
      {std::nullopt, 5000, 4999, true},
      {std::nullopt, 5000, 5000, false},
      {UINT64_MAX, std::nullopt, UINT32_MAX, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileFits(c.free, c.present, c.size), c.fits)
        << (c.free ? std::to_string(*c.free) : "unknown") << " free, "
        << (c.present ? std::to_string(*c.present) : "none") << " present, " << c.size;
}

// Drives count from 0 for A, in either letter case. The paths without a letter are compared with
// the current drive as reported at that moment, so the result does not hang on which one it is.
TEST(DiskRoomTest, TheDriveOfTheDestination) {
  EXPECT_EQ(DestinationDrive("A:\\"), 0);
  EXPECT_EQ(DestinationDrive("b:\\CLASS\\"), 1);
  EXPECT_EQ(DestinationDrive("\\CLASS\\"), dos::CurrentDrive());
  EXPECT_EQ(DestinationDrive("CLASS\\"), dos::CurrentDrive());
}

}  // namespace
}  // namespace tw
