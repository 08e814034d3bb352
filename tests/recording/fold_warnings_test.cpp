// What folding a Vorendale disk's score.vd left out is said by Record, once a command, and never by
// a view, which records nothing; the program's own warnings fit their message box whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "recording/left_out_scores.h"
#include "recording/record_fixture.h"
#include "recording/vorendale_line.h"
#include "resources/ids.h"

namespace tw {
namespace {

std::string Line(std::string_view first, std::string_view last, std::string_view exercise,
                 int percent) {
  return MakeVorendaleLine(first, last, exercise, percent, false) + "\r\n";
}

const std::string kWhy =
    " -- a name can't hold \"=\" or a line break, or begin with \"[\" or \";\".";
const std::string kNext = "Do you want to insert another disk and record more scores?";

class FoldWarningsTest : public testing::RecordTest {
 protected:
  // A floppy in A: holding score.vd alone.
  void InsertFloppy(const std::string& score_vd) {
    StartIn(Mode::kVorendale, "A:");
    std::filesystem::create_directories(temp_.File("floppy"));
    dos::MapDrive('A', temp_.File("floppy"), dos::kDriveRemovable);
    temp_.Write("floppy/score.vd", score_vd);
  }
};

TEST_F(FoldWarningsTest, RecordSaysWhatTheFoldLeftOutOnceAndAViewNever) {
  InsertFloppy(Line("Ann", "Smith", "Ex 1", 90) + Line("Bo", "[Lee", "Ex 1", 50));
  const std::string left_out = "I didn't record a score of [lee, Bo" + kWhy;
  Command(kStudentDiskRadio);
  EXPECT_EQ(Students(), std::vector<std::string>{"Smith, Ann"});
  ClickStudent("Smith, Ann");
  ClickStudent("Smith, Ann");
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{});
  // The recorded student is shown from the disk after the recording: that view says nothing more.
  const std::string closing = "I recorded the scores except a score of [lee, Bo. \n\r\n\r" + kNext;
  EXPECT_EQ(Record({win::IDOK, win::IDCANCEL}), (std::vector<std::string>{left_out, closing}));
  EXPECT_EQ(Label(kExercisesCaption), "Smith, Ann  -  1 exercise done  -  90% average");
  // Each Record of the disk says it.
  EXPECT_EQ(Record({win::IDOK, win::IDCANCEL}), (std::vector<std::string>{left_out, closing}));
  // A view still tells why the disk's new scores are not taken in.
  std::filesystem::remove(temp_.File("floppy/vd.vd"));
  std::filesystem::create_directory(temp_.File("floppy/vd.vd"));
  desktop_.answers.assign({win::IDOK});
  Command(kStudentDiskRadio);
  EXPECT_EQ(TakeBoxTexts(),
            std::vector<std::string>{
                "I can't read A:\\vd.vd, so the new scores of A:\\score.vd are not taken in."});
}

// A name too long for the box with the rest gives way to a count; nothing is cut.
TEST_F(FoldWarningsTest, TheWarningOfARecordNamesWhatFitsAndCountsTheRest) {
  const std::string long_exercise = "[" + std::string(150, 'x');
  InsertFloppy(Line("Ann", "Smith", "Ex 1", 90) + Line("Bo", "[Lee", "Ex 1", 50) +
               Line("Ann", "Smith", long_exercise, 60) + Line("Ann", "Smith", "=", 70));
  EXPECT_EQ(Record({win::IDOK, win::IDCANCEL}),
            (std::vector<std::string>{"I didn't record a score of [lee, Bo" + kWhy + "\n\r\n\r" +
                                          "I didn't record 2 scores of 2 exercises" + kWhy,
                                      "I recorded the scores except a score of 1 student, and 2 "
                                      "scores of 2 exercises. \n\r\n\r" +
                                          kNext}));
}

TEST(FitWarningsTest, SentencesFillAsFewBoxesAsHoldThemWhole) {
  const auto sentence = [](std::size_t named, std::size_t counted, char c) {
    return WarningSentence{std::string(named - 1, c) + ".", std::string(counted - 1, c) + "."};
  };
  const struct {
    const char* what;
    std::vector<WarningSentence> sentences;
    std::vector<std::string> boxes;
  } cases[] = {
      {"none", {{}, {}}, {}},
      {"both named",
       {sentence(100, 50, 'a'), {}, sentence(100, 50, 'b')},
       {std::string(99, 'a') + ".\n\r\n\r" + std::string(99, 'b') + "."}},
      {"the longer name gives way",
       {sentence(200, 50, 'a'), sentence(100, 50, 'b')},
       {std::string(49, 'a') + ".\n\r\n\r" + std::string(99, 'b') + "."}},
      {"a name longer than a box", {sentence(300, 80, 'a')}, {std::string(79, 'a') + "."}},
      {"counts too long for one box",
       {sentence(150, 130, 'a'), sentence(150, 130, 'b'), sentence(60, 50, 'c')},
       {std::string(149, 'a') + ".",
        std::string(149, 'b') + ".\n\r\n\r" + std::string(59, 'c') + "."}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> boxes;
    for (const Text& box : FitWarnings(c.sentences)) boxes.push_back(box.str());
    EXPECT_EQ(boxes, c.boxes) << c.what;
    for (const std::string& box : boxes) EXPECT_LE(box.size(), kTextMax) << c.what;
  }
}

}  // namespace
}  // namespace tw
