// What a person does to the main window's widgets reaches the window procedure as the same
// messages the controls would send; the marks and texts shown stay those of the models.
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "core/program_state.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/position_clicks.h"
#include "frontends/qt/qt_window_fixture.h"
#include "frontends/qt/template_page.h"
#include "resources/templates.h"

namespace tw::testing {
namespace {

// A Vorendale class of three students over three lessons: code 50 + the percent per set.
std::string ClassFile() {
  auto score = [](int percent) { return std::string(1, static_cast<char>(50 + percent)); };
  return "[Names]\r\nEve Jones=" + score(95) + score(78) + score(83) + "\r\nFinn Ortiz=" +
         score(58) + "!" + score(66) + "\r\nGus Hill=" + score(40) + score(41) + score(42) +
         "\r\n[Sets]\r\nLesson 1=1\r\nLesson 2=2\r\nLesson 3=3\r\n[Misc]\r\nNumber of sets=3\r\n";
}

class QtWindowInput : public QtWindowTest {
 protected:
  void StartOnClass() {
    WriteHome("class.sco", ClassFile());
    WriteHome("other.sco", "[Names]\r\nZed Quinn=d\r\n[Sets]\r\nLesson 9=1\r\n[Misc]\r\nNumber of sets=1\r\n");
    WriteSettings("Quillfen=0\r\nData file=class\r\n");
    ASSERT_TRUE(Start());
  }
  void Click(int id) {
    QTest::mouseClick(Widget<QWidget>(id), Qt::LeftButton);
    Settle();
  }
  void ClickRow(QListWidget* list, int row, bool twice = false) {
    ClickListItem(list, list->item(row), twice);
  }
};

TEST_F(QtWindowInput, AClickOnRecordReachesTheWindowProcedure) {
  ASSERT_TRUE(Start());
  Model(kStudentDiskBox).SetText("");
  std::string text;
  AnswerNextBox(QMessageBox::Ok, &text);
  Click(kRecordCommand);
  EXPECT_EQ(text, "Type a path in the student disk box, like \"A:\\\"!");
}

TEST_F(QtWindowInput, AltLettersAreTheAcceleratorTable) {
  ASSERT_TRUE(Start());
  Model(kStudentDiskBox).SetText("");
  std::string text;
  AnswerNextBox(QMessageBox::Ok, &text);
  Key(Qt::Key_R, Qt::AltModifier);  // Record, as the button
  EXPECT_EQ(text, "Type a path in the student disk box, like \"A:\\\"!");
  Model(kStudentDiskBox).SetText("A:");
  Key(Qt::Key_Q, Qt::AltModifier);  // the Quillfen mode
  EXPECT_EQ(State().mode, Mode::kQuillfen);
  EXPECT_EQ(MainView()->windowTitle(), "Quillfen Score Processor");
  Key(Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(State().mode, Mode::kVorendale);
}

TEST_F(QtWindowInput, RadioButtonsShowOnlyTheMarksTheProgramSets) {
  StartOnClass();
  auto* one_student = Widget<QAbstractButton>(kOneStudentRadio);
  std::string text;
  AnswerNextBox(QMessageBox::Ok, &text);
  Click(kOneStudentRadio);  // no student is shown: the program only explains
  EXPECT_EQ(text, "To view scores from just ONE student, click the name of the student.");
  EXPECT_FALSE(one_student->isChecked());
  EXPECT_FALSE(Model(kOneStudentRadio).checked());
  // Picking a student checks "one student" through the program; clicking "every student"
  // unchecks it.
  ClickRow(Widget<QListWidget>(kStudentsList), 0);
  EXPECT_TRUE(one_student->isChecked());
  Click(kEveryStudentRadio);
  EXPECT_TRUE(Widget<QAbstractButton>(kEveryStudentRadio)->isChecked());
  EXPECT_FALSE(one_student->isChecked());
}

TEST_F(QtWindowInput, AClickOnAStudentShowsThatStudent) {
  StartOnClass();
  auto* students = Widget<QListWidget>(kStudentsList);
  ASSERT_EQ(students->count(), 3);
  EXPECT_EQ(students->item(2)->text().toStdString(), "Gus Hill");
  ClickRow(students, 0);
  EXPECT_EQ(Model(kStudentsList).GetCurSel(), 0);
  auto* exercises = Widget<QListWidget>(kExercisesList);
  ASSERT_EQ(exercises->count(), 3);
  EXPECT_EQ(exercises->item(0)->text().toStdString(), "Lesson 1 = 95%");
  EXPECT_EQ(Widget<QWidget>(kExercisesCaption)->property("text").toString().toStdString(),
            "Eve Jones  -  3 exercises done  -  85% average");
  ClickRow(students, 1);
  EXPECT_EQ(exercises->count(), 2);  // Finn has no score for lesson 2
}

TEST_F(QtWindowInput, ADoubleClickOnTheExercisesClearsTheirHighlights) {
  StartOnClass();
  auto* exercises = Widget<QListWidget>(kExercisesList);
  ASSERT_EQ(exercises->count(), 3);
  QTest::mouseClick(exercises->viewport(), Qt::LeftButton, {},
                    exercises->visualItemRect(exercises->item(0)).center());
  QTest::mouseClick(exercises->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    exercises->visualItemRect(exercises->item(2)).center());
  Settle();
  EXPECT_EQ(Model(kExercisesList).GetSelCount(), 2);
  EXPECT_TRUE(Model(kExercisesList).IsSelected(2));
  ClickRow(exercises, 1, /*twice=*/true);
  EXPECT_EQ(Model(kExercisesList).GetSelCount(), 0);
  EXPECT_TRUE(exercises->selectedItems().isEmpty());
}

TEST_F(QtWindowInput, TypingInTheDataFileBoxThenLeavingItViewsTheTypedFile) {
  StartOnClass();
  auto* box = Widget<QComboBox>(kDataFileBox);
  box->setFocus();
  Settle();
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "other");
  Settle();
  EXPECT_EQ(Model(kDataFileBox).text(), "other");
  EXPECT_TRUE(State().data_file_edited);
  // Leaving the box for the student-disk box: the focus loss posts the data-file view.
  QTest::mouseClick(Widget<QComboBox>(kStudentDiskBox)->lineEdit(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(win::GetWindow(main_)->focus, kStudentDiskBox);
  EXPECT_FALSE(State().data_file_edited);
  ASSERT_EQ(Widget<QListWidget>(kStudentsList)->count(), 1);
  EXPECT_EQ(Widget<QListWidget>(kStudentsList)->item(0)->text().toStdString(), "Zed Quinn");
}

// The button going down on another control moves the focus out of the data-file box, and the
// refresh that this posts runs before the button comes up: the click acts on the new data file.
TEST_F(QtWindowInput, LeavingTheDataFileBoxByAClickRefreshesBeforeTheClickActs) {
  using Commands = std::vector<std::pair<int, int>>;
  StartOnClass();
  auto* view = dynamic_cast<qt::MainWindowView*>(MainView());
  ASSERT_NE(view, nullptr);
  const auto place = [&](int id) {
    for (const res::ControlTemplate& t : res::kMainDialog.controls)
      if (t.id == id) return ControlCentreOnWindow(*view->page(), view->page()->units(), t);
    ADD_FAILURE() << "no control " << id;
    return QPoint();
  };
  const auto type_data_file = [&](const char* name) {
    auto* box = Widget<QComboBox>(kDataFileBox);
    box->setFocus();
    Settle();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), name);
    Settle();
  };
  CommandSpy spy(main_, /*pass_on=*/true);
  // What the box tells of its text as it is left is the typing's, not the click's.
  const auto commands_of_the_click = [&] {
    Commands own;
    for (const auto& command : spy.Take())
      if (command.first != kDataFileBox || command.second == win::CBN_KILLFOCUS)
        own.push_back(command);
    return own;
  };

  type_data_file("other");
  spy.Take();
  QTest::mouseClick(MainView()->windowHandle(), Qt::LeftButton, {}, place(kEveryStudentRadio));
  Settle();
  EXPECT_EQ(commands_of_the_click(), (Commands{{kDataFileBox, win::CBN_KILLFOCUS},
                                               {kDataFileRadio, 0},
                                               {kEveryStudentRadio, win::BN_CLICKED}}));
  ASSERT_EQ(Widget<QListWidget>(kStudentsList)->count(), 1);

  // A click on a student of the list as it was: the refresh empties the list under it, so the new
  // file's students are listed and none is shown.
  type_data_file("class");
  spy.Take();
  ClickRow(Widget<QListWidget>(kStudentsList), 0);
  EXPECT_EQ(commands_of_the_click(), (Commands{{kDataFileBox, win::CBN_KILLFOCUS},
                                               {kDataFileRadio, 0},
                                               {kStudentsList, win::LBN_SELCHANGE}}));
  EXPECT_EQ(Widget<QListWidget>(kStudentsList)->count(), 3);
  EXPECT_EQ(Model(kStudentsList).GetCurSel(), -1);
  EXPECT_EQ(Widget<QWidget>(kExercisesCaption)->property("text").toString().toStdString(),
            "3 exercises totally");

  // A refresh that brings a message box takes the mouse from the control: the button comes up
  // while the box is open, and the click never arrives.
  type_data_file("class1.txt");
  spy.Take();
  const QPoint radio = place(kEveryStudentRadio);
  QWindow* window = MainView()->windowHandle();
  std::string text;
  WhenModalOpens([&](QWidget* modal) {
    QTest::mouseRelease(window, Qt::LeftButton, {}, radio);
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    text = box->text().toStdString();
    box->button(QMessageBox::Ok)->click();
  });
  QTest::mousePress(window, Qt::LeftButton, {}, radio);
  Settle();
  Settle();
  EXPECT_NE(text.find("filename"), std::string::npos) << text;
  const Commands after = commands_of_the_click();
  ASSERT_GE(after.size(), 2u);
  EXPECT_EQ(after[0], (std::pair<int, int>{kDataFileBox, win::CBN_KILLFOCUS}));
  EXPECT_EQ(after[1], (std::pair<int, int>{kDataFileRadio, 0}));
  for (const auto& command : after)
    EXPECT_NE(command.first, kEveryStudentRadio) << "the click reached the window";
}

TEST_F(QtWindowInput, PickingAnEntryOfTheDataFileBoxViewsThatFile) {
  StartOnClass();
  auto* box = Widget<QComboBox>(kDataFileBox);
  ASSERT_EQ(box->count(), 2);  // the data files of the home, sorted
  EXPECT_EQ(box->itemText(1), "other");
  box->showPopup();
  Settle();
  QAbstractItemView* list = box->view();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(1, 0)).center());
  Settle();
  EXPECT_EQ(Model(kDataFileBox).text(), "other");
  ASSERT_EQ(Widget<QListWidget>(kStudentsList)->count(), 1);
  EXPECT_EQ(Widget<QListWidget>(kStudentsList)->item(0)->text().toStdString(), "Zed Quinn");
}

TEST_F(QtWindowInput, TabAndShiftTabFollowTheProgramsFocusCycle) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(win::GetWindow(main_)->focus, kStudentDiskBox);  // given at creation
  const struct {
    int key;
    Qt::KeyboardModifiers modifiers;
    int focus;
  } steps[] = {
      {Qt::Key_Tab, Qt::NoModifier, kDataFileBox},
      {Qt::Key_Tab, Qt::NoModifier, kExercisesList},
      {Qt::Key_Tab, Qt::NoModifier, kStudentsList},
      {Qt::Key_Tab, Qt::NoModifier, kStudentDiskBox},
      {Qt::Key_Backtab, Qt::ShiftModifier, kStudentsList},
      {Qt::Key_Backtab, Qt::ShiftModifier, kExercisesList},
  };
  for (const auto& step : steps) {
    Key(step.key, step.modifiers);
    EXPECT_EQ(win::GetWindow(main_)->focus, step.focus);
    EXPECT_EQ(qt::ViewOfWidget(QApplication::focusWidget()), qt::ViewOfWidget(Widget<QWidget>(step.focus)))
        << "Qt's focus follows the model's, to " << step.focus;
  }
}

TEST_F(QtWindowInput, ADroppedDataFileIsTaken) {
  ASSERT_TRUE(Start());
  EXPECT_EQ(State().mode, Mode::kQuillfen);  // the built-in mode
  const std::string file = temp_.Write("home/CLASSES/HIST.SCO", ClassFile());
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
  // The drag comes in over the window first, as the window system brings it.
  QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(MainView(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(MainView(), &drop);
  Settle();
  EXPECT_EQ(State().mode, Mode::kVorendale);
  EXPECT_EQ(Model(kDataFileBox).text(), "c:\\classes\\hist");
  EXPECT_EQ(Widget<QComboBox>(kDataFileBox)->currentText(), "c:\\classes\\hist");
  EXPECT_EQ(MainView()->windowTitle(), "Vorendale Score Processor");
  EXPECT_EQ(Widget<QListWidget>(kStudentsList)->count(), 3);
}

}  // namespace
}  // namespace tw::testing
