// File > Undo last change of the data file, chosen with the mouse after a student was erased the
// same way: the question names the change, Yes brings the student back into the list on the
// screen. With TALLWICK_UNDO_SCREENSHOT set, the question over the window is saved there.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTest>

#include <cstdlib>

#include "frontends/qt/main_menu.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/picture_fixture.h"
#include "resources/ids.h"

namespace tw::testing {
namespace {

class QtUndoMenu : public PictureTest {
 protected:
  std::vector<std::string> ListedStudents() {
    std::vector<std::string> names;
    auto* list = Widget<QListWidget>(kStudentsList);
    for (int i = 0; i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
    return names;
  }
};

TEST_F(QtUndoMenu, AnErasedStudentComesBackIntoTheList) {
  WriteSettings("Quillfen=0\r\nData file=HIST\r\n");
  WriteHome("HIST.SCO", "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=u\r\nLee, Cy=p\r\n");
  ASSERT_TRUE(Start());
  auto* students = Widget<QListWidget>(kStudentsList);
  ASSERT_EQ(ListedStudents(), (std::vector<std::string>{"Lee, Cy", "Smith, Ann"}));
  QTest::mouseClick(students->viewport(), Qt::LeftButton, {},
                    students->visualItemRect(students->item(0)).center());
  Settle();
  AnswerNextBox(QMessageBox::Yes);
  ClickFileItem(kDeleteStudentCommand);
  ASSERT_EQ(ListedStudents(), std::vector<std::string>{"Smith, Ann"});

  std::string question;
  QImage picture;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    question = box->text().toStdString();
    picture = WithBoxOver(MainView(), box);
    box->button(QMessageBox::Yes)->click();
  });
  ClickFileItem(kUndoDataFileChangeCommand);
  EXPECT_EQ(question.rfind("Do you want me to undo the last change of the data file C:\\HIST.SCO, "
                           "the erasing of the scores of Lee, Cy on ",
                           0),
            0u)
      << question;
  EXPECT_EQ(ListedStudents(), (std::vector<std::string>{"Lee, Cy", "Smith, Ann"}));
  EXPECT_EQ(ReadHome("HIST.SCO"), "[Sets]\r\nEx 1=1\r\n[Names]\r\nSmith, Ann=u\r\nLee, Cy=p\r\n");
  if (const char* target = std::getenv("TALLWICK_UNDO_SCREENSHOT")) {
    ASSERT_TRUE(picture.save(QString::fromLocal8Bit(target)));
  }
}

}  // namespace
}  // namespace tw::testing
