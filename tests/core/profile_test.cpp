/*
 * Runs the profile functions against real files in a temporary folder that serves as drive C:'s
 * home. Most tests seed a file with raw bytes or through ProfileWrite, then check both what the
 * functions answer and the exact bytes left on disk, so a wrong cut, line end or section header
 * shows up. Paths, sections and keys are deliberately given in differing case. Drive mappings, the
 * ini cache and an armed write failure live outside the fixture object, so tests that touch them
 * depend on the order of their steps.
 */
#include "core/profile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dos/dos_fs.h"
#include "ini/ini_file.h"
#include "ini/ini_test_hooks.h"
#include "support/program_records.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using std::string_literals::operator""s;

constexpr const char* kData = "C:\\CLASS.SCO";

// Each test gets a fresh fixture and so an empty home_. TearDown runs before home_ is destroyed,
// so the records are reset while the folder still exists.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override { dos::SetHome(home_.path()); }
  void TearDown() override { testing::ResetProgramRecords(); }
  std::string DataBytes() const { return home_.Read("CLASS.SCO"); }

  testing::TempDir home_;
};

TEST_F(ProfileTest, AMissingFileListsNothingAndIsCreatedByTheFirstWrite) {
  EXPECT_TRUE(ProfileListKeys(kData, "Names").empty());
  EXPECT_EQ(ProfileRead(kData, "Misc", "Number of sets", "0", 100), "0");
  EXPECT_TRUE(ProfileWrite(kData, "Names", "Ann Lee", "!!Z"));
  EXPECT_EQ(DataBytes(), "[Names]\r\nAnn Lee=!!Z\r\n");
  EXPECT_EQ(ProfileListKeys("c:\\class.sco", "NAMES"), std::vector<Text>{"Ann Lee"});
}

TEST_F(ProfileTest, ReadsCutToTheSizeLessOneOrGiveTheDefault) {
  std::string long_value;
  // The filler runs from '!' to 'z' and has no blanks, so trimming can't shorten it; 300
  // characters exceed even the longest text of 255.
  for (int i = 0; i < 300; ++i) long_value += static_cast<char>('!' + i % 90);
  // The blanks around Ann belong to the test: the lookups below must find the key without them.
  home_.Write("CLASS.SCO", "[Names]\r\n Ann =" + long_value + "\r\nEmpty=\r\n");
  // The size counts a closing NUL, so 253 yields 252 characters and 9 cuts the default to the
  // eight of "defaults". Sizes 1 and 0 both leave no room for text.
  const struct {
    const char* key;
    const char* default_value;
    std::size_t size;
    std::string expected;
  } cases[] = {
      {"Ann", "", 253, long_value.substr(0, 252)},
      {"ANN", "", 254, long_value.substr(0, 253)},
      {"ann", "", 200, long_value.substr(0, 199)},
      {"Ann", "", 9, long_value.substr(0, 8)},
      {"Ann", "", 1000, long_value.substr(0, 255)},  // no text holds more
      {"Ann", "", 1, ""},
      {"Ann", "", 0, ""},
      {"Empty", "x", 253, ""},  // present and empty is not missing
      {"Missing", "0", 100, "0"},
      {"Missing", "defaults are cut too", 9, "defaults"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProfileRead(kData, "Names", c.key, c.default_value, c.size).str(), c.expected)
        << c.key << " " << c.size;
  }
  // Ann exists only in [Names]; a missing section and a missing file both fall back to the
  // default.
  EXPECT_EQ(ProfileRead(kData, "Sets", "Ann", "", 253), "");
  EXPECT_EQ(ProfileRead("C:\\NONE.SCO", "Names", "Ann", "d", 253), "d");
}

TEST_F(ProfileTest, KeyListsComeThroughTheBufferAndAreCutAtItsEnd) {
  // 2731 names of 11 characters need 12 bytes each; 32765 bytes hold 2730 of them and five
  // characters of the next before the two closing NULs.
  std::string bytes = "[Names]\r\n";
  // 2800 names would need 33600 bytes, so the list is certain to overrun the buffer.
  for (int i = 0; i < 2800; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "Student%04d", i);
    bytes += std::string(name) + "=x\r\n";
  }
  home_.Write("CLASS.SCO", bytes);
  // The pass without AllocateKeyListBuffer has to come first, since the second pass allocates;
  // both must cut at the same place.
  for (const bool allocated : {false, true}) {
    if (allocated) {
      ASSERT_TRUE(AllocateKeyListBuffer());
    }
    const std::vector<Text> keys = ProfileListKeys(kData, "Names");
    ASSERT_EQ(keys.size(), 2731u);
    EXPECT_EQ(keys[2729], "Student2729");
    EXPECT_EQ(keys[2730], "Stude");
  }
  // A list that ends exactly at the cut loses no part of a name.
  const std::string name(32765 - 1, 'n');
  // The name's 32764 characters and its NUL fill the 32765 bytes exactly, so Next is dropped
  // whole, with no empty entry in its place.
  home_.Write("CLASS.SCO", "[Names]\r\n" + name + "=x\r\nNext=y\r\n");
  EXPECT_EQ(ProfileListKeys(kData, "Names"), std::vector<Text>{Text(name)});
}

TEST_F(ProfileTest, KeyNamesHoldingNulSplitAsTheBufferIsWalked) {
  // The s suffix keeps the embedded NUL; a plain literal would end the string at "ab".
  home_.Write("CLASS.SCO", "[Names]\r\nab\0cd=1\r\nEf=2\r\n"s);
  EXPECT_EQ(ProfileListKeys(kData, "Names"), (std::vector<Text>{"ab", "cd", "Ef"}));
}

TEST_F(ProfileTest, WritesReportWhetherTheFileHoldsTheValue) {
  EXPECT_TRUE(ProfileWrite(kData, "Misc", "S", ""));
  EXPECT_TRUE(ProfileWrite(kData, "misc", "s", ""));  // unchanged is success
  // Written out, this key would read back as a with the value b=1; the line break in the next
  // value would likewise start a new section.
  EXPECT_FALSE(ProfileWrite(kData, "Names", "a=b", "1"));
  EXPECT_FALSE(ProfileWrite(kData, "Names", "Ann", "1\r\n[Misc]"));
  EXPECT_FALSE(ProfileWrite("C:\\NO FOLDER\\CLASS.SCO", "Names", "Ann", "1"));
  // Arms a failure for the next file write only. The bytes compared below show that none of the
  // four failed writes changed the file.
  ini::FailNextWriteForTests(ini::WriteStep::kRename, EROFS);
  EXPECT_FALSE(ProfileWrite(kData, "Names", "Ann", "1"));
  EXPECT_EQ(DataBytes(), "[Misc]\r\nS=\r\n");
  EXPECT_TRUE(ProfileDeleteKey(kData, "MISC", "S"));
  EXPECT_TRUE(ProfileDeleteKey(kData, "Misc", "S"));  // already gone
  // Deleting the last key leaves its section header behind.
  EXPECT_EQ(DataBytes(), "[Misc]\r\n");
}

TEST_F(ProfileTest, ABatchWritesItsFileOnce) {
  const unsigned long writes = ini::FileWriteCount();
  {
    // Until the batch ends, reads see the pending values while the folder stays empty; leaving the
    // scope does the single write.
    ProfileBatch batch(kData);
    EXPECT_TRUE(ProfileWrite(kData, "Misc", "Number of sets", "1"));
    EXPECT_TRUE(ProfileWrite("c:\\Class.sco", "Sets", "EAM", "1"));
    EXPECT_EQ(ProfileRead(kData, "Sets", "eam", "", 250), "1");
    EXPECT_EQ(home_.Names(), std::vector<std::string>{});
  }
  EXPECT_EQ(ini::FileWriteCount(), writes + 1);
  EXPECT_EQ(DataBytes(), "[Misc]\r\nNumber of sets=1\r\n[Sets]\r\nEAM=1\r\n");

  ProfileBatch failing(kData);
  // Inside a batch this succeeds before anything reaches the disk, so only Finish can report the
  // full disk. After that failure the pending 2 is given up and reads return the stored 1.
  EXPECT_TRUE(ProfileWrite(kData, "Misc", "Number of sets", "2"));
  ini::FailNextWriteForTests(ini::WriteStep::kWrite, ENOSPC);
  EXPECT_FALSE(failing.Finish());
  EXPECT_EQ(ProfileRead(kData, "Misc", "Number of sets", "0", 100), "1");
  EXPECT_TRUE(failing.Finish());  // nothing left to write
}

// A teacher keeps a class in a shared or synced folder and links it into the home: writes go to
// the file the link names, beside which the new file is made, and the link stays. On a student's
// disk nothing is written through a link: the write replaces the link.
TEST_F(ProfileTest, OnTheTeachersDrivesAWriteGoesToTheLinksTarget) {
  testing::TempDir shared;
  const std::string real = shared.Write("class.sco", "[Names]\r\nAnn=1\r\n");
  const struct {
    const char* what;
    const char* dos_path;
    std::string link, target;  // host paths: the link, and what it holds
  } cases[] = {
      {"link in the home", kData, home_.File("CLASS.SCO"), real},
      {"link to a link", kData, home_.File("CLASS.SCO"), home_.File("second.lnk")},
      {"relative link", kData, home_.File("CLASS.SCO"), "sub/class.sco"},
      {"fixed drive", "F:\\class.sco", home_.File("f/class.sco"), real},
  };
  std::filesystem::create_directories(home_.File("f"));
  std::filesystem::create_directories(home_.File("sub"));
  std::filesystem::create_symlink(real, home_.File("second.lnk"));
  // The relative case resolves against the home folder to this second link, so it too passes
  // through two links to reach the shared file.
  std::filesystem::create_symlink(real, home_.File("sub/class.sco"));
  dos::MapDrive('F', home_.File("f"), dos::kDriveFixed);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shared.Write("class.sco", "[Names]\r\nAnn=1\r\n");
    // Removes only the link, not the file it names, so the cases can reuse the same path.
    std::filesystem::remove(c.link);
    std::filesystem::create_symlink(c.target, c.link);
    // The file and link were just changed without the profile functions, so cached contents from
    // the previous case must not be used.
    ini::DropCacheForTests();
    EXPECT_TRUE(ProfileWrite(c.dos_path, "Names", "Bo", "2"));
    {
      // The plain write above and this batch must both follow the link.
      ProfileBatch batch(c.dos_path);
      EXPECT_TRUE(ProfileWrite(c.dos_path, "Names", "Cy", "3"));
      EXPECT_TRUE(batch.Finish());
    }
    EXPECT_TRUE(std::filesystem::is_symlink(c.link));
    EXPECT_EQ(shared.Read("class.sco"), "[Names]\r\nAnn=1\r\nBo=2\r\nCy=3\r\n");
    // The new file made beside the target must be gone once it has replaced the old one.
    EXPECT_EQ(shared.Names(), std::vector<std::string>{"class.sco"});
    EXPECT_EQ(ProfileRead(c.dos_path, "Names", "Cy", "", 253), "3");
  }

  // A removable disk: the link gives way to a file, and what it pointed to is left alone.
  std::filesystem::create_directories(home_.File("stick"));
  std::filesystem::create_symlink("other.vd", home_.File("stick/vd.vd"));
  home_.Write("stick/other.vd", "[Names]\r\nAnn=1\r\n");
  dos::MapDrive('A', home_.File("stick"), dos::kDriveRemovable);
  EXPECT_TRUE(ProfileWrite("A:\\vd.vd", "Names", "Bo", "2"));
  EXPECT_FALSE(std::filesystem::is_symlink(home_.File("stick/vd.vd")));
  EXPECT_EQ(home_.Read("stick/other.vd"), "[Names]\r\nAnn=1\r\n");
  // Ann=1 shows that the old contents were still read through the link, although the result went
  // into a file of its own.
  EXPECT_EQ(home_.Read("stick/vd.vd"), "[Names]\r\nAnn=1\r\nBo=2\r\n");
  // Both letters point into home_, which ends with this test, so they are unmapped here.
  dos::MapDrive('A', "", dos::kDriveUnknown);
  dos::MapDrive('F', "", dos::kDriveUnknown);
}

}  // namespace
}  // namespace tw
