// The program started in a fresh home with the Qt desktop: the real main window, built from
// template "M", with the real window procedure behind it. Tests act on the widgets as a person
// would and read the models and the widgets back.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/window_services.h"
#include "database/view_state.h"
#include "frontends/qt/control_view.h"
#include "frontends/qt/main_menu.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/qt_desktop.h"
#include "shell/shell_test_home.h"
#include "shell/startup.h"
#include "win/window_engine.h"

namespace tw::testing {

// A dark palette as desktops give one: light text on dark fields, a blue highlight.
inline QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
  dark.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x20));
  dark.setColor(QPalette::AlternateBase, QColor(0x2b, 0x2b, 0x2e));
  dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
  dark.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
  dark.setColor(QPalette::ButtonText, QColor(0xe8, 0xe8, 0xe8));
  dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6f, 0xb5));
  dark.setColor(QPalette::HighlightedText, Qt::white);
  return dark;
}

class QtWindowTest : public ShellTestHome {
 protected:
  void SetUp() override {
    ShellTestHome::SetUp();
    desktop_ = std::make_unique<qt::QtDesktop>();
    StartWatchdog();
  }
  void TearDown() override {
    watchdog_.stop();
    desktop_.reset();
    ResetProgramRecords();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  bool Start(std::vector<std::string> args = {}) {
    const bool started = StartProgram(args);
    main_ = win::MainWindow();
    Settle();
    WaitUntilActive(MainView());
    return started;
  }

  // The focus moves only within the active window, and the window system makes a shown window
  // active in its own time: tests that move the focus wait for it (bounded, for a busy machine).
  static void WaitUntilActive(QWidget* window) {
    if (window == nullptr || !window->isVisible()) return;
    if (!window->isActiveWindow()) window->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([window] { return window->isActiveWindow(); }, 30000))
        << "the window system did not make \"" << window->windowTitle().toStdString() << "\" active";
  }

  // Lets Qt and the engine's queue run until nothing is left to do.
  static void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

  // A key as the window system delivers it to the focus widget of the window that has the
  // keyboard (an open modal window has it): the shortcut check first, then the key.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::activeModalWidget();
    if (target != nullptr && target->focusWidget() != nullptr) target = target->focusWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target == nullptr) target = MainView()->focusWidget();
    if (target == nullptr) target = MainView();
    QKeyEvent override_event(QEvent::ShortcutOverride, key, modifiers);
    QCoreApplication::sendEvent(target, &override_event);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
    Settle();
  }

  // Clicks item of list where it is drawn (twice: then double-clicks it there), as a person does.
  static void ClickListItem(QListWidget* list, QListWidgetItem* item, bool twice = false) {
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    Settle();
  }

  // Opens File and clicks the item where it is drawn, as a person does.
  void ClickFileItem(int command) { ClickMenuItem(0, command); }
  // Opens the menu at bar_position (0 is File) and clicks the item where it is drawn.
  void ClickMenuItem(int bar_position, int command) {
    auto& menu = *dynamic_cast<qt::MainWindowView*>(MainView())->menu();
    QMenu* file = menu.Popup(bar_position);
    file->popup(MainView()->mapToGlobal(QPoint(10, 10)));
    Settle();
    QAction* item = menu.Action(command);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(item).center());
    Settle();
  }

  QMainWindow* MainView() const { return dynamic_cast<QMainWindow*>(desktop_->WidgetOf(main_)); }
  template <typename T>
  T* Widget(int id) const {
    return MainView()->findChild<T*>(qt::ControlObjectName(id));
  }
  std::string Caption() const { return win::GetWindow(main_)->caption; }
  win::Control& Model(int id) const { return *win::GetControl(main_, id); }

  // Runs action on the next modal window once it is open (retrying, as it opens later), from
  // inside its modal loop. The action closes it, or the test's box stays open and fails.
  static void WhenModalOpens(std::function<void(QWidget*)> action, int tries = 200) {
    QTimer::singleShot(10, [action = std::move(action), tries]() mutable {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        action(modal);
      } else if (tries > 0) {
        WhenModalOpens(std::move(action), tries - 1);
      } else {
        ADD_FAILURE() << "no modal window opened";
      }
    });
  }

  // Answers the next message box with the button of that role, keeping its text.
  static void AnswerNextBox(QMessageBox::StandardButton button, std::string* text = nullptr) {
    WhenModalOpens([button, text](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr) << "the modal window is not a message box";
      if (text) *text = box->text().toStdString();
      ASSERT_NE(box->button(button), nullptr) << "the box has no such button";
      box->button(button)->click();
    });
  }

  std::unique_ptr<qt::QtDesktop> desktop_;
  win::Hwnd main_ = 0;

 private:
  // A modal window that nobody answers fails the test and is closed, so no test can hang.
  void StartWatchdog() {
    watchdog_.setInterval(250);
    QObject::connect(&watchdog_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal != left_open_) {
        left_open_ = modal;
        ticks_open_ = 0;
        return;
      }
      if (++ticks_open_ < 12) return;
      ticks_open_ = 0;
      auto* box = qobject_cast<QMessageBox*>(modal);
      ADD_FAILURE() << "a modal window was left open: \"" << modal->windowTitle().toStdString()
                    << "\" " << (box ? box->text().toStdString() : std::string());
      if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
    });
    watchdog_.start();
  }

  QTimer watchdog_;
  QPointer<QWidget> left_open_;
  int ticks_open_ = 0;
};

}  // namespace tw::testing
