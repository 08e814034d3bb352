/*
 * Folds a small score file into a disk's vd.vd, runs KeyCheck on edited copies of it and compares
 * the flag string left in Views(). A flag stands at the place of the exercise's set number: '1'
 * for a score that passes, '0' for one that fails and '!' where no score counts. Each edit starts
 * from the bytes saved in SetUp, so the cases don't build on each other. The last two tests call
 * ScoreCheckChar directly, without a disk.
 */
#include "database/key_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/profile.h"
#include "database/score_file_fixture.h"
#include "database/view_state.h"
#include "recording/convert_score_file.h"
#include "recording/vorendale_line.h"

namespace tw {
namespace {

constexpr const char* kKey = "Qx7#kLm2Vb9!Rt4Zw8Yh3Jn6Pd5Fg1Sa0Ec~Ho&U";

// A student disk folded from score.vd, then looked at under other names.
class KeyCheckTest : public testing::ScoreFileTest {
 protected:
  // The key has to be in vd.vd before ConvertScoreFile folds the scores in, and the bytes are
  // saved only afterwards, so vd_ holds the key, the scores and the check strings together.
  void SetUp() override {
    ScoreFileTest::SetUp();
    State().view_source = ViewSource::kStudentDisk;
    State().student_disk = "C:\\DISK";
    std::string score_vd;
    for (const auto& [exercise, percent] :
         {std::pair{"Verbs", 70}, std::pair{"Nouns", 80}, std::pair{"Tenses", 90}}) {
      score_vd += MakeVorendaleLine("Ann", "Smith", exercise, percent, false) + "\r\n";
    }
    score_vd += MakeVorendaleLine("Bo", "Lee", "Tenses", 60, false) + "\r\n";
    Put("DISK/score.vd", score_vd);
    // A fixed key keeps the outcomes of the edits below the same at every run.
    Put("DISK/vd.vd", "[Misc]\r\nSKey=" + std::string(kKey) + "\r\n");
    ConvertScoreFile();
    ini::DropCacheForTests();
    vd_ = Bytes("DISK/vd.vd");
  }

  // Puts the disk's vd.vd under name, with edit applied to its text, and checks student there.
  Text Check(std::string_view name, std::string_view student, std::string edit_from = "",
             std::string edit_to = "") {
    // The edit works on a copy of vd_ and replaces the first match only. A text that isn't found
    // is reported as a failure, so an unedited file can't pass for an edited one.
    std::string bytes = vd_;
    if (!edit_from.empty()) {
      const std::size_t at = bytes.find(edit_from);
      EXPECT_NE(at, std::string::npos) << edit_from;
      if (at != std::string::npos) bytes.replace(at, edit_from.size(), edit_to);
    }
    Put(std::string("DISK/") + std::string(name), bytes);
    Views().viewed_file = "C:\\DISK\\" + std::string(name);
    Views().current_student = student;
    KeyCheck();
    return Views().check_flags;
  }

  std::string vd_;
};

TEST_F(KeyCheckTest, GenuineScoresPassInAnIniNamedFile) {
  EXPECT_EQ(Check("vd.ini", "Smith, Ann"), "111");
  // A score is stored as one character, the percentage plus 50: 70, 80 and 90 become 120, 130 and
  // 140.
  EXPECT_EQ(Views().current_scores.str(), std::string({char(120), char(130), char(140)}));
  EXPECT_EQ(Check("VD.INI", "smith, ann"), "111");
  EXPECT_EQ(Check("Copy.ini.txt", "Lee, Bo"), "!!1");  // no score at sets 1 and 2
}

TEST_F(KeyCheckTest, ARaisedScoreIsFlaggedOnlyInAnIniNamedFile) {
  const std::string genuine = {char(120), char(130), char(140)};
  const std::string raised = {char(120), char(145), char(140)};  // Nouns 80 becomes 95
  // The old scores are part of the search text because the student's name also starts a line in
  // the Verify section.
  EXPECT_EQ(Check("vd.ini", "Smith, Ann", "Smith, Ann=" + genuine, "Smith, Ann=" + raised), "101");
  // The same file under a name without ".INI" is never put to the check.
  EXPECT_EQ(Check("vd.vd", "Smith, Ann", "Smith, Ann=" + genuine, "Smith, Ann=" + raised), "111");
  EXPECT_EQ(Check("scores.txt", "Smith, Ann", "Smith, Ann=" + genuine, "Smith, Ann=" + raised),
            "111");
}

TEST_F(KeyCheckTest, WhatCannotBeVouchedForFails) {
  const std::string key = kKey;
  std::string other_key = key;
  for (char& c : other_key) ++c;  // every character moved by one: every check character differs
  const std::string verify = ProfileRead("C:\\DISK\\vd.vd", "Verify", "Smith, Ann", "", 253).str();
  // The flags show how far each edit reaches. A wrong or empty key fails all three places, a check
  // string cut to one character still vouches for the first, and a renamed exercise fails its own
  // place alone. With set number 250 the third place gets the '!' of a missing score.
  const struct {
    const char* what;
    std::string from;
    std::string to;
    const char* flags;
  } cases[] = {
      {"another disk's key", "SKey=" + key, "SKey=" + other_key, "000"},
      {"no key", "SKey=" + key, "SKey=", "000"},
      {"no check string", "Smith, Ann=" + verify, "Ignored=" + verify, "000"},
      {"a short check string", "Smith, Ann=" + verify, "Smith, Ann=" + verify.substr(0, 1), "100"},
      {"an exercise renamed", "Nouns=", "Names=", "101"},
      {"spaces and case in the exercise", "Nouns=", "n o u n s=", "111"},
      {"a set number no reader takes", "Tenses=3", "Tenses=250", "11!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Check("vd.ini", "Smith, Ann", c.from, c.to), c.flags);
  }
}

TEST_F(KeyCheckTest, AStudentNotInTheFileHasNoScoresAndNoFlags) {
  EXPECT_EQ(Check("vd.ini", "Nobody, Here"), "");
  EXPECT_EQ(Views().current_scores, "");
  Views().viewed_file = "C:\\DISK\\missing.ini";
  KeyCheck();
  EXPECT_EQ(Views().check_flags, "");
  EXPECT_FALSE(Exists("DISK/missing.ini"));  // looking creates nothing
}

TEST(ScoreCheckCharTest, SpacesAndLetterCaseDoNotMatterButTheKeyDoes) {
  const char genuine = ScoreCheckChar("Smith, Ann", "Lesson 1", "key#1", 85, true);
  EXPECT_EQ(ScoreCheckChar("SMITH,ANN", "lesson1", "key#1", 85, true), genuine);
  EXPECT_EQ(ScoreCheckChar(" s m i t h , a n n ", "LESSON 1 ", "key#1", 85, true), genuine);
  EXPECT_NE(ScoreCheckChar("Smith, Ann", "Lesson 1", "key#1", 85, false), genuine);
  EXPECT_GE(genuine, '#');
  EXPECT_LE(genuine, '{');
  // A name or exercise of spaces alone counts as empty. The result is then '\0', which lies
  // outside the '#' to '{' range tested above.
  EXPECT_EQ(ScoreCheckChar("   ", "Lesson 1", "key", 85, true), '\0');
  EXPECT_EQ(ScoreCheckChar("Smith, Ann", "  ", "key", 85, true), '\0');
  EXPECT_EQ(ScoreCheckChar("Smith, Ann", "Lesson 1", "", 85, true), '\0');
}

TEST(ScoreCheckCharTest, AFailedLineNeverGetsTheGenuineCharacter) {
  // Both ends are included, so 101 percentages are tried for each of three students.
  for (int p = 0; p <= 100; ++p) {
    for (const char* student : {"Smith, Ann", "O'Brien, Jo", "X"}) {
      ASSERT_NE(ScoreCheckChar(student, "Verbs", "K!ey~", p, true),
                ScoreCheckChar(student, "Verbs", "K!ey~", p, false));
    }
  }
}

}  // namespace
}  // namespace tw
