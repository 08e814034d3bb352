/*
 * Tests how warnings of faked scores are rationed: while an outermost WarningBudget is open, ten
 * faked lines at most are quoted in boxes of their own, and the rest are summed up in one box when
 * it closes. Scopes nest, so the file readings inside one command share the ten, and a file read
 * before in that command is recognised. The first test opens the scopes by hand; the second goes
 * through Record, where each disk gets ten quotes of its own.
 */
#include "recording/warning_budget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/dos_fs.h"
#include "recording/record_fixture.h"

namespace tw {
namespace {

class WarningBudgetTest : public testing::RecordTest {
 protected:
  void WarnOf(int lines, const std::string& tag) {
    for (int i = 0; i < lines; ++i) WarnOfFakedLine(tag + std::to_string(i));
  }
};

TEST_F(WarningBudgetTest, NestedReadingsShareTenQuotesAndOneCountAtTheOutermostClose) {
  desktop_.answers.assign(11, win::IDOK);
  {
    WarningBudget command;
    {
      WarningBudget reading;
      ASSERT_TRUE(FirstReadingOf("A:\\score.qf"));
      WarnOf(7, "a");
    }
    {
      WarningBudget reading;
      ASSERT_TRUE(FirstReadingOf("C:\\DISK\\score.mac"));
      // Seven and seven make 14 warnings: a0 to a6 use seven of the ten quotes, b0 to b2 the last
      // three, and b3 to b6 are left for the count of 4.
      WarnOf(7, "b");
      reading.Close();
      // Closing an inner scope says nothing.
      EXPECT_EQ(desktop_.boxes.size(), 10u);
    }
    {
      WarningBudget reading;
      // The same file again, in any letter case: its lines were quoted or counted.
      EXPECT_FALSE(FirstReadingOf("a:\\SCORE.QF"));
    }
    EXPECT_EQ(desktop_.boxes.size(), 10u);
  }
  const std::vector<std::string> boxes = TakeBoxTexts();
  ASSERT_EQ(boxes.size(), 11u);
  EXPECT_EQ(boxes[0], "This score is faked: a0");
  EXPECT_EQ(boxes[9], "This score is faked: b2");
  EXPECT_EQ(boxes[10], "4 more scores on this disk are faked.");

  // The next command starts afresh.
  desktop_.answers.assign(11, win::IDOK);
  {
    WarningBudget command;
    // True again for a path the scope before had read, so the list of files read ends with the
    // outermost scope.
    EXPECT_TRUE(FirstReadingOf("A:\\score.qf"));
    WarnOf(11, "c");
  }
  EXPECT_EQ(TakeBoxTexts().back(), "1 more score on this disk is faked.");
  desktop_.answers.assign(10, win::IDOK);
  {
    WarningBudget command;
    // Ten is the boundary: nothing is left over, so the last box is the tenth quote and no count
    // follows.
    WarnOf(10, "d");
  }
  EXPECT_EQ(TakeBoxTexts().back(), "This score is faked: d9");
}

TEST_F(WarningBudgetTest, RecordingFromAFloppyWarnsOnceADiskAndTheViewOfTheStudentAddsNothing) {
  StartIn(Mode::kQuillfen, "A:");
  std::filesystem::create_directories(temp_.File("floppy"));
  dos::MapDrive('A', temp_.File("floppy"), dos::kDriveRemovable);
  std::vector<QfLine> lines;
  // Twelve faked lines give ten quotes and a count of 2; the thirteenth line is not faked and is
  // the one exercise listed at the end.
  for (int i = 0; i < 12; ++i) lines.push_back({"Smith Ann", "AEM", '9', true});
  lines.push_back({"Smith Ann", "AET", '2'});
  std::string bytes;
  for (const QfLine& l : lines) bytes += MakeQuillfenLine(l.name, l.code, l.level, l.fake) + "\r\n";
  temp_.Write("floppy/score.qf", bytes);

  const std::string faked = "This score is faked: " + MakeQuillfenLine("Smith Ann", "AEM", '9', true);
  const std::string more = "2 more scores on this disk are faked.";
  const std::string next =
      "I recorded the scores. \n\r\n\rDo you want to insert another disk and record more scores?";
  std::vector<std::string> one_disk(10, faked);
  one_disk.push_back(more);
  one_disk.push_back(next);
  std::vector<std::string> expected = one_disk;
  expected.insert(expected.end(), one_disk.begin(), one_disk.end());

  // Two disks (the same one twice): OK to each warning and to the first question, then Cancel.
  std::vector<int> answers(11, win::IDOK);
  // Each disk needs 12 answers: ten quotes, the count, and the question about another disk.
  answers.push_back(win::IDOK);
  answers.insert(answers.end(), 11, win::IDOK);
  answers.push_back(win::IDCANCEL);
  EXPECT_EQ(Record(answers), expected);
  // The recorded student is shown.
  EXPECT_EQ(Exercises(), std::vector<std::string>{"AET = 2"});
  EXPECT_EQ(Label(kExercisesCaption), "Smith Ann  -  1 exercise done at 2.00 average:  -1");
}

}  // namespace
}  // namespace tw
