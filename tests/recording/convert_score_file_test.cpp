/*
 * Folds the lines of a student disk's score.vd into its vd.vd and checks what that file then holds
 * and which warning comes back. The fixture puts the program in Vorendale mode with C:\DISK in
 * view; Convert writes score.vd and runs the conversion, and the tests read vd.vd back by key or
 * as raw bytes. vd.vd stays between calls within a test, so a test that needs a fresh disk deletes
 * it and drops the ini cache. A score is one character in both files: 33 plus the percent in
 * score.vd, 50 plus the percent in "Names", where "!" fills the place of an exercise without a
 * score.
 */
#include "recording/convert_score_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "database/data_file.h"
#include "database/key_check.h"
#include "database/score_file_fixture.h"
#include "database/set_numbers.h"
#include "ini/ini_file.h"
#include "recording/integrity_key.h"
#include "support/peak_memory.h"
#include "recording/vorendale_line.h"
#include "recording/well_formed_ini.h"
#include "core/profile.h"

namespace tw {
namespace {

// The converted file as the program names it. The same file is DISK/vd.vd under the test's home
// when a test handles it directly.
constexpr const char* kVd = "C:\\DISK\\vd.vd";

// One line of score.vd with its line end. With fake set, the line is made as an altered one, which
// the conversion records with a check character that fails.
std::string Line(std::string_view first, std::string_view last, std::string_view exercise,
                 int percent, bool fake = false) {
  return MakeVorendaleLine(first, last, exercise, percent, fake) + "\r\n";
}

class ConvertScoreFileTest : public testing::ScoreFileTest {
 protected:
  // These three values are what lets the conversion run at all;
  // RunsOnlyForAVorendaleDiskOrFolderInView changes them one by one. They are set after the base
  // fixture's own setup.
  void SetUp() override {
    ScoreFileTest::SetUp();
    State().mode = Mode::kVorendale;
    State().view_source = ViewSource::kStudentDisk;
    State().student_disk = "C:\\DISK";
  }
  // Replaces score.vd but leaves vd.vd alone, so a second call in the same test folds new lines
  // into the earlier result.
  std::string Convert(const std::string& score_vd) {
    Put("DISK/score.vd", score_vd);
    return OneBox(ConvertScoreFile());
  }
  // The text of the one message box the warnings fill, or "" for none.
  static std::string OneBox(const std::vector<Text>& boxes) {
    EXPECT_LE(boxes.size(), 1u);
    return boxes.empty() ? std::string() : boxes.front().str();
  }
  // A missing key and an empty value both read as "", so tests that must tell them apart list the
  // keys instead.
  Text Read(std::string_view section, std::string_view key) const {
    return ProfileRead(kVd, section, key, "", kSetStringSize);
  }
  std::string VdBytes() const { return Bytes("DISK/vd.vd"); }
  void ExpectWellFormed() const {
    testing::ExpectWellFormedIni(VdBytes(), {"[Misc]", "[Sets]", "[Names]", "[Verify]"});
  }
};

// The integrity key is made as soon as there is a score.vd to read, even when none of its lines
// holds a score.
TEST_F(ConvertScoreFileTest, AFileOfEmptyLinesGivesTheDiskItsKeyAndNothingElse) {
  EXPECT_EQ(Convert("\r\n\r\n\r\n"), "");
  EXPECT_EQ(ProfileListKeys(kVd, "Misc"), std::vector<Text>{"SKey"});
  EXPECT_EQ(Read("Misc", "SKey").size(), kIntegrityKeyLength);
  EXPECT_EQ(VdBytes(), "[Misc]\r\nSKey=" + Read("Misc", "SKey").str() + "\r\n");
  // Once written, the key stays.
  const std::string once = VdBytes();
  // The second file does record a score, yet the earlier bytes must remain the beginning of vd.vd.
  // A new key would make the check characters already stored fail.
  Convert("\r\n" + Line("Ann", "Smith", "Verbs", 50));
  EXPECT_EQ(VdBytes().substr(0, once.size()), once);
}

// Two keys in a row must differ, and their characters stay between "#" and "~". That keeps blanks,
// control characters and "!" out of the value in the ini file.
TEST_F(ConvertScoreFileTest, KeysOfDifferentDisksDiffer) {
  EXPECT_NE(MakeIntegrityKey(), MakeIntegrityKey());
  const Text key = MakeIntegrityKey();
  for (const char c : key.view()) EXPECT_TRUE(c >= '#' && c <= '~') << int(c);
}

// 85 percent is stored as character 50 + 85 = 135, whether it comes after the 70 or before it.
TEST_F(ConvertScoreFileTest, TheBestScoreStaysWhateverTheOrder) {
  Convert(Line("Ann", "Smith", "Verbs", 70) + Line("Ann", "Smith", "Verbs", 85));
  EXPECT_EQ(Read("Names", "Smith, Ann"), std::string(1, char(135)));

  // In the other order the second line changes nothing, neither score nor check string.
  ini::DropCacheForTests();
  // Deleting the file and dropping the cache belong together: the next conversion then starts from
  // an empty disk instead of remembered contents.
  std::filesystem::remove(home_.File("DISK/vd.vd"));
  Convert(Line("Ann", "Smith", "Verbs", 85));
  const std::string after_85 = VdBytes();
  // vd.vd is kept this time. On a fresh disk a new random key would change the bytes and the
  // comparison would say nothing about the scores.
  Convert(Line("Ann", "Smith", "Verbs", 85) + Line("Ann", "Smith", "Verbs", 70));
  EXPECT_EQ(VdBytes(), after_85);
  EXPECT_EQ(Read("Names", "Smith, Ann"), std::string(1, char(135)));
}

// Numbers follow the order in which exercises first appear: Verbs 1, Nouns 2. A student's string
// follows these numbers and not the order of the lines, so Bo's Verbs (90, character 140) stands
// before Nouns (60, character 110), though Nouns was folded first.
TEST_F(ConvertScoreFileTest, NewExercisesGetTheNextSetNumbers) {
  Convert(Line("Ann", "Smith", "Verbs", 70) + Line("Bo", "Lee", "Nouns", 60) +
          Line("Bo", "Lee", "Verbs", 90));
  EXPECT_EQ(Read("Sets", "Verbs"), "1");
  EXPECT_EQ(Read("Sets", "Nouns"), "2");
  EXPECT_EQ(Read("Misc", "Number of sets"), "2");
  EXPECT_EQ(Read("Misc", "Version"), "1.0");
  EXPECT_EQ(Read("Names", "Lee, Bo"), std::string({char(140), char(110)}));  // Verbs, Nouns
}

// The position in the string is the set number. A first score in set 3 needs two "!" in front, in
// "Names" and in "Verify" alike, or the 40 percent (character 90) would be read as set 1.
TEST_F(ConvertScoreFileTest, SetThreeOfANewStudentIsFilledInFront) {
  Put("DISK/vd.vd",
      "[Misc]\r\nSKey=K3y#0fTh1sD1sk\r\nNumber of sets=3\r\n[Sets]\r\nA=1\r\nB=2\r\nC=3\r\n");
  Convert(Line("Ann", "Smith", "C", 40));
  // The check character is worked out from the student, the exercise, the disk's key and the
  // percent. The last argument is true for a genuine score.
  const char check = ScoreCheckChar("Smith, Ann", "C", "K3y#0fTh1sD1sk", 40, true);
  EXPECT_EQ(Read("Names", "Smith, Ann"), std::string("!!") + char(90));
  EXPECT_EQ(Read("Verify", "Smith, Ann"), std::string("!!") + check);
  EXPECT_EQ(Read("Misc", "Number of sets"), "3");
}

// An altered line isn't dropped: its 95 percent is stored as character 145 like any other. Only
// the check character differs, being the one computed with false, so a later check of the score
// against the key can tell it from Bo's genuine 95.
TEST_F(ConvertScoreFileTest, AnAlteredLineIsRecordedWithACheckCharacterThatFails) {
  Convert(Line("Ann", "Smith", "Verbs", 95, /*fake=*/true) + Line("Bo", "Lee", "Verbs", 95));
  const Text key = Read("Misc", "SKey");
  EXPECT_EQ(Read("Names", "Smith, Ann"), std::string(1, char(145)));
  // At counts from 1, so this is the check character of set 1.
  const char check = Read("Verify", "Smith, Ann").At(1);
  EXPECT_NE(check, ScoreCheckChar("Smith, Ann", "Verbs", key, 95, true));
  EXPECT_EQ(check, ScoreCheckChar("Smith, Ann", "Verbs", key, 95, false));
  EXPECT_EQ(Read("Verify", "Lee, Bo").At(1), ScoreCheckChar("Lee, Bo", "Verbs", key, 95, true));
}

// Lines that can't be read as a score are skipped without a warning, unlike names that can't be
// keys. The disk still gets its integrity key, but no student and no exercise.
TEST_F(ConvertScoreFileTest, LinesThatRecordNothingArePassedOver) {
  std::string space_score = Line("Ann", "Smith", "Verbs", 0);
  // The score is the tenth character of a line, index 9. Valid codes run from 33 for 0 percent to
  // 133 for 100.
  space_score[9] = ' ';  // code 32: below "!", 0 percent
  std::string low_score = space_score;
  low_score[9] = '\x05';
  std::string high_score = space_score;
  high_score[9] = static_cast<char>(134);  // 101 percent
  const struct {
    const char* what;
    std::string line;
  } cases[] = {
      {"space as score", space_score},
      {"control character as score", low_score},
      {"score above 100", high_score},
      {"no tab", "?????vdt1ZAnn Smith Verbs\r\n"},
      {"one tab", "?????vdt1ZAnn\tSmith Verbs\r\n"},
      {"too short", "?????vdt1\r\n"},
      {"exercise of blanks", Line("Ann", "Smith", "   ", 50)},
      {"no exercise", Line("Ann", "Smith", "", 50)},
  };
  // Every case starts on a fresh disk, so a key left by the case before it can't hide a wrong
  // result.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(home_.File("DISK/vd.vd"));
    ini::DropCacheForTests();
    EXPECT_EQ(Convert(c.line), "");
    EXPECT_EQ(ProfileListKeys(kVd, "Misc"), std::vector<Text>{"SKey"});
    EXPECT_TRUE(ProfileListKeys(kVd, "Names").empty());
    EXPECT_TRUE(ProfileListKeys(kVd, "Sets").empty());
  }
  // A score of exactly "!" is 0 percent and counts.
  Convert(Line("Ann", "Smith", "Verbs", 0));
  // 0 percent is stored as character 50, the digit "2", which keeps it distinct from the "!" of an
  // exercise not done.
  EXPECT_EQ(Read("Names", "Smith, Ann"), "2");
}

// Names become keys of an ini file, where "=" ends a key, "[" opens a section and ";" starts a
// comment. Such lines are left out whole, and the warning names the first one and counts the rest,
// with students and exercises in separate sentences of one box. A student's name is shown with its
// letter case already evened out: in "[Smith" the bracket is the first character, so the S becomes
// small. Exercises appear as written.
TEST_F(ConvertScoreFileTest, NamesThatCannotBeKeysArePassedOverAndSaid) {
  const std::string kWhy =
      " -- a name can't hold \"=\" or a line break, or begin with \"[\" or \";\".";
  const struct {
    const char* what;
    std::string lines;
    std::string warning;
  } cases[] = {
      {"= in a name", Line("Ann=1", "Smith", "Verbs", 50),
       "I didn't record a score of Smith, Ann=1" + kWhy},
      {"[ in front of a name", Line("Ann", "[Smith", "Verbs", 50),
       "I didn't record a score of [smith, Ann" + kWhy},
      {"; in front of a name", Line("Ann", ";Smith", "Verbs", 50),
       "I didn't record a score of ;smith, Ann" + kWhy},
      {"= in the exercise", Line("Ann", "Smith", "a=b", 50),
       "I didn't record a score of the exercise a=b" + kWhy},
      {"[ in front of the exercise", Line("Ann", "Smith", "[Names]", 50),
       "I didn't record a score of the exercise [Names]" + kWhy},
      {"line break in the exercise", Line("Ann", "Smith", "Ve\nrbs", 50),
       "I didn't record a score of the exercise Ve\nrbs" + kWhy},
      {"several lines of one student",
       Line("Ann", "[Smith", "Verbs", 50) + Line("Ann", "[Smith", "Nouns", 60),
       "I didn't record 2 scores of [smith, Ann" + kWhy},
      {"students and exercises",
       Line("Ann", "[Smith", "Verbs", 50) + Line("Bo", ";Lee", "Verbs", 60) +
           Line("Bo", "Lee", "=", 60) + Line("Bo", "Lee", ";x", 60),
       "I didn't record 2 scores of [smith, Ann and 1 more" + kWhy + "\n\r\n\r" +
           "I didn't record 2 scores of the exercise = and 1 more" + kWhy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(home_.File("DISK/vd.vd"));
    ini::DropCacheForTests();
    // In the last case four lines are refused: two students with one score each, then two
    // exercises with one each. Both sentences therefore say 2 scores and "and 1 more".
    EXPECT_EQ(Convert(c.lines), c.warning);
    EXPECT_EQ(ProfileListKeys(kVd, "Misc"), std::vector<Text>{"SKey"});
    EXPECT_TRUE(ProfileListKeys(kVd, "Names").empty());
    EXPECT_TRUE(ProfileListKeys(kVd, "Sets").empty());
  }
  // The other lines of the file are folded as ever.
  EXPECT_EQ(Convert(Line("Ann", "[Smith", "Verbs", 50) + Line("Ann", "Smith", "Verbs", 0)),
            "I didn't record a score of [smith, Ann" + kWhy);
  EXPECT_EQ(Read("Names", "Smith, Ann"), "2");
}

// Ctrl-Z ends the text as in DOS files. Whatever follows it is ignored, and a line it cuts short
// isn't recorded either.
TEST_F(ConvertScoreFileTest, CtrlZEndsTheFile) {
  Convert(Line("Ann", "Smith", "Verbs", 70) + "\x1a" + Line("Ann", "Smith", "Nouns", 70));
  EXPECT_EQ(ProfileListKeys(kVd, "Sets"), std::vector<Text>{"Verbs"});
  // Position 20 lies inside the line, after its ten leading characters and the names, so the
  // Tenses line is broken off before its end.
  const std::string cut = Line("Ann", "Smith", "Tenses", 70).insert(20, "\x1a");
  Convert(Line("Ann", "Smith", "Verbs", 70) + cut);
  EXPECT_EQ(ProfileListKeys(kVd, "Sets"), std::vector<Text>{"Verbs"});
}

// The student's key is the evened-out form "Smith, Ann" for all three spellings. Verbs keeps the
// better 75 (character 125) and Nouns gets 80 (character 130).
TEST_F(ConvertScoreFileTest, LetterCaseOfNamesMakesOneStudent) {
  Convert(Line("ann", "smith", "Verbs", 70) + Line("ANN", "SMITH", "Nouns", 80) +
          Line("Ann", "Smith", "Verbs", 75));
  EXPECT_EQ(ProfileListKeys(kVd, "Names"), std::vector<Text>{"Smith, Ann"});
  EXPECT_EQ(Read("Names", "Smith, Ann"), std::string({char(125), char(130)}));
}

// The lines mix a score that improves, an altered one and two students, so a repeat could go wrong
// in several places. score.vd stays on the disk and is folded again whenever the disk is
// converted, so a repeat must not add a byte.
TEST_F(ConvertScoreFileTest, FoldingTheSameFileAgainChangesNothing) {
  const std::string score_vd = Line("Ann", "Smith", "Verbs", 70) + Line("Bo", "Lee", "Verbs", 60) +
                               Line("Ann", "Smith", "Nouns", 85, true) +
                               Line("Ann", "Smith", "Verbs", 90) + Line("Bo", "Lee", "Tenses", 5);
  Convert(score_vd);
  const std::string once = VdBytes();
  // Without this the second run could work from remembered contents instead of the vd.vd that was
  // written.
  ini::DropCacheForTests();
  Convert(score_vd);
  EXPECT_EQ(VdBytes(), once);
  EXPECT_EQ(Bytes("DISK/score.vd"), score_vd);  // score.vd is only read
}

// Both folders hold a score.vd, so a vd.vd in either one shows that the conversion ran. A bare
// name counts as a folder only when it is long enough: DISK is refused and LONGFOLDER accepted.
TEST_F(ConvertScoreFileTest, RunsOnlyForAVorendaleDiskOrFolderInView) {
  Put("DISK/score.vd", Line("Ann", "Smith", "Verbs", 70));
  Put("LONGFOLDER/score.vd", Line("Ann", "Smith", "Verbs", 70));
  const struct {
    const char* what;
    Mode mode;
    ViewSource source;
    const char* disk;
    bool converts;
  } cases[] = {
      {"Quillfen mode", Mode::kQuillfen, ViewSource::kStudentDisk, "C:\\DISK", false},
      {"data file viewed", Mode::kVorendale, ViewSource::kDataFile, "C:\\DISK", false},
      {"a file named", Mode::kVorendale, ViewSource::kStudentDisk, "C:\\DISK\\vd.ini", false},
      {"a bare short name", Mode::kVorendale, ViewSource::kStudentDisk, "DISK", false},
      {"a bare long name", Mode::kVorendale, ViewSource::kStudentDisk, "LONGFOLDER", true},
      {"a folder", Mode::kVorendale, ViewSource::kStudentDisk, "C:\\DISK", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(home_.File("DISK/vd.vd"));
    std::filesystem::remove(home_.File("LONGFOLDER/vd.vd"));
    ini::DropCacheForTests();
    State().mode = c.mode;
    State().view_source = c.source;
    State().student_disk = c.disk;
    ConvertScoreFile();
    // Both files were deleted at the start of the case, so whichever exists now was made by this
    // case.
    EXPECT_EQ(Exists("DISK/vd.vd") || Exists("LONGFOLDER/vd.vd"), c.converts);
  }
}

// Unlike a score.vd of empty lines, a missing one doesn't even give the disk an integrity key.
TEST_F(ConvertScoreFileTest, WithoutScoreVdNothingIsCreated) {
  EXPECT_TRUE(ConvertScoreFile().empty());
  EXPECT_FALSE(Exists("DISK/vd.vd"));
}

// Set number 249 is the highest a file can hold. Scores for exercises already listed are still
// recorded, while lines for new exercises are dropped and counted by distinct name, letter case
// aside.
TEST_F(ConvertScoreFileTest, AFullFileLeavesNewExercisesOutAndSaysSo) {
  Put("DISK/vd.vd", "[Misc]\r\nSKey=abc\r\nNumber of sets=249\r\n[Sets]\r\nVerbs=249\r\n");
  // Nouns twice, in other letter case too: two exercises are left out, not three.
  const std::string warning =
      Convert(Line("Ann", "Smith", "Nouns", 70) + Line("Ann", "Smith", "Verbs", 80) +
              Line("Bo", "Lee", "NOUNS", 60) + Line("Ann", "Smith", "Tenses", 90));
  EXPECT_EQ(warning,
            "I didn't record 2 exercises, Nouns and 1 more -- a score file can hold only 249 "
            "exercises.");
  // A single exercise left out gets the same message that SetLimitMessage builds.
  EXPECT_EQ(Convert(Line("Ann", "Smith", "Nouns", 75)), SetLimitMessage("Nouns").str());
  EXPECT_EQ(ProfileListKeys(kVd, "Sets"), std::vector<Text>{"Verbs"});
  EXPECT_EQ(Read("Misc", "Number of sets"), "249");
  const Text scores = Read("Names", "Smith, Ann");
  // Verbs has number 249, so Ann's string is 248 "!" and then character 130 for 80 percent.
  ASSERT_EQ(scores.size(), 249u);
  EXPECT_EQ(scores.At(249), char(130));
}

// 250 is above the highest valid number and "zz" is no count, so neither can be used. The new
// number comes from the valid entries instead: Nouns has 4, Verbs gets 5, and the count is
// repaired to match. Ann's string is then four "!" and "x", character 120, for 70 percent.
TEST_F(ConvertScoreFileTest, AnExerciseWithANumberNoReaderTakesGetsAFreshOne) {
  Put("DISK/vd.vd",
      "[Misc]\r\nSKey=abc\r\nNumber of sets=zz\r\n[Sets]\r\nVerbs=250\r\nNouns=4\r\n");
  Convert(Line("Ann", "Smith", "Verbs", 70));
  EXPECT_EQ(Read("Sets", "Verbs"), "5");  // above the highest number in use
  EXPECT_EQ(Read("Misc", "Number of sets"), "5");
  EXPECT_EQ(Read("Names", "Smith, Ann"), "!!!!x");
}

// Damaged or huge input may record whatever can be read, but vd.vd must remain a proper ini file
// with the expected sections, and no student's string may be longer than the highest set number.
TEST_F(ConvertScoreFileTest, HostileDisksEndInAWellFormedFile) {
  // A fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(42);
  std::uniform_int_distribution<int> byte(0, 255);
  std::string noise(1 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(byte(random));
  // Random bytes hold a Ctrl-Z about once in 256, which ends the reading almost at once. Turning
  // them into tabs, the separator of the fields, lets the whole megabyte be parsed.
  std::string noise_without_eof = noise;
  for (char& c : noise_without_eof) {
    if (c == '\x1a') c = '\t';
  }
  std::string one_long_line = MakeVorendaleLine("Ann", "Smith", "Long", 50, false);
  one_long_line.append(10 << 20, 'a');
  std::string many_lines;
  for (int i = 0; i < 100000; ++i) {
    // i % 101 runs through the percents from 0 to 100, so these lines all carry a valid score, for
    // two students and seven exercises.
    many_lines += Line(i % 2 ? "Ann" : "Bo", "Smith", "Verbs " + std::to_string(i % 7), i % 101);
  }
  std::string many_exercises;
  for (int i = 0; i < 100000; ++i) {
    many_exercises += Line("Ann", "Smith", "Exercise " + std::to_string(i), 50);
  }
  const struct {
    const char* what;
    // References spare a second copy of these large strings, which live until the end of the test.
    const std::string& bytes;
  } cases[] = {
      {"random bytes", noise},
      {"random bytes without Ctrl-Z", noise_without_eof},
      {"one line of 10 MB", one_long_line},
      {"100 000 lines", many_lines},
      {"100 000 exercises", many_exercises},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(home_.File("DISK/vd.vd"));
    ini::DropCacheForTests();
    Convert(c.bytes);
    ExpectWellFormed();
    for (const Text& student : ProfileListKeys(kVd, "Names")) {
      EXPECT_LE(Read("Names", student).size(), static_cast<std::size_t>(kMaxSetNumber));
    }
  }
  // Depends on the order of the cases: the last one, with 100 000 exercises, is still on the disk
  // and must have filled the file exactly to the limit.
  EXPECT_EQ(ProfileListKeys(kVd, "Sets").size(), static_cast<std::size_t>(kMaxSetNumber));
}

// A disk of endless distinct students: each new name would cost the file a line in "Names" and
// one in "Verify" for good, and past the key-list buffer it could not even be listed.
TEST_F(ConvertScoreFileTest, NewStudentsPastTheRoomOfTheNamesListAreLeftOutAndSaid) {
  constexpr int kNoise = 100000;
  std::string score_vd = Line("Ann", "Smith", "Verbs", 70);
  for (int i = 0; i < kNoise; ++i) score_vd += Line("Kid" + std::to_string(i), "Noise", "Verbs", 50);
  // Ann was admitted before the flood, so this score needs no new name and must be recorded
  // although the list is full by then.
  score_vd += Line("Ann", "Smith", "Nouns", 90);  // a known student after the flood
  const std::string warning = Convert(score_vd);

  // Every name written is listed whole, and the list is full up to the next name.
  const std::vector<Text> listed = ProfileListKeys(kVd, "Names");
  const std::string host = home_.File("DISK/vd.vd");
  // Read straight from the file, the section must have as many names as the size-limited list
  // above gives. A larger number would mean students were written that the program can't list.
  ASSERT_EQ(ini::ListKeys(host, "Names").size(), listed.size());
  EXPECT_EQ(ini::ListKeys(host, "Verify").size(), listed.size());
  std::size_t used = 0;
  // A name takes its length plus one separator in the list, so "Noise, Kid0" takes 12.
  for (const Text& key : listed) used += key.size() + 1;
  // All listed names but Ann's are Kids numbered from 0, so the number admitted is also the number
  // of the first Kid left out.
  const std::size_t admitted = listed.size() - 1;
  const std::string first_left_out = "Noise, Kid" + std::to_string(admitted);
  // The name that was refused really would not have fitted, so the list wasn't closed too early.
  EXPECT_GT(used + first_left_out.size() + 1, kKeyListBufferSize - 2);
  EXPECT_EQ(listed.front(), "Smith, Ann");
  EXPECT_EQ(listed.back(), "Noise, Kid" + std::to_string(admitted - 1));

  // The genuine lines are all there, the one after the flood included.
  EXPECT_EQ(Read("Names", "Smith, Ann"), std::string({char(120), char(140)}));
  EXPECT_EQ(Read("Verify", "Smith, Ann").size(), 2u);
  EXPECT_EQ(warning, "I didn't record " + std::to_string(kNoise - admitted) + " scores of " +
                         first_left_out +
                         " and many more -- a score file has no room for more student names.");

  // Folding again adds nobody and says the same.
  const std::string once = VdBytes();
  // The second run has to find the full list in the file itself. It refuses the same students, so
  // the warning must have the same count and the same first name.
  ini::DropCacheForTests();
  EXPECT_EQ(OneBox(ConvertScoreFile()), warning);
  EXPECT_EQ(VdBytes(), once);
}

TEST_F(ConvertScoreFileTest, LeftOutLinesOfOneStudentAreCountedAndNamed) {
  // A file whose list of names is full already: its students still get their scores.
  std::string names, verify;
  for (std::size_t listed = 0; listed < kKeyListBufferSize;) {
    // The length of the text so far serves as a number that never repeats: "Old0, Kid" is first,
    // its line takes 13 bytes, and the next is "Old13, Kid".
    const std::string key = "Old" + std::to_string(names.size()) + ", Kid";
    names += key + "=x\r\n";
    verify += key + "=!\r\n";
    listed += key.size() + 1;
  }
  Put("DISK/vd.vd", "[Misc]\r\nSKey=abc\r\n[Names]\r\n" + names + "[Verify]\r\n" + verify);
  // Old0 is already listed, so the 80 percent replaces the stored "x" (70) even with the list
  // full. "Lee, Bo" and "bo lee" are one student, so the warning counts 2 scores under one name.
  EXPECT_EQ(Convert(Line("Bo", "Lee", "Verbs", 60) + Line("Kid", "Old0", "Verbs", 80) +
                    Line("bo", "lee", "Nouns", 60)),
            "I didn't record 2 scores of Lee, Bo -- a score file has no room for more student "
            "names.");
  EXPECT_EQ(Read("Names", "Old0, Kid"), "\x82");
  EXPECT_EQ(Read("Names", "Lee, Bo"), "");
  EXPECT_EQ(Convert(Line("Cy", "Ng", "Verbs", 60)),
            "I didn't record a score of Ng, Cy -- a score file has no room for more student names.");
}

// Refused names must not be collected for the warning, or a disk could make the program's memory
// grow with its number of lines.
TEST_F(ConvertScoreFileTest, EndlessNewStudentsTakeBoundedMemory) {
  if (testing::kSanitized) GTEST_SKIP() << "the sanitizer's bookkeeping hides the program's own use";
  std::string score_vd;
  for (int i = 0; i < 100000; ++i) score_vd += Line("Kid" + std::to_string(i), "Noise", "Verbs", 50);
  // score.vd is written before the measurement, so only the conversion's own memory counts.
  Put("DISK/score.vd", score_vd);
  const long growth = testing::PeakGrowthKiB([] { ConvertScoreFile(); });
  if (growth < 0) GTEST_SKIP() << "peak memory cannot be measured here";
  // About 1 MiB: a few thousand names; every one of the 100 000 would take some 17 MiB.
  EXPECT_LT(growth, 8L << 10);
}

// Telling distinct exercises apart means remembering their names, so the counting stops at 10000.
// Past that the warning says "more than 10000" and "many more" in place of an exact number.
TEST_F(ConvertScoreFileTest, EndlessNewExercisesPastTheLimitAreCountedInBoundedMemory) {
  Put("DISK/vd.vd", "[Misc]\r\nSKey=abc\r\nNumber of sets=249\r\n[Sets]\r\nVerbs=249\r\n");
  std::string score_vd;
  for (int i = 0; i < 200000; ++i) score_vd += Line("Ann", "Smith", "Ex" + std::to_string(i), 50);
  Put("DISK/score.vd", score_vd);
  EXPECT_EQ(OneBox(ConvertScoreFile()),
            "I didn't record more than 10000 exercises, Ex0 and many more -- a score file can "
            "hold only 249 exercises.");
  if (testing::kSanitized) return;  // the sanitizer's bookkeeping hides the program's own use
  // The conversion is run a second time for the measurement, on a file that is already full.
  const long growth = testing::PeakGrowthKiB([] { ConvertScoreFile(); });
  if (growth < 0) GTEST_SKIP() << "peak memory cannot be measured here";
  // A few MiB at most; every one of the 200 000 names remembered would take some 15 MiB.
  EXPECT_LT(growth, 8L << 10);
}

}  // namespace
}  // namespace tw
