/*
 * Checks the layer that reads and writes score data files: paths, storable names, set numbers, the
 * default set table, the merging of scores and done flags, and the carrying over of a selection.
 * Tests with the fixture put raw bytes on a fake drive, call one function and read the result back
 * as profile values or as bytes. Comparing bytes before and after a call shows that a refused
 * change wrote nothing. Set numbers and text positions count from 1 throughout.
 */
#include "database/data_file.h"

#include <gtest/gtest.h>

#include <string>

#include "database/carry_selection.h"
#include "database/code_table.h"
#include "database/default_set_table.h"
#include "database/pair_packing.h"
#include "database/score_merge.h"
#include "database/set_numbers.h"
#include "database/score_file_fixture.h"

namespace tw {
namespace {

using DataFileTest = testing::ScoreFileTest;

// A drive letter or a backslash in the name is enough to keep the folder off, so "A:CLASS" stays
// relative to its drive. The extension follows the mode and is added in each case.
TEST(DataFilePathTest, AddsTheModesExtensionAndTheFolderOnlyToABareName) {
  const struct {
    const char* name;
    Mode mode;
    const char* path;
  } cases[] = {
      {"CLASS", Mode::kVorendale, "C:\\CLASS.sco"},
      {"CLASS", Mode::kQuillfen, "C:\\CLASS.qfo"},
      {"D:\\MARKS\\CLASS", Mode::kVorendale, "D:\\MARKS\\CLASS.sco"},
      {"A:CLASS", Mode::kQuillfen, "A:CLASS.qfo"},
      {"MARKS\\CLASS", Mode::kVorendale, "MARKS\\CLASS.sco"},
  };
  for (const auto& c : cases) EXPECT_EQ(DataFilePath(c.name, c.mode, "C:\\"), c.path) << c.name;
}

TEST_F(DataFileTest, ReadsFromTheCurrentPathAndWritesToTheFixedOne) {
  State().data_file_name = "CLASS";
  // From here on writes go to CLASS.sco whatever the box says, while reads follow the box. That is
  // why the read under "OTHER" below gives the default "0" although the value has just been
  // written.
  FixDataFilePath();
  State().data_file_name = "OTHER";  // the box changes while a recording runs
  EXPECT_TRUE(WriteDataValue("Misc", "Number of sets", "3"));
  EXPECT_EQ(Bytes("CLASS.sco"), "[Misc]\r\nNumber of sets=3\r\n");
  EXPECT_EQ(ReadDataValue("Misc", "Number of sets", "0", 100), "0");
  State().data_file_name = "CLASS";
  EXPECT_EQ(ReadDataValue("Misc", "Number of sets", "0", 100), "3");
}

TEST(StorableNameTest, RefusesNamesThatWouldChangeHowTheFileReads) {
  // An equals sign or a line break is refused anywhere in the name, but a bracket or semicolon
  // only as the first character after leading spaces, where it would start a section or a comment.
  // The name with a zero byte is built with its length of 5, since a plain literal would end at
  // "Ann".
  const struct {
    std::string name;
    bool storable;
  } cases[] = {
      {"Smith, Ann", true}, {"O'Brien, Ann", true}, {"Lesson 1: verbs", true},
      {"a=b", false},       {"[Names]", false},     {";Smith", false},
      {"  [x", false},      {"", false},            {"   ", false},
      {"Ann\nSmith", false}, {"Ann\rSmith", false}, {std::string("Ann\0B", 5), false},
      {"Smith [Ann]", true}, {"Smith; Ann", true},
  };
  for (const auto& c : cases) EXPECT_EQ(StorableName(c.name), c.storable) << c.name;
}

TEST(SetNumbersTest, EveryReaderTakesOneLimit) {
  // A value past the limit is treated in two ways: "250" is no set number and gives 0, but as a
  // count it is cut to 249. Text after the digits spoils the value, even a space, while a leading
  // space is accepted and "$" introduces hexadecimal, so "$10" is 16.
  const struct {
    const char* value;
    int set_number;
    int count;
  } cases[] = {
      {"1", 1, 1},        {"249", 249, 249}, {"250", 0, 249}, {"9999", 0, 249},
      {"0", 0, 0},        {"", 0, 0},        {"-3", 0, 0},    {"12x", 0, 0},
      {"$10", 16, 16},    {" 7", 7, 7},      {"7 ", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SetNumberOf(c.value), c.set_number) << c.value;
    EXPECT_EQ(SetCountOf(c.value), c.count) << c.value;
  }
}

TEST_F(DataFileTest, TheDefaultSetTableIsInstalledOnceAndOnlyOnALegacyFile) {
  const std::string path = "C:\\OLD.qfo";
  Put("OLD.qfo", "[Misc]\r\nExercises=000\r\n");
  // The three stored characters unpack to six zeros. The flags need only be present, not set, for
  // the file to count as a legacy one.
  const Text done =
      UnpackPairs(ProfileRead(path, "Misc", "Exercises", "", 240), Mode::kQuillfen);
  ASSERT_TRUE(NeedsDefaultSetTable(done, ProfileRead(path, "Misc", "Number of sets", "0", 100)));
  InstallDefaultSetTable(path);

  EXPECT_EQ(ProfileRead(path, "Misc", "Number of sets", "0", 100), "109");
  EXPECT_EQ(ProfileRead(path, "Sets", "AEM", "", 200), "1");
  EXPECT_EQ(ProfileRead(path, "Sets", "X", "", 200), "109");
  EXPECT_EQ(ProfileRead(path, "Sets", "BC", "", 200), "");
  const Text codes = ProfileRead(path, "Misc", "T", "", 253);
  ASSERT_EQ(codes.size(), 109u);
  // The character at position n of T is 33 plus the code index of set n. In the default table both
  // run together: 33 + 1 = 34 at the start and 33 + 109 = 142 at the end. The cast below is needed
  // because 142 is negative where char is signed.
  EXPECT_EQ(codes.At(1), char(34));
  EXPECT_EQ(static_cast<unsigned char>(codes.At(109)), 142);
  EXPECT_EQ(ProfileListKeys(path, "Sets").size(), 109u);

  // Afterwards the count is valid, so a second look installs nothing.
  EXPECT_FALSE(NeedsDefaultSetTable(done, ProfileRead(path, "Misc", "Number of sets", "0", 100)));
  const std::string once = Bytes("OLD.qfo");
  // This call skips the check above on purpose: installing over a finished table must leave the
  // bytes alone by itself.
  InstallDefaultSetTable(path);
  EXPECT_EQ(Bytes("OLD.qfo"), once);
}

// The table is wanted when there are done flags and the count is not a number from 1 to 250. So
// "250" keeps the file as it is although no set can have that number, and "251" does not.
TEST(DefaultSetTableTest, IsNeededOnlyWithDoneFlagsAndNoCount) {
  EXPECT_TRUE(NeedsDefaultSetTable("0101", "0"));
  EXPECT_TRUE(NeedsDefaultSetTable("0101", "abc"));
  EXPECT_FALSE(NeedsDefaultSetTable("", "0"));
  EXPECT_FALSE(NeedsDefaultSetTable("0101", "109"));
  EXPECT_FALSE(NeedsDefaultSetTable("0101", "250"));  // a full file, not a legacy one
  EXPECT_FALSE(NeedsDefaultSetTable("0101", "1"));
  // A count past the table, as an old version could leave it, lists nothing: the table goes in.
  EXPECT_TRUE(NeedsDefaultSetTable("0101", "251"));
  EXPECT_TRUE(NeedsDefaultSetTable("0101", "300"));
  EXPECT_TRUE(NeedsDefaultSetTable("0101", "-1"));
}

TEST_F(DataFileTest, AddingASetCountsUpAndPlacesTheCodeInT) {
  const std::string path = "C:\\CLASS.qfo";
  InstallDefaultSetTable(path);
  int count = ReadSetCount(path);
  ASSERT_EQ(count, 109);
  const int k = CodeIndex("PB");
  // The count is passed by reference and raised along with the file, so the caller can add the
  // next set without reading it again.
  EXPECT_EQ(AddSet(path, "PB", count, true, k), 110);
  EXPECT_EQ(count, 110);
  EXPECT_EQ(ProfileRead(path, "Misc", "Number of sets", "0", 100), "110");
  EXPECT_EQ(ProfileRead(path, "Misc", "Version", "", 100), "1.0");
  EXPECT_EQ(ProfileRead(path, "Sets", "PB", "", 200), "110");
  const Text codes = ProfileRead(path, "Misc", "T", "", 253);
  ASSERT_EQ(codes.size(), 110u);
  EXPECT_EQ(static_cast<unsigned char>(codes.At(110)), 33 + k);

  // A file without "T" gets spaces in front of the new position.
  int fresh = 0;
  EXPECT_EQ(AddSet("C:\\NEW.qfo", "C", fresh, true, CodeIndex("C")), 1);
  // Setting the count to 3 by hand makes the next set number 4 while T holds a single character.
  // Positions 2 and 3 are therefore filled with spaces, and the code for "W" lands at position 4
  // as 33 + 108 = 141.
  fresh = 3;
  EXPECT_EQ(AddSet("C:\\NEW.qfo", "W", fresh, true, CodeIndex("W")), 4);
  EXPECT_EQ(ProfileRead("C:\\NEW.qfo", "Misc", "T", "", 253),
            std::string({char(33 + 11), ' ', ' ', char(33 + 108)}));
}

TEST_F(DataFileTest, AFullFileHandsOutNoMoreSetNumbers) {
  const std::string path = "C:\\CLASS.sco";
  // Starting one below the limit lets the first call take the last number. The second must return
  // 0 and leave both the count and the file untouched.
  int count = kMaxSetNumber - 1;
  EXPECT_EQ(AddSet(path, "Last one", count, false, 0), kMaxSetNumber);
  const std::string before = Bytes("CLASS.sco");
  EXPECT_EQ(AddSet(path, "One too many", count, false, 0), 0);
  EXPECT_EQ(count, kMaxSetNumber);
  EXPECT_EQ(Bytes("CLASS.sco"), before);
  EXPECT_NE(SetLimitMessage("Lesson 9").view().find("Lesson 9"), std::string_view::npos);
}

TEST_F(DataFileTest, ADamagedCountNeverHandsOutANumberInUse) {
  // The result is the larger of the stored count and the highest valid number in [Sets], which is
  // 7 here because 250 and "x" don't count. So "2" is lifted to 7, "9" stands, and "300" is cut to
  // 249.
  const struct {
    const char* count;
    int expected;
  } cases[] = {{"", 7}, {"abc", 7}, {"2", 7}, {"9", 9}, {"300", 249}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    Put("CLASS.sco", std::string("[Misc]\r\nNumber of sets=") + c.count +
                         "\r\n[Sets]\r\nA=1\r\nB=7\r\nC=250\r\nD=x\r\n");
    EXPECT_EQ(ReadSetCount("C:\\CLASS.sco"), c.expected);
  }
}

TEST(ScoreMergeTest, AStoredResultNeverGoesDown) {
  // A string too short for position n is first padded with the filler, so 'Z' at 3 in an empty
  // string gives "!!Z". Characters compare as unsigned: 0x87 must beat 'Z', which it would not as
  // a negative char.
  const struct {
    std::string before;
    std::size_t n;
    char c;
    char filler;
    bool raised;
    std::string after;
  } cases[] = {
      {"", 3, 'Z', '!', true, "!!Z"},
      {"!!Z", 3, 'X', '!', false, "!!Z"},
      {"!!Z", 3, '\x87', '!', true, "!!\x87"},
      {"!!Z", 1, '2', '!', true, "2!Z"},
      {"", 2, '5', '0', true, "05"},
      {"35", 2, '3', '0', false, "35"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before + " at " + std::to_string(c.n));
    Text scores = c.before;
    EXPECT_EQ(MergeScoreChar(scores, c.n, c.c, c.filler), c.raised);
    EXPECT_EQ(scores.str(), c.after);
  }
}

TEST_F(DataFileTest, MergingAQuillfenLevelPacksAndWritesOnlyWhenRaised) {
  const std::string path = "C:\\CLASS.qfo";
  EXPECT_TRUE(MergeScore(path, "Smith Ann", 3, '3', Mode::kQuillfen));
  // Reads the file anew at each call, under a key in small letters, so it also shows that keys
  // match without regard to case.
  auto levels = [&] {
    return UnpackPairs(ProfileRead(path, "Names", "smith ann", "", 253), Mode::kQuillfen);
  };
  // Level 3 at position 3 gives "003"; packing works in pairs, so a fourth digit 0 comes back with
  // it.
  EXPECT_EQ(levels(), "0030");
  EXPECT_TRUE(MergeScore(path, "Smith Ann", 3, '5', Mode::kQuillfen));
  const std::string after_five = Bytes("CLASS.qfo");
  EXPECT_FALSE(MergeScore(path, "Smith Ann", 3, '3', Mode::kQuillfen));
  EXPECT_EQ(Bytes("CLASS.qfo"), after_five);
  EXPECT_EQ(levels(), "0050");
}

TEST_F(DataFileTest, DoneFlagsTurnOnWithinTheirLengthOnly) {
  const std::string path = "C:\\CLASS.qfo";
  DoneFlags done{"0000"};
  EXPECT_TRUE(UpdateDoneFlags(path, done, 3));
  EXPECT_EQ(done.digits, "0010");
  EXPECT_EQ(ProfileRead(path, "Misc", "Exercises", "", 240), PackPairs("0010", Mode::kQuillfen));
  const std::string once = Bytes("CLASS.qfo");
  EXPECT_FALSE(UpdateDoneFlags(path, done, 3));  // already "1"
  EXPECT_FALSE(UpdateDoneFlags(path, done, 5));  // beyond the end: never lengthened
  // Positions count from 1, so 0 names no flag and must be refused like one past the end.
  EXPECT_FALSE(UpdateDoneFlags(path, done, 0));
  EXPECT_EQ(done.digits, "0010");
  EXPECT_EQ(Bytes("CLASS.qfo"), once);
}

// A stored value of more than 127 characters unpacks to more digits than a text holds; written
// back, it would come out shorter than it was.
TEST_F(DataFileTest, AValueThatUnpacksCutIsNeverWrittenBack) {
  const std::string path = "C:\\CLASS.qfo";
  // 127 characters unpack to 254 digits, which still fit in a text; 128 would need 256, which
  // don't.
  const struct {
    std::size_t stored_size;
    bool whole;
  } cases[] = {{127, true}, {128, false}, {239, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored_size);
    const std::string stored(c.stored_size, '0');  // every pair "00"
    const std::string file =
        "[Misc]\r\nExercises=" + stored + "\r\n[Names]\r\nSmith Ann=" + stored + "\r\n";
    Put("CLASS.qfo", file);
    // The file was replaced behind the profile code's back, so what it remembers from the previous
    // round has to go.
    ini::DropCacheForTests();
    EXPECT_EQ(UnpacksWhole(stored, Mode::kQuillfen), c.whole);
    DoneFlags done = ReadDoneFlags(path);
    EXPECT_EQ(done.digits.size(), std::min<std::size_t>(2 * c.stored_size, kTextMax));
    EXPECT_EQ(done.writable, c.whole);
    EXPECT_EQ(UpdateDoneFlags(path, done, 3), c.whole);
    EXPECT_EQ(MergeScore(path, "Smith Ann", 3, '4', Mode::kQuillfen), c.whole);
    if (c.whole) {
      // Changed at the second character, and as long as before.
      std::string marked = stored, merged = stored;
      // Position 3 is the first digit of the second pair, so it is the second stored character
      // that changes: the pair "00" becomes "10" in the flags and "40" in the scores.
      marked[1] = PackPairs("10", Mode::kQuillfen).At(1);
      merged[1] = PackPairs("40", Mode::kQuillfen).At(1);
      EXPECT_EQ(ProfileRead(path, "Misc", "Exercises", "", 240), marked);
      EXPECT_EQ(ProfileRead(path, "Names", "Smith Ann", "", 253), merged);
    } else {
      EXPECT_EQ(Bytes("CLASS.qfo"), file);
    }
  }
  // The older unpacked form of 109 digits, and every Vorendale string, is whole.
  EXPECT_TRUE(UnpacksWhole(std::string(109, '1'), Mode::kQuillfen));
  EXPECT_TRUE(UnpacksWhole(std::string(252, '!'), Mode::kVorendale));
}

TEST_F(DataFileTest, TheSelectionIsCarriedOverByExerciseName) {
  State().data_file_name = "CLASS";
  Put("CLASS.sco", "[Sets]\r\nVerbs=1\r\nNouns=2\r\nTenses=3\r\nBroken=4\r\n");
  Put("DISK/vd.vd", "[Sets]\r\nTenses=1\r\nNouns=2\r\nVerbs=3\r\nNew one=4\r\nBroken=x\r\n");
  // The same exercise has different numbers in the two files: Verbs is 1 in the data file and 3 on
  // the disk, Tenses 3 and 1. Copying flags by number would select the wrong ones.
  ViewState& views = Views();
  views.viewed_file = "C:\\DISK\\vd.vd";
  views.data_selected[1] = true;  // Verbs
  views.data_selected[3] = true;  // Tenses
  views.data_selected[4] = true;  // Broken: no valid number on the disk
  views.viewed_selected[4] = true;  // left from an earlier view: cleared
  CarrySelectionOver();
  EXPECT_TRUE(views.viewed_selected[1]);   // Tenses
  EXPECT_FALSE(views.viewed_selected[2]);  // Nouns
  EXPECT_TRUE(views.viewed_selected[3]);   // Verbs
  EXPECT_FALSE(views.viewed_selected[4]);  // New one: not in the data file
  // Counting over the whole array catches a flag set at a number the checks above don't look at.
  int selected = 0;
  for (const bool flag : views.viewed_selected) selected += flag;
  EXPECT_EQ(selected, 2);
}

}  // namespace
}  // namespace tw
