// What a teacher types and what the window then says, typed and clicked as a person does: a host
// path in the student-disk box is recorded from, "$F" minutes are refused, and a recording that
// could not be saved is never captioned as recorded, not even behind its box.
#include <sys/stat.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

#include "frontends/qt/qt_window_fixture.h"
#include "resources/ids.h"

namespace tw::testing {
namespace {

using QtTypedInput = QtWindowTest;

const std::string kDisk = "[Sets]\r\nLesson 1=1\r\n[Names]\r\nSmith, Ann=x\r\n";  // 70 %

// Types text over what the box holds, as a person does after clicking into it.
void TypeInto(QLineEdit* field, const std::string& text) {
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, QString::fromStdString(text));
}

// Runs action on the next message box that opens over the open modal window.
void WhenBoxOpensOver(QWidget* modal, std::function<void(QMessageBox*)> action, int tries = 200) {
  QTimer::singleShot(10, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr && box != modal) action(box);
    else if (tries > 0) WhenBoxOpensOver(modal, action, tries - 1);
    else ADD_FAILURE() << "no message box opened";
  });
}

TEST_F(QtTypedInput, AHostPathTypedIntoTheStudentDiskBoxIsRecordedFrom) {
  WriteSettings("Quillfen=0\r\nData file=class\r\n");
  WriteHome("DISKS/ANN/vd.vd", kDisk);
  ASSERT_TRUE(Start());
  TypeInto(Widget<QComboBox>(kStudentDiskBox)->lineEdit(), temp_.File("home") + "/DISKS/ANN");
  std::string said;
  AnswerNextBox(QMessageBox::Ok, &said);
  QTest::mouseClick(Widget<QPushButton>(kRecordCommand), Qt::LeftButton);
  Settle();
  EXPECT_EQ(said.rfind("I recorded the scores.", 0), 0u) << said;
  EXPECT_EQ(Widget<QLabel>(kStudentsCaption)->text().toStdString(), "1 student recorded");
  EXPECT_NE(ReadHome("class.sco").find("Smith, Ann"), std::string::npos);
}

TEST_F(QtTypedInput, MinutesThatAreNoDecimalNumberAreRefusedWithTheBox) {
  WriteSettings("Quillfen=0\r\nOral time=8\r\n");
  ASSERT_TRUE(Start());
  std::string said, caption, left_in_field;
  WhenModalOpens([&](QWidget* dialog) {
    auto* minutes = dialog->findChild<QLineEdit*>(qt::ControlObjectName(kOralMinutesField));
    ASSERT_NE(minutes, nullptr);
    TypeInto(minutes, "$F");
    WhenBoxOpensOver(dialog, [&said, &caption, &left_in_field, dialog, minutes](QMessageBox* box) {
      said = box->text().toStdString();
      caption = box->windowTitle().toStdString();
      box->button(QMessageBox::Ok)->click();
      QTimer::singleShot(0, [&left_in_field, dialog, minutes] {
        left_in_field = minutes->text().toStdString();
        dialog->findChild<QPushButton*>(qt::ControlObjectName(win::IDCANCEL))->click();
      });
    });
    QTest::mouseClick(dialog->findChild<QPushButton*>(qt::ControlObjectName(win::IDOK)),
                      Qt::LeftButton);
  });
  win::SendCommand(main_, kSetOralTimerCommand);
  Settle();
  EXPECT_EQ(said, "You need to give a valid number of minutes!");
  EXPECT_EQ(caption, "Enter a number between 0 and 99");
  EXPECT_EQ(left_in_field, "8");
  EXPECT_EQ(State().oral_minutes, 8);
}

TEST_F(QtTypedInput, BehindTheBoxOfARecordingNotSavedNoCaptionSaysRecorded) {
  WriteSettings("Quillfen=0\r\nData file=class\r\nStudent disk=C:\\DISKS\\ANN\r\n");
  WriteHome("DISKS/ANN/vd.vd", kDisk);
  WriteHome("class.sco", "[Sets]\r\n[Names]\r\n");
  const std::string data_file = temp_.File("home/class.sco");
  ASSERT_TRUE(Start());
  chmod(data_file.c_str(), 0444);
  std::string said;
  std::vector<std::string> captions_behind;
  WhenModalOpens([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    said = box->text().toStdString();
    for (const int id : {kStudentsCaption, kExercisesCaption})
      captions_behind.push_back(Widget<QLabel>(id)->text().toStdString());
    box->button(QMessageBox::Ok)->click();
  });
  QTest::mouseClick(Widget<QPushButton>(kRecordCommand), Qt::LeftButton);
  Settle();
  chmod(data_file.c_str(), 0644);
  EXPECT_EQ(said.rfind("I couldn't save the scores in", 0), 0u) << said;
  EXPECT_EQ(captions_behind.size(), 2u);
  for (const std::string& caption : captions_behind)
    EXPECT_EQ(caption.find("recorded"), std::string::npos) << caption;
}

}  // namespace
}  // namespace tw::testing
