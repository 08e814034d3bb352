/*
 * Runs the delete command from the click on a student to the rewritten file, once with Yes, once
 * with No and once with nobody highlighted. The fixture writes a class file and opens the data
 * file view; the tests then compare the boxes, the bytes of the file and the lists.
 */
#include "database/delete_student.h"

#include <gtest/gtest.h>

#include "recording/record_fixture.h"

namespace tw {
namespace {

using testing::Score;

class DeleteStudentTest : public testing::RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    StartIn(Mode::kVorendale);
    // The key is in small letters while the list shows "Smith, Ann", so the delete has to find the
    // line without regard to case.
    WriteHome("class.sco", "[Sets]\r\nEx 1=1\r\n[Names]\r\nsmith, ann=" + Score(85) +
                               "\r\nLee, Cy=" + Score(70) + "\r\n");
    Command(kDataFileRadio);
  }
};

TEST_F(DeleteStudentTest, AKeySpeltInSmallLettersGoesAfterYes) {
  ClickStudent("Smith, Ann");
  desktop_.answers = {win::IDYES};
  Command(kDeleteStudentCommand);
  ASSERT_EQ(desktop_.boxes.size(), 1u);
  EXPECT_EQ(desktop_.boxes[0].text,
            "Do you want to erase the scores of Smith, Ann from the score data file C:\\CLASS.SCO?");
  EXPECT_EQ(desktop_.boxes[0].flags, win::MB_YESNO | win::MB_ICONEXCLAMATION);
  EXPECT_EQ(ReadHome("class.sco"), "[Sets]\r\nEx 1=1\r\n[Names]\r\nLee, Cy=" + Score(70) + "\r\n");
  // The lists are rebuilt, back in the every-student view.
  EXPECT_EQ(Students(), std::vector<std::string>{"Lee, Cy"});
  EXPECT_TRUE(Box(kEveryStudentRadio).checked());
  EXPECT_EQ(Exercises(), std::vector<std::string>{"Ex 1"});
}

TEST_F(DeleteStudentTest, NoChangesOnNoOrWithoutAHighlightedStudent) {
  const std::string before = ReadHome("class.sco");
  desktop_.answers = {win::IDOK};
  Command(kDeleteStudentCommand);
  // With nobody highlighted there is just this message and no question.
  EXPECT_EQ(TakeBoxTexts(), std::vector<std::string>{
                                "Highlight the name of the student whose scores you want to erase."});
  ClickStudent("Lee, Cy");
  desktop_.answers = {win::IDNO};
  Command(kDeleteStudentCommand);
  EXPECT_EQ(ReadHome("class.sco"), before);
  // The percentage is shown for the highlighted student, so its presence means that No left the
  // highlight in place too.
  EXPECT_EQ(Exercises(), std::vector<std::string>{"Ex 1 = 70%"});
}

}  // namespace
}  // namespace tw
