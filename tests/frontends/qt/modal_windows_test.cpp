// Message boxes, dialogs and the open-file dialog: what they show, how the test answers them as a
// person would, and the program going on (posted commands, timers) while they are open.
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/program_state.h"
#include "dos/dos_fs.h"
#include "frontends/qt/qt_window_fixture.h"
#include "frontends/qt/template_page.h"
#include "resources/templates.h"
#include "win/desktop.h"

namespace tw::testing {
namespace {

using QtModalWindows = QtWindowTest;

TEST_F(QtModalWindows, MessageBoxesHaveTheButtonsAndIconOfTheirFlags) {
  ASSERT_TRUE(Start());
  const struct {
    unsigned flags;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton press;
    int answer;
  } cases[] = {
      {win::MB_OK | win::MB_ICONEXCLAMATION, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok, win::IDOK},
      {win::MB_OKCANCEL, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoIcon, QMessageBox::Cancel, win::IDCANCEL},
      {win::MB_YESNO | win::MB_ICONQUESTION, QMessageBox::Yes | QMessageBox::No, QMessageBox::Question, QMessageBox::No, win::IDNO},
      {win::MB_YESNOCANCEL | win::MB_ICONSTOP, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Critical, QMessageBox::Yes, win::IDYES},
      {win::MB_OK | win::MB_ICONINFORMATION, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, win::IDOK},
  };
  for (const auto& c : cases) {
    bool seen = false;
    WhenModalOpens([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      seen = true;
      EXPECT_EQ(box->standardButtons(), c.buttons) << c.flags;
      EXPECT_EQ(box->icon(), c.icon) << c.flags;
      EXPECT_EQ(box->windowTitle().toStdString(), ModeTitle());
      EXPECT_EQ(box->text().toStdString(), "First line\n\nsecond line");  // "\n\r\n\r" is one blank line
      EXPECT_EQ(box->parentWidget(), MainView());  // owned by the main window
      box->button(c.press)->click();
    });
    EXPECT_EQ(AskUser("First line\n\r\n\rsecond line", c.flags), c.answer) << c.flags;
    EXPECT_TRUE(seen);
  }
}

// Esc, as a person presses it in the box, and the box's close: Cancel where the box has it, OK on
// a box with OK alone; a box with Yes and No but no Cancel stays open and waits for its answer.
TEST_F(QtModalWindows, EscAnswersCancelOrALoneOkAndAYesNoBoxIgnoresIt) {
  ASSERT_TRUE(Start());
  const struct {
    unsigned flags;
    int answer;  // to Esc; 0: the box stays open, and is answered Yes
  } cases[] = {
      {win::MB_OK, win::IDOK},
      {win::MB_OKCANCEL, win::IDCANCEL},
      {win::MB_YESNOCANCEL, win::IDCANCEL},
      {win::MB_YESNO | win::MB_ICONQUESTION, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("flags " + std::to_string(c.flags));
    for (const bool by_close : {false, true}) {
      bool still_open = false;
      WhenModalOpens([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        if (by_close) {
          box->close();
        } else {
          WaitUntilActive(box);
          QWidget* target = QApplication::focusWidget();
          ASSERT_TRUE(target != nullptr && target->window() == box);
          QTest::keyClick(target, Qt::Key_Escape);
        }
        QCoreApplication::processEvents();
        still_open = box->isVisible();
        if (still_open) box->button(QMessageBox::Yes)->click();
      });
      const int answer = AskUser("Esc?", c.flags);
      EXPECT_EQ(still_open, c.answer == 0) << (by_close ? "closed" : "Esc");
      EXPECT_EQ(answer, c.answer == 0 ? win::IDYES : c.answer) << (by_close ? "closed" : "Esc");
    }
  }
}

TEST_F(QtModalWindows, AMessageBoxIsCentredOverTheMainWindow) {
  ASSERT_TRUE(Start());
  QPoint box_centre;
  WhenModalOpens([&](QWidget* modal) {
    box_centre = modal->frameGeometry().center();
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  ShowMessage("Centred?");
  // Within a tenth of the window's size of its centre: a window system may add a title bar of
  // its own reckoning to the box's height.
  const QRect main = MainView()->frameGeometry();
  EXPECT_LE(std::abs(box_centre.x() - main.center().x()), main.width() / 10);
  EXPECT_LE(std::abs(box_centre.y() - main.center().y()), main.height() / 10);
}

// A box with a short text is still as wide as its title with the frame's icon and buttons.
TEST_F(QtModalWindows, AShortBoxIsWideEnoughForItsWholeTitle) {
  ASSERT_TRUE(Start());
  int width = 0, title = 0;
  WhenModalOpens([&](QWidget* modal) {
    width = modal->width();
    QFont bold = modal->font();
    bold.setBold(true);
    title = QFontMetrics(bold).horizontalAdvance(modal->windowTitle());
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  ShowMessage("Done.");
  EXPECT_GT(title, 0);
  EXPECT_GE(width, title + 120) << "the title bar cuts the title";
}

// A window of the test's own whose procedure counts its timer ticks.
int g_ticks = 0;
win::LResult CountingProc(win::Hwnd hwnd, unsigned msg, win::WParam w, win::LParam l) {
  if (msg == win::WM_TIMER) ++g_ticks;
  return win::DefWindowProc(hwnd, msg, w, l);
}

TEST_F(QtModalWindows, PostedCommandsAndTimersRunWhileABoxIsOpen) {
  WriteSettings("Quillfen=0\r\n");
  ASSERT_TRUE(Start());
  g_ticks = 0;
  const win::Hwnd counter = win::CreateFromTemplate(res::kUpdateDirectoriesDialog, &CountingProc);
  win::SetTimer(counter, 7, 20);
  // The mode switch is posted before the box opens: it runs from the box's own loop.
  win::PostCommand(main_, kQuillfenModeCommand);
  bool seen = false;
  std::function<void(int)> wait = [&](int tries) {
    if (g_ticks < 3 && tries > 0) {
      QTimer::singleShot(10, [&, tries] { wait(tries - 1); });
      return;
    }
    seen = true;
    EXPECT_EQ(State().mode, Mode::kQuillfen);
    EXPECT_EQ(MainView()->windowTitle(), "Quillfen Score Processor");
    EXPECT_GE(g_ticks, 3);
    EXPECT_NE(desktop_->LastActivePopup(main_), main_);  // the box is still open
    qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(QMessageBox::Ok)->click();
  };
  WhenModalOpens([&](QWidget*) { wait(200); });
  ShowMessage("Waiting");
  EXPECT_TRUE(seen);
  EXPECT_EQ(desktop_->LastActivePopup(main_), main_);
  win::DestroyWindow(counter);
}

TEST_F(QtModalWindows, TheOpenBoxIsTheLastActivePopupAndTakesItsCaption) {
  ASSERT_TRUE(Start());
  WhenModalOpens([&](QWidget* modal) {
    const win::Hwnd popup = desktop_->LastActivePopup(main_);
    ASSERT_NE(popup, main_);
    EXPECT_EQ(desktop_->WidgetOf(popup), modal);
    win::Services().SetPopupCaption(popup, "6:59 left for the oral exam");
    EXPECT_EQ(modal->windowTitle(), "6:59 left for the oral exam");
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  ShowMessage("Countdown");
}

TEST_F(QtModalWindows, TheDirectoriesDialogIsBuiltFromItsTemplateAndRunByItsProcedure) {
  WriteSettings("Quillfen=0\r\nUpdate directory=C:\\VD\r\nQF Update directory=C:\\QF\r\n");
  ASSERT_TRUE(Start());
  WhenModalOpens([&](QWidget* modal) {
    auto* dialog = qobject_cast<QDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Give the directories with the exercise files");
    auto* vorendale = dialog->findChild<QLineEdit*>(qt::ControlObjectName(kVorendaleDirField));
    auto* quillfen = dialog->findChild<QLineEdit*>(qt::ControlObjectName(kQuillfenDirField));
    ASSERT_TRUE(vorendale && quillfen);
    EXPECT_EQ(vorendale->text(), "C:\\VD");
    EXPECT_EQ(quillfen->text(), "C:\\QF");
    EXPECT_EQ(vorendale->maxLength(), 240);
    // Each control at its place: the OK button is 142,44 58x14 units.
    const qt::TemplatePage* page = dialog->findChild<qt::TemplatePage*>();
    EXPECT_EQ(dialog->findChild<QWidget*>(qt::ControlObjectName(1))->geometry(),
              qt::DluRectToPixels(142, 44, 58, 14, page->units()));
    vorendale->selectAll();
    QTest::keyClicks(vorendale, "D:\\EXERCISES");
    dialog->findChild<QPushButton*>(qt::ControlObjectName(1))->click();
  });
  win::SendCommand(main_, kUpdateDirectoriesCommand);
  EXPECT_EQ(State().vorendale_update_dir, "D:\\EXERCISES");
  EXPECT_EQ(State().quillfen_update_dir, "C:\\QF");
  EXPECT_NE(ReadHome("TALLWICK.INI").find("Update directory=D:\\EXERCISES"), std::string::npos);
  EXPECT_EQ(desktop_->LastActivePopup(main_), main_);
}

TEST_F(QtModalWindows, EscAndTheCloseBoxCancelTheDialog) {
  WriteSettings("Quillfen=0\r\nUpdate directory=C:\\VD\r\n");
  ASSERT_TRUE(Start());
  for (const bool escape : {true, false}) {
    WhenModalOpens([&](QWidget* modal) {
      auto* field = modal->findChild<QLineEdit*>(qt::ControlObjectName(kVorendaleDirField));
      field->selectAll();
      QTest::keyClicks(field, "C:\\OTHER");
      if (escape) QTest::keyClick(field, Qt::Key_Escape);
      else modal->close();
    });
    win::SendCommand(main_, kUpdateDirectoriesCommand);
    EXPECT_EQ(State().vorendale_update_dir, "C:\\VD") << (escape ? "Esc" : "Close");
  }
}

// A dialog procedure of the test's own for template "O": OK and Cancel end it, Test asks a
// question in a box owned by the dialog.
int g_test_answer = 0;
bool TimerDialogProc(win::Hwnd dialog, unsigned msg, win::WParam w, win::LParam) {
  if (msg == win::WM_INITDIALOG) return true;
  if (msg != win::WM_COMMAND) return false;
  switch (win::CommandId(w)) {
    case win::IDOK:
    case win::IDCANCEL:
      win::EndDialog(dialog, win::CommandId(w));
      return true;
    case kOralTestButton:
      g_test_answer = win::Services().MessageBox(dialog, "Play it?", "Test", win::MB_YESNO);
      return true;
    default:
      return false;
  }
}

TEST_F(QtModalWindows, AnAutoCheckBoxFlipsItsOwnMarkAndABoxCanBeOwnedByTheDialog) {
  ASSERT_TRUE(Start());
  win::Hwnd dialog = 0;
  QWidget* dialog_widget = nullptr;
  QWidget* box_parent = nullptr;
  WhenModalOpens([&](QWidget* modal) {
    dialog_widget = modal;
    dialog = desktop_->LastActivePopup(main_);
    auto* check = modal->findChild<QAbstractButton*>(qt::ControlObjectName(kOralAutoStartCheck));
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(win::GetControl(dialog, kOralAutoStartCheck)->checked());
    check->click();
    EXPECT_TRUE(win::GetControl(dialog, kOralAutoStartCheck)->checked());
    EXPECT_TRUE(check->isChecked());
    WhenModalOpens([&box_parent, modal](QWidget* box) {
      box_parent = box->parentWidget();
      qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
      modal->findChild<QAbstractButton*>(qt::ControlObjectName(1))->click();
    });
    modal->findChild<QAbstractButton*>(qt::ControlObjectName(3))->click();
  });
  EXPECT_EQ(win::Services().DialogBox(main_, res::kOralTimerDialog, &TimerDialogProc), win::IDOK);
  EXPECT_EQ(g_test_answer, win::IDYES);
  EXPECT_EQ(box_parent, dialog_widget);
  EXPECT_EQ(win::GetWindow(dialog), nullptr);  // the dialog's window is gone with it
}

// The dialog's own parts, by the object names Qt gives them.
QLineEdit* FileNameField(QFileDialog& dialog) {
  return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}
QAbstractButton* DialogButton(QFileDialog& dialog, QDialogButtonBox::StandardButton which) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  return buttons != nullptr ? buttons->button(which) : nullptr;
}

// A person types the name in the name field and clicks Open, whichever part of the dialog has the
// focus: the name field has it once the window system has made the dialog active, which may come
// before or after the person acts (QFileDialog::selectFile leaves a focused name field empty).
TEST_F(QtModalWindows, BrowseOffersTheScoreFileOfTheModeAndTakesTheChosenFolder) {
  WriteSettings("Quillfen=1\r\nStudent disk=C:\\STUDENTS\\ANN\r\n");
  WriteHome("STUDENTS/ANN/SCORE.QF", "");
  ASSERT_TRUE(Start());
  for (const char* focus : {"fileNameEdit", "file list"}) {
    SCOPED_TRACE(std::string("the focus in ") + focus);
    Model(kStudentDiskBox).SetText("C:\\STUDENTS\\ANN");
    WhenModalOpens([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->windowTitle(), "Browse for Quillfen score file");
      ASSERT_EQ(dialog->nameFilters().size(), 1);
      EXPECT_TRUE(dialog->nameFilters()[0].startsWith("QF score files (score.qf"));
      EXPECT_EQ(dialog->directory().absolutePath().toStdString(), temp_.File("home/STUDENTS/ANN"));
      WaitUntilActive(dialog);
      QWidget* part = dialog->findChild<QWidget*>(QString::fromLatin1(focus));
      if (part == nullptr) {  // the list of files, in the list or the detail view
        part = dialog->findChild<QWidget*>(QStringLiteral("listView"));
        if (part == nullptr || !part->isVisible())
          part = dialog->findChild<QWidget*>(QStringLiteral("treeView"));
      }
      ASSERT_TRUE(part != nullptr && part->isVisible());
      part->setFocus();
      EXPECT_TRUE(part->hasFocus());
      QLineEdit* name = FileNameField(*dialog);
      ASSERT_NE(name, nullptr);
      QTest::keyClicks(name, "SCORE.QF");
      QAbstractButton* open = DialogButton(*dialog, QDialogButtonBox::Open);
      ASSERT_NE(open, nullptr);
      QTest::mouseClick(open, Qt::LeftButton);
    });
    QTest::mouseClick(Widget<QWidget>(kBrowseCommand), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Model(kStudentDiskBox).text(), "c:\\students\\ann");
  }
  // Cancelled, the box keeps its text.
  Model(kStudentDiskBox).SetText("C:\\STUDENTS\\ANN");
  WhenModalOpens([](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(FileNameField(*dialog), "SCORE.QF");
    QTest::mouseClick(DialogButton(*dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
  });
  QTest::mouseClick(Widget<QWidget>(kBrowseCommand), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Model(kStudentDiskBox).text(), "C:\\STUDENTS\\ANN");
}

TEST_F(QtModalWindows, ExitEndsTheLoopAndTheWindow) {
  ASSERT_TRUE(Start());
  int exit_code = -1;
  desktop_->SetQuitHandler([&exit_code](int code) { exit_code = code; });
  win::PostCommand(main_, kExitCommand);
  Settle();
  EXPECT_TRUE(win::QuitPosted());
  EXPECT_EQ(exit_code, 0);  // the front end's loop is told to end
  EXPECT_EQ(win::MainWindow(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(desktop_->WidgetOf(main_), nullptr);
  EXPECT_NE(ReadHome("TALLWICK.INI").find("Student disk="), std::string::npos);  // saved at exit
}

}  // namespace
}  // namespace tw::testing
