#include "shell/profile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/dos_fs.h"
#include "platform/ini_file.h"
#include "platform/ini_test_hooks.h"
#include "support/program_records.h"
#include "support/temp_dir.h"

namespace tw {
namespace {

using std::string_literals::operator""s;

constexpr const char* kData = "C:\\CLASS.SCO";

class ProfileTest : public ::testing::Test {
 protected:
  // The home must be set before any path is used, since kData is found through it.
  void SetUp() override { dos::SetHome(home_.path()); }
  void TearDown() override { testing::ResetProgramRecords(); }
  // Reads the file itself and not through the profile functions, so it shows what has really
  // reached the disk.
  std::string DataBytes() const { return home_.Read("CLASS.SCO"); }

  testing::TempDir home_;
};

TEST_F(ProfileTest, AMissingFileListsNothingAndIsCreatedByTheFirstWrite) {
  EXPECT_TRUE(ProfileListKeys(kData, "Names").empty());
  EXPECT_EQ(ProfileRead(kData, "Misc", "Number of sets", "0", 100), "0");
  EXPECT_TRUE(ProfileWrite(kData, "Names", "Ann Lee", "!!Z"));
  EXPECT_EQ(DataBytes(), "[Names]\r\nAnn Lee=!!Z\r\n");
  // Path and section are found whatever their case, while the key is listed as it was first
  // written.
  EXPECT_EQ(ProfileListKeys("c:\\class.sco", "NAMES"), std::vector<Text>{"Ann Lee"});
}

TEST_F(ProfileTest, ReadsCutToTheSizeLessOneOrGiveTheDefault) {
  std::string long_value;
  // The characters run from "!" to "z", without blanks that might be trimmed. They include "=",
  // ";" and "[", so the line must be split at its first "=" only.
  for (int i = 0; i < 300; ++i) long_value += static_cast<char>('!' + i % 90);
  // The blanks around the key are not part of it: " Ann " must be found as "Ann".
  home_.Write("CLASS.SCO", "[Names]\r\n Ann =" + long_value + "\r\nEmpty=\r\n");
  // The size counts a closing NUL, so 9 yields 8 characters, and both 1 and 0 yield none. Defaults
  // follow the same rule.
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
  // A missing section or a missing file is answered with the default, just like a missing key.
  EXPECT_EQ(ProfileRead(kData, "Sets", "Ann", "", 253), "");
  EXPECT_EQ(ProfileRead("C:\\NONE.SCO", "Names", "Ann", "d", 253), "d");
}

TEST_F(ProfileTest, KeyListsComeThroughTheBufferAndAreCutAtItsEnd) {
  // 2731 names of 11 characters need 12 bytes each; 32765 bytes hold 2730 of them and five
  // characters of the next before the two closing NULs.
  std::string bytes = "[Names]\r\n";
  for (int i = 0; i < 2800; ++i) {
    char name[24];
    std::snprintf(name, sizeof name, "Student%04d", i);
    bytes += std::string(name) + "=x\r\n";
  }
  home_.Write("CLASS.SCO", bytes);
  // The list must be the same before and after AllocateKeyListBuffer has been called.
  for (const bool allocated : {false, true}) {
    if (allocated) {
      ASSERT_TRUE(AllocateKeyListBuffer());
    }
    const std::vector<Text> keys = ProfileListKeys(kData, "Names");
    // Stops here on a wrong count, because the lines below index up to 2730. That is 2730 whole
    // names, 2730 * 12 = 32760 bytes, plus the cut one.
    ASSERT_EQ(keys.size(), 2731u);
    EXPECT_EQ(keys[2729], "Student2729");
    EXPECT_EQ(keys[2730], "Stude");
  }
  // A list that ends exactly at the cut loses no part of a name.
  const std::string name(32765 - 1, 'n');
  home_.Write("CLASS.SCO", "[Names]\r\n" + name + "=x\r\nNext=y\r\n");
  EXPECT_EQ(ProfileListKeys(kData, "Names"), std::vector<Text>{Text(name)});
}

TEST_F(ProfileTest, KeyNamesHoldingNulSplitAsTheBufferIsWalked) {
  // The s suffix keeps the bytes after the embedded NUL; as a plain literal the text would end at
  // "ab".
  home_.Write("CLASS.SCO", "[Names]\r\nab\0cd=1\r\nEf=2\r\n"s);
  EXPECT_EQ(ProfileListKeys(kData, "Names"), (std::vector<Text>{"ab", "cd", "Ef"}));
}

TEST_F(ProfileTest, WritesReportWhetherTheFileHoldsTheValue) {
  EXPECT_TRUE(ProfileWrite(kData, "Misc", "S", ""));
  EXPECT_TRUE(ProfileWrite(kData, "misc", "s", ""));  // unchanged is success
  // An "=" in a key or a line break in a value would be read back as something else, so such
  // writes are refused.
  EXPECT_FALSE(ProfileWrite(kData, "Names", "a=b", "1"));
  EXPECT_FALSE(ProfileWrite(kData, "Names", "Ann", "1\r\n[Misc]"));
  EXPECT_FALSE(ProfileWrite("C:\\NO FOLDER\\CLASS.SCO", "Names", "Ann", "1"));
  // The fault hits one write only, so the deletes further down work again.
  ini::FailNextWriteForTests(ini::WriteStep::kRename, EROFS);
  EXPECT_FALSE(ProfileWrite(kData, "Names", "Ann", "1"));
  // None of the refused or failed writes may leave a trace, neither in Names nor as a new section.
  EXPECT_EQ(DataBytes(), "[Misc]\r\nS=\r\n");
  EXPECT_TRUE(ProfileDeleteKey(kData, "MISC", "S"));
  EXPECT_TRUE(ProfileDeleteKey(kData, "Misc", "S"));  // already gone
  // Deleting the last key leaves its section heading in place.
  EXPECT_EQ(DataBytes(), "[Misc]\r\n");
}

TEST_F(ProfileTest, ABatchWritesItsFileOnce) {
  // The counter runs on across tests, so only the difference means anything.
  const unsigned long writes = ini::FileWriteCount();
  {
    ProfileBatch batch(kData);
    EXPECT_TRUE(ProfileWrite(kData, "Misc", "Number of sets", "1"));
    // Another spelling of the path belongs to the same batch; otherwise it would be written at
    // once and counted separately.
    EXPECT_TRUE(ProfileWrite("c:\\Class.sco", "Sets", "EAM", "1"));
    // Reads inside the batch see the pending values although no file exists yet.
    EXPECT_EQ(ProfileRead(kData, "Sets", "eam", "", 250), "1");
    EXPECT_EQ(home_.Names(), std::vector<std::string>{});
  }
  EXPECT_EQ(ini::FileWriteCount(), writes + 1);
  EXPECT_EQ(DataBytes(), "[Misc]\r\nNumber of sets=1\r\n[Sets]\r\nEAM=1\r\n");

  ProfileBatch failing(kData);
  // Success here means only that the change is pending; the disk error comes out at Finish.
  EXPECT_TRUE(ProfileWrite(kData, "Misc", "Number of sets", "2"));
  ini::FailNextWriteForTests(ini::WriteStep::kWrite, ENOSPC);
  EXPECT_FALSE(failing.Finish());
  // A failed Finish throws the pending change away: reads give the value on disk again, not "2".
  EXPECT_EQ(ProfileRead(kData, "Misc", "Number of sets", "0", 100), "1");
  EXPECT_TRUE(failing.Finish());  // nothing left to write
}

}  // namespace
}  // namespace tw
