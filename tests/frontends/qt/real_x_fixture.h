// The main window under the virtual X server that tests/frontends/qt/real_x_clicks.sh
// starts (it sets TALLWICK_REAL_X): input goes in as real X events, through the
// window system and Qt's own hit test, as a person's does. Elsewhere the tests
// skip.
#pragma once

#include <QGuiApplication>
#include <QPoint>
#include <QPointF>

#include "frontends/qt/main_window_view.h"
#include "frontends/qt/position_clicks.h"
#include "frontends/qt/qt_window_fixture.h"
#include "frontends/qt/template_page.h"
#include "resources/templates.h"

namespace tw::testing {

class RealXWindowTest : public QtWindowTest {
 protected:
  void SetUp() override {
    if (qEnvironmentVariableIsEmpty("TALLWICK_REAL_X"))
      GTEST_SKIP() << "run by real_x_clicks.sh under a virtual X server";
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
    QtWindowTest::SetUp();
  }

  // The point of the screen, in the X server's pixels, where the control's
  // middle lies.
  QPoint ScreenPoint(int id) const {
    auto *view = dynamic_cast<qt::MainWindowView *>(MainView());
    const res::ControlTemplate *t = nullptr;
    for (const res::ControlTemplate &entry : res::kMainDialog.controls)
      if (entry.id == id) t = &entry;
    const QPoint on_window = ControlCentreOnWindow(*view->page(), view->page()->units(), *t);
    const QPointF global = MainView()->mapToGlobal(QPointF(on_window));
    return (global * MainView()->devicePixelRatioF()).toPoint();
  }
};

}  // namespace tw::testing
