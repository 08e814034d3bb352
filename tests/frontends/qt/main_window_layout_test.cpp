// The main window as template "M" lays it out: every control at its dialog-unit place, in 10-point
// Arial (or its metric twin), with the caption, the menu and the icon.
#include <QAction>
#include <QComboBox>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>

#include <map>

#include "frontends/qt/dialog_units.h"
#include "frontends/qt/main_menu.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/qt_window_fixture.h"
#include "frontends/qt/template_page.h"
#include "resources/ids.h"
#include "resources/templates.h"

namespace tw::testing {
namespace {

using QtMainWindowLayout = QtWindowTest;

TEST_F(QtMainWindowLayout, EveryControlStandsAtItsDialogUnitPlace) {
  ASSERT_TRUE(Start());
  auto* view = dynamic_cast<qt::MainWindowView*>(MainView());
  ASSERT_NE(view, nullptr);
  const qt::TemplatePage* page = view->page();
  const qt::DialogBaseUnits units = page->units();
  EXPECT_EQ(page->size(), QSize(qt::DluToPixelsX(242, units), qt::DluToPixelsY(234, units)));
  int checked = 0;
  for (const res::ControlTemplate& t : res::kMainDialog.controls) {
    if (t.id < 0) continue;
    const QWidget* w = Widget<QWidget>(t.id);
    ASSERT_NE(w, nullptr) << "control " << t.id;
    const QRect want = qt::DluRectToPixels(t.x, t.y, t.width, t.height, units);
    if (t.kind == res::ControlKind::kComboBox) {
      // The template's height includes the open list; the closed box is one line high.
      EXPECT_EQ(w->geometry().topLeft(), want.topLeft()) << "control " << t.id;
      EXPECT_EQ(w->width(), want.width()) << "control " << t.id;
      EXPECT_LT(w->height(), want.height()) << "control " << t.id;
    } else {
      EXPECT_EQ(w->geometry(), want) << "control " << t.id;
    }
    ++checked;
  }
  EXPECT_EQ(checked, 18);  // the labels and frames without an id aside
}

// The window opens at the template's size and may be made larger (never smaller): the lists take
// the room, the students list three fifths of the height, the exercises list the rest, and
// the other controls keep their sizes, the right column its place from the right edge and the
// rows under the exercises theirs from the bottom.
TEST_F(QtMainWindowLayout, ALargerWindowGivesItsRoomToTheLists) {
  ASSERT_TRUE(Start());
  auto* view = dynamic_cast<qt::MainWindowView*>(MainView());
  const qt::TemplatePage* page = view->page();
  const QSize opened = page->size();
  EXPECT_EQ(opened, page->sizeHint());
  EXPECT_TRUE(MainView()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  std::map<int, QRect> before;
  for (const res::ControlTemplate& t : res::kMainDialog.controls)
    if (t.id >= 0) before[t.id] = Widget<QWidget>(t.id)->geometry();

  MainView()->resize(MainView()->size() + QSize(200, 300));
  Settle();
  ASSERT_EQ(page->size(), opened + QSize(200, 300));
  struct Case {
    int id;
    QPoint moved;
    QSize grown;
  } cases[] = {
      {kStudentsList, {0, 0}, {200, 180}},      {kStudentsCaption, {0, 0}, {200, 0}},
      {kExercisesCaption, {0, 180}, {200, 0}},  {kExercisesList, {0, 180}, {200, 120}},
      {kStudentDiskBox, {200, 0}, {0, 0}},      {kDataFileBox, {200, 0}, {0, 0}},
      {kRecordCommand, {200, 0}, {0, 0}},       {kBrowseCommand, {200, 0}, {0, 0}},
      {kAutorecordCheck, {200, 0}, {0, 0}},     {kStudentDiskRadio, {200, 0}, {0, 0}},
      {kDataFileRadio, {200, 0}, {0, 0}},       {kStudentDiskViewingLabel, {200, 0}, {0, 0}},
      {kDataFileViewingLabel, {200, 0}, {0, 0}}, {kAllExercisesRadio, {0, 300}, {0, 0}},
      {kSelectedExercisesRadio, {0, 300}, {0, 0}}, {kEveryStudentRadio, {0, 300}, {0, 0}},
      {kOneStudentRadio, {0, 300}, {0, 0}},     {kPrintCommand, {200, 300}, {0, 0}},
  };
  ASSERT_EQ(std::size(cases), before.size()) << "a control without a row";
  for (const Case& c : cases) {
    const QRect was = before.at(c.id);
    EXPECT_EQ(Widget<QWidget>(c.id)->geometry(),
              QRect(was.topLeft() + c.moved, was.size() + c.grown))
        << "control " << c.id;
  }
  // Smaller than the template it does not go.
  MainView()->resize(100, 100);
  Settle();
  EXPECT_EQ(page->size(), opened);
}

TEST_F(QtMainWindowLayout, TenPointArialGivesWindowsDialogUnits) {
  ASSERT_TRUE(Start());
  const qt::TemplatePage* page = dynamic_cast<qt::MainWindowView*>(MainView())->page();
  const QFontInfo font(page->font());
  if (font.family() != "Liberation Sans" && font.family() != "Arial")
    GTEST_SKIP() << "neither Arial nor Liberation Sans is installed (got " << font.family().toStdString() << ")";
  EXPECT_EQ(font.pixelSize(), 13);  // 10 points at 96 dpi, as Windows sizes it
  // Arial's letters at 13 pixels average 8 pixels across and stand 15 high, so the Record button
  // (127,38 40x14 units) is 80 by 26 pixels at 254,71 and the window 484 by 439.
  EXPECT_EQ(page->units().x, 8);
  EXPECT_EQ(page->units().y, 15);
  EXPECT_EQ(Widget<QWidget>(kRecordCommand)->geometry(), QRect(254, 71, 80, 26));
  EXPECT_EQ(page->size(), QSize(484, 439));
}

TEST_F(QtMainWindowLayout, CaptionMenuAndIconComeFromTheResources) {
  ASSERT_TRUE(Start());
  auto* view = dynamic_cast<qt::MainWindowView*>(MainView());
  EXPECT_TRUE(view->isVisible());
  EXPECT_EQ(view->windowTitle().toStdString(), Caption());
  EXPECT_FALSE(view->windowIcon().isNull());
  const QList<QAction*> bar = view->menuBar()->actions();
  ASSERT_EQ(bar.size(), 5);
  EXPECT_EQ(bar[0]->text(), "&File");
  EXPECT_EQ(bar[4]->text(), "&Help");
  // Accelerator names follow a tab, where QMenu shows them right-aligned.
  EXPECT_EQ(view->menu()->Action(kRecordCommand)->text(), "&Record scores\tAlt-R");
  EXPECT_EQ(view->menu()->Action(kVorendaleModeCommand)->text(),
            "&Vorendale Score Processor\tAlt-L");
  // Items and separators stand where the menu table has them.
  const QList<QAction*> file = view->menu()->Popup(0)->actions();
  const auto& table = res::MainMenu()[0].children;
  ASSERT_EQ(file.size(), static_cast<qsizetype>(table.size()));
  for (std::size_t i = 0; i < table.size(); ++i) {
    const QAction* action = file[static_cast<qsizetype>(i)];
    EXPECT_EQ(action->isSeparator(), table[i].kind == res::MenuItem::Kind::kSeparator) << i;
    if (!action->isSeparator()) {
      EXPECT_EQ(action->text().toStdString(), table[i].text) << i;
    }
  }
  EXPECT_TRUE(file[2]->isSeparator() && file[4]->isSeparator() && file[6]->isSeparator());
  // Every expected-percent entry is reachable, in the pop-up of four columns.
  for (int command = kExpectedPercentFirstCommand; command <= kExpectedPercentLastCommand;
       ++command)
    EXPECT_NE(view->menu()->ColumnGrid(command), nullptr) << command;
  EXPECT_NE(view->menu()->ColumnGrid(kExpectedPercent100Command), nullptr);
  EXPECT_NE(view->menu()->Action(ExpectedLevelItem(9)), nullptr);
}

TEST_F(QtMainWindowLayout, ControlsShowTheirModels) {
  WriteSettings("Quillfen=0\r\nStudent disk=C:\\STUDENTS\\ANN\r\n");
  ASSERT_TRUE(Start());
  EXPECT_EQ(Widget<QComboBox>(kStudentDiskBox)->currentText(), "C:\\STUDENTS\\ANN");
  EXPECT_EQ(Widget<QAbstractButton>(kRecordCommand)->text(), "&Record");
  // The view source starts as the data file, and the radio button "all exercises" is marked.
  EXPECT_TRUE(Widget<QAbstractButton>(kDataFileRadio)->isChecked());
  EXPECT_FALSE(Widget<QAbstractButton>(kStudentDiskRadio)->isChecked());
  EXPECT_TRUE(Widget<QAbstractButton>(kAllExercisesRadio)->isChecked());
  // A change of a model reaches its widget at once.
  Model(kStudentsCaption).SetText("7 students");
  Model(kAutorecordCheck).SetCheck(true);
  EXPECT_EQ(Widget<QWidget>(kStudentsCaption)->property("text").toString(), "7 students");
  EXPECT_TRUE(Widget<QAbstractButton>(kAutorecordCheck)->isChecked());
}

}  // namespace
}  // namespace tw::testing
