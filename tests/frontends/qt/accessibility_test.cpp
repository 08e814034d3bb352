// The window as a screen reader and a keyboard-only user meet it: every control's accessible
// name and role, in the main window and in its dialogs, and a recording made with keys alone.
#include <QAccessible>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <map>

#include "core/program_state.h"
#include "core/window_services.h"
#include "frontends/qt/column_menu.h"
#include "frontends/qt/control_view.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/qt_window_fixture.h"
#include "recording/vorendale_line.h"
#include "resources/ids.h"
#include "timer/countdown.h"
#include "timer/oral_timer_state.h"

namespace tw::testing {
namespace {

struct Expected {
  QAccessible::Role role;
  const char* name;  // nullptr: the text the control shows
};

QAccessible::Role RoleOf(res::ControlKind kind) {
  switch (kind) {
    case res::ControlKind::kPushButton:
    case res::ControlKind::kDefPushButton: return QAccessible::Button;
    case res::ControlKind::kRadioButton: return QAccessible::RadioButton;
    case res::ControlKind::kCheckBox: return QAccessible::CheckBox;
    case res::ControlKind::kListBox: return QAccessible::List;
    case res::ControlKind::kComboBox: return QAccessible::ComboBox;
    case res::ControlKind::kEdit: return QAccessible::EditableText;
    case res::ControlKind::kStatic: return QAccessible::StaticText;
    case res::ControlKind::kBlackFrame: return QAccessible::NoRole;
  }
  return QAccessible::NoRole;
}

// Checks every control view of the window at top: its role is that of its kind, and its name
// is the expected one (by id), or else its shown text, and never empty where it shows anything.
void CheckEveryControl(QWidget* top, const std::map<int, Expected>& by_id) {
  int checked = 0;
  for (QWidget* widget : top->findChildren<QWidget*>()) {
    qt::ControlView* view = dynamic_cast<qt::ControlView*>(widget);
    if (view == nullptr || view->widget() != widget) continue;
    const win::Control* control = view->control();
    ASSERT_NE(control, nullptr);
    if (control->kind() == res::ControlKind::kBlackFrame) continue;  // drawn only
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(face, nullptr) << control->id();
    const std::string name = face->text(QAccessible::Name).toStdString();
    EXPECT_EQ(face->role(), RoleOf(control->kind())) << "control " << control->id() << " " << name;
    const auto expected = by_id.find(control->id());
    if (expected != by_id.end()) {
      EXPECT_EQ(face->role(), expected->second.role) << control->id();
      if (expected->second.name) {
        EXPECT_EQ(name, expected->second.name) << control->id();
      }
    }
    if (control->kind() == res::ControlKind::kStatic && expected == by_id.end()) {
      QString shown = QString::fromStdString(control->text());
      shown.remove(QLatin1Char('&'));
      EXPECT_EQ(QString::fromStdString(name), shown) << "a static text is read as it shows";
    } else {
      EXPECT_FALSE(name.empty()) << "control " << control->id() << " of " << top->windowTitle().toStdString();
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

class QtAccessibility : public QtWindowTest {
 protected:
  void StartOnClass() {
    WriteHome("class.sco",
              "[Names]\r\nJones, Eve=\x91\x80\r\n[Sets]\r\nLesson 1=1\r\nLesson 2=2\r\n"
              "[Misc]\r\nNumber of sets=2\r\n");
    WriteHome("DISKS/ANN/score.vd", MakeVorendaleLine("Ann", "Smith", "Lesson 1", 90, false) +
                                        "\r\n" +
                                        MakeVorendaleLine("Ann", "Smith", "Lesson 3", 75, false) +
                                        "\r\n");
    WriteSettings("Quillfen=0\r\nData file=class\r\n");
    ASSERT_TRUE(Start());
  }
};

const std::map<int, Expected> kMainWindowNames = {
    {kStudentsList, {QAccessible::List, "Students"}},
    {kExercisesList, {QAccessible::List, "Exercises"}},
    {kStudentDiskBox, {QAccessible::ComboBox, "Student disk"}},
    {kDataFileBox, {QAccessible::ComboBox, "Data file"}},
    {kStudentDiskRadio, {QAccessible::RadioButton, "Student disk"}},
    {kDataFileRadio, {QAccessible::RadioButton, "Data file"}},
    {kRecordCommand, {QAccessible::Button, "Record"}},
    {kBrowseCommand, {QAccessible::Button, "Browse"}},
    {kPrintCommand, {QAccessible::Button, "Print"}},
    {kAutorecordCheck, {QAccessible::CheckBox, "Autorecord"}},
    {kAllExercisesRadio, {QAccessible::RadioButton, "all exercises"}},
    {kSelectedExercisesRadio, {QAccessible::RadioButton, "selected exercises"}},
    {kEveryStudentRadio, {QAccessible::RadioButton, "every student"}},
    {kOneStudentRadio, {QAccessible::RadioButton, "one student"}},
};

TEST_F(QtAccessibility, EveryControlOfTheMainWindowHasItsNameAndRole) {
  StartOnClass();
  CheckEveryControl(MainView(), kMainWindowNames);
  // The lists keep their names when their captions change with what they show.
  auto* students = Widget<QListWidget>(kStudentsList);
  students->setCurrentRow(0);
  Settle();
  EXPECT_NE(Model(kExercisesCaption).text(), "Exercises");
  CheckEveryControl(MainView(), kMainWindowNames);
}

TEST_F(QtAccessibility, EveryControlOfTheDialogsHasItsNameAndRole) {
  StartOnClass();
  const struct {
    int command;
    std::map<int, Expected> names;
  } dialogs[] = {
      {kUpdateDirectoriesCommand,
       {{kVorendaleDirField, {QAccessible::EditableText, "Vorendale"}},
        {kQuillfenDirField, {QAccessible::EditableText, "Quillfen"}},
        {kOkButton, {QAccessible::Button, "OK"}},
        {kCancelButton, {QAccessible::Button, "Cancel"}}}},
      {kSetOralTimerCommand,
       {{kOralMinutesField, {QAccessible::EditableText, "Number of minutes for timer"}},
        {kOralSoundFileField, {QAccessible::EditableText, "WAV file"}},
        {kOralTestButton, {QAccessible::Button, "Test"}},
        {kOralAutoStartCheck,
         {QAccessible::CheckBox, "Start timer automatically when record Vorendale scores"}},
        {kOkButton, {QAccessible::Button, "OK"}},
        {kCancelButton, {QAccessible::Button, "Cancel"}}}},
  };
  for (const auto& dialog : dialogs) {
    bool walked = false;
    WhenModalOpens([&, this](QWidget* modal) {
      CheckEveryControl(modal, dialog.names);
      walked = true;
      Key(Qt::Key_Escape);  // Esc is the dialogs' Cancel
    });
    win::PostMessage(main_, win::WM_COMMAND, win::MakeCommand(dialog.command, 0), 0);
    Settle();
    EXPECT_TRUE(walked) << "dialog of command " << dialog.command;
    Settle();
  }
}

// The first key a screen reader would tell for the accessible's own action ("" for none).
std::string KeyTold(QAccessibleInterface* face) {
  QAccessibleActionInterface* actions = face->actionInterface();
  if (actions == nullptr || actions->actionNames().isEmpty()) return "?";
  return actions->keyBindingsForAction(actions->actionNames().front()).join(';').toStdString();
}

TEST_F(QtAccessibility, ButtonsAndMenuItemsTellTheKeysThatReallyPressThem) {
  StartOnClass();
  // Browse's underlined B with Alt begins the timer and Autorecord's u opens the Update menu:
  // what is told is the accelerator table's key, or none.
  const struct {
    int id;
    const char* key;
  } buttons[] = {{kRecordCommand, "Alt+R"},     {kBrowseCommand, ""},
                 {kPrintCommand, "Alt+P"},      {kAutorecordCheck, "Alt+V"},
                 {kStudentDiskRadio, "Alt+S"},  {kOneStudentRadio, "Alt+N"}};
  for (const auto& b : buttons) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Widget<QWidget>(b.id));
    ASSERT_NE(face, nullptr) << b.id;
    EXPECT_EQ(KeyTold(face), b.key) << b.id;
    EXPECT_EQ(face->text(QAccessible::Accelerator).toStdString(), b.key) << b.id;
  }
  auto& menu = *dynamic_cast<qt::MainWindowView*>(MainView())->menu();
  const struct {
    int command;
    const char* name;
    const char* keys;  // the letter in the open menu, then the accelerator
  } items[] = {{kBrowseCommand, "Browse for student scores", "B"},
               {kRecordCommand, "Record scores", "R;Alt+R"},
               {kBeginOralTimerCommand, "Begin timer without recording scores", "B;Alt+B"},
               {kHelpCommand, "How to use Tallwick...", "H;F1"}};
  for (const auto& item : items) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(menu.Action(item.command));
    ASSERT_NE(face, nullptr) << item.command;
    EXPECT_EQ(face->text(QAccessible::Name).toStdString(), item.name);
    EXPECT_EQ(KeyTold(face), item.keys) << item.name;
  }
}

TEST_F(QtAccessibility, ThePercentPopupHoldsEachPercentAsACheckBoxInOrder) {
  WriteSettings("Quillfen=0\r\nVExpected=85\r\n");
  ASSERT_TRUE(Start());
  auto& menu = *dynamic_cast<qt::MainWindowView*>(MainView())->menu();
  QMenu* options = menu.Popup(1);
  options->popup(MainView()->mapToGlobal(QPoint(10, 10)));  // the marks are set as it opens
  Settle();
  QAccessibleInterface* popup =
      QAccessible::queryAccessibleInterface(options->actions()[3]->menu());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->role(), QAccessible::PopupMenu);
  ASSERT_EQ(popup->childCount(), 31);
  for (int i = 0; i < 31; ++i) {
    QAccessibleInterface* entry = popup->child(i);
    EXPECT_EQ(entry->text(QAccessible::Name), QString::number(70 + i));
    EXPECT_EQ(entry->role(), QAccessible::CheckBox) << 70 + i;
    EXPECT_EQ(entry->state().checked, 70 + i == 85) << 70 + i;
    EXPECT_EQ(popup->indexOfChild(entry), i);
  }
  // Down goes through the percents in order: from the foot of a column to the head of the next.
  qt::ColumnMenuGrid* grid = menu.ColumnGrid(ExpectedPercentItem(79));
  grid->Highlight(ExpectedPercentItem(79));
  EXPECT_TRUE(grid->HandleKey(Qt::Key_Down));
  EXPECT_EQ(popup->focusChild(), popup->child(10));  // 80
  EXPECT_TRUE(grid->HandleKey(Qt::Key_Up));
  EXPECT_TRUE(grid->HandleKey(Qt::Key_Up));
  EXPECT_EQ(popup->focusChild()->text(QAccessible::Name), "78");
  while (QWidget* open = QApplication::activePopupWidget()) open->close();
  Settle();
}

// The notification a window shows last, as a screen reader hears it ("" for none).
std::string Notified(QWidget* window) {
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
    if (face != nullptr && face->role() == QAccessible::Notification && child->isVisible())
      return face->text(QAccessible::Name).toStdString();
  }
  return "";
}

TEST_F(QtAccessibility, TheCountdownIsToldInTheOpenWindowAndItsTimeIsReadOverTheBox) {
  ResetOralTimerState();
  WriteSettings("Quillfen=0\r\nOral time=5\r\n");
  ASSERT_TRUE(Start());
  win::SendCommand(main_, kBeginOralTimerCommand);
  EXPECT_EQ(Notified(MainView()), "5:00 left for the oral exam");
  std::string told_in_box, time_read, caption;
  WhenModalOpens([&](QWidget* modal) {
    State().oral_minutes = 1;
    StartOralTimer();  // a restart over the box: told in the box, and the type drawn on it
    told_in_box = Notified(modal);
    for (QWidget* child : modal->findChildren<QWidget*>()) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
      if (face == nullptr || face->text(QAccessible::Name) != "Time left for the oral exam")
        continue;
      ASSERT_NE(face->textInterface(), nullptr);
      time_read = face->textInterface()->text(0, face->textInterface()->characterCount()).toStdString();
    }
    caption = modal->windowTitle().toStdString();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  AskUser("I recorded the scores. ", win::MB_OK);
  EXPECT_EQ(told_in_box, "1:00 left for the oral exam");
  EXPECT_EQ(time_read + " left for the oral exam", caption);
  win::SendCommand(main_, kCancelOralTimerCommand);
  ResetOralTimerState();
}

TEST_F(QtAccessibility, ARecordingDrivenWithTheKeyboardAlone) {
  StartOnClass();
  MainView()->activateWindow();
  // The student-disk box has the focus from the start: type the disk's folder into it.
  ASSERT_EQ(qt::ViewOfWidget(QApplication::focusWidget()),
            qt::ViewOfWidget(Widget<QWidget>(kStudentDiskBox)));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);  // all of it
  QTest::keyClicks(QApplication::focusWidget(), "C:\\DISKS\\ANN");
  Settle();
  std::string said;
  WhenModalOpens([&said, this](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) said = box->text().toStdString();
    Key(Qt::Key_Return);  // the box's default button, OK
  });
  Key(Qt::Key_R, Qt::AltModifier);  // Record
  EXPECT_EQ(said.rfind("I recorded the scores.", 0), 0u) << said;
  EXPECT_NE(ReadHome("class.sco").find("Smith, Ann="), std::string::npos) << ReadHome("class.sco");

  // The class: Alt+D views the data file; Tab goes on to the lists; arrows pick Ann.
  Key(Qt::Key_D, Qt::AltModifier);
  auto* students = Widget<QListWidget>(kStudentsList);
  ASSERT_EQ(students->count(), 2);
  for (int tabs = 0; win::GetWindow(main_)->focus != kStudentsList; ++tabs) {
    ASSERT_LT(tabs, 4) << "Tab never reached the students";
    Key(Qt::Key_Tab);
  }
  Key(Qt::Key_Down);  // the first student, "Jones, Eve"
  ASSERT_NE(students->currentItem(), nullptr) << "the arrow key reached no list";
  EXPECT_EQ(students->currentItem()->text().toStdString(), "Jones, Eve");
  Key(Qt::Key_Down);  // the next, "Smith, Ann"
  EXPECT_EQ(students->currentItem()->text().toStdString(), "Smith, Ann");
  auto* exercises = Widget<QListWidget>(kExercisesList);
  QStringList shown;
  for (int i = 0; i < exercises->count(); ++i) shown << exercises->item(i)->text();
  EXPECT_TRUE(shown.contains("Lesson 1 = 90%")) << shown.join(" | ").toStdString();
  EXPECT_TRUE(shown.contains("Lesson 3 = 75%")) << shown.join(" | ").toStdString();
}

}  // namespace
}  // namespace tw::testing
