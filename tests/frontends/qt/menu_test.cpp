// The menu bar: the help line of the highlighted entry in the caption and the caption's return
// when the menu closes, the check marks the program sets, and the four-column pop-up.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "core/program_state.h"
#include "frontends/qt/column_menu.h"
#include "frontends/qt/main_menu.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/qt_window_fixture.h"
#include "resources/templates.h"

namespace tw::testing {
namespace {

// Starts the program for each test, opens a pop-up of its menu and reads the result from the
// caption, the check marks, the program state or the settings file. Highlighting is done by
// setting the active action or by calling the column grid, and choosing by triggering an action or
// sending keys and clicks to the grid. Each test calls Start before it touches the menu, and
// writes its settings before that.
class QtMenu : public QtWindowTest {
 protected:
  qt::MainMenu& Menu() { return *dynamic_cast<qt::MainWindowView*>(MainView())->menu(); }
  QMenu* Open(int bar_position) {
    QMenu* popup = Menu().Popup(bar_position);
    // QMenu::popup returns at once, where exec would wait for a choice, so the test can go on
    // working with the open menu.
    popup->popup(MainView()->mapToGlobal(QPoint(10, 10)));
    Settle();
    return popup;
  }
  // Closes the active pop-up again and again until none is left, since a nested pop-up can lie
  // over the one that opened it.
  void CloseAll() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    Settle();
  }
};

TEST_F(QtMenu, TheCaptionShowsTheHighlightedEntrysHelpAndComesBackWhenTheMenuCloses) {
  WriteSettings("Quillfen=0\r\n");
  ASSERT_TRUE(Start());
  SetStatus(Status::kUpdating);
  const std::string before = "Hit ESC to cancel. Updating the disk ...";
  // An assertion, because the checks after closing compare with this text: the menu must bring
  // back the status caption that stood before it opened.
  ASSERT_EQ(MainView()->windowTitle().toStdString(), before);
  QMenu* file = Open(0);
  EXPECT_EQ(MainView()->windowTitle().toStdString(), "File menu: record scores, print, or quit program");
  file->setActiveAction(Menu().Action(kRecordCommand));
  Settle();
  EXPECT_EQ(MainView()->windowTitle().toStdString(), "Record scores from student disk [like button]");
  file->setActiveAction(Menu().Action(kExitCommand));
  EXPECT_EQ(Caption(), "Exit from the score processor program");
  CloseAll();
  EXPECT_EQ(Caption(), before);
  EXPECT_EQ(MainView()->windowTitle().toStdString(), before);
}

TEST_F(QtMenu, NestedPopupsAndTheColumnEntriesHaveTheirHelpToo) {
  WriteSettings("Quillfen=0\r\n");
  ASSERT_TRUE(Start());
  QMenu* options = Open(1);
  EXPECT_EQ(Caption(), "Options menu: switch modes or set expected level");
  // The percent and level entries are reached by their positions in the Options menu, 3 and 4, so
  // an item added above them shifts what is tested here.
  QMenu* percent = options->actions()[3]->menu();
  ASSERT_NE(percent, nullptr);
  options->setActiveAction(percent->menuAction());
  Settle();
  EXPECT_EQ(Caption(), "Set expected percentage for Vorendale exercises");
  options->setActiveAction(options->actions()[4]);
  Settle();
  EXPECT_EQ(Caption(), "Set expected level for Quillfen exercises");
  options->setActiveAction(Menu().Action(kQuillfenModeCommand));
  EXPECT_EQ(Caption(), "Set to process scores from Quillfen");
  // The percent entries live in a grid, not as the menu's active action, so the highlight is set
  // on the grid itself. It gives the same help line as the entry that opens the pop-up.
  Menu().ColumnGrid(kExpectedPercent100Command)->Highlight(kExpectedPercent100Command);
  EXPECT_EQ(Caption(), "Set expected percentage for Vorendale exercises");
  CloseAll();
  EXPECT_EQ(Caption(), StatusCaption().view());
}

TEST_F(QtMenu, CheckMarksAreTheProgramsAndAChosenItemDoesNotFlipItsOwn) {
  // These three settings decide the marks below: Vorendale mode, level 6 and 85 percent. One
  // neighbour of each is checked to be unmarked.
  WriteSettings("Quillfen=0\r\nExpected=6\r\nVExpected=85\r\n");
  ASSERT_TRUE(Start());
  Open(1);
  EXPECT_TRUE(Menu().Action(kVorendaleModeCommand)->isChecked());
  EXPECT_FALSE(Menu().Action(kQuillfenModeCommand)->isChecked());
  // No empty box beside unmarked items.
  EXPECT_FALSE(Menu().Action(kQuillfenModeCommand)->isCheckable());
  EXPECT_TRUE(Menu().Action(ExpectedLevelItem(6))->isChecked());
  EXPECT_FALSE(Menu().Action(ExpectedLevelItem(7))->isChecked());
  // The grid found through the entry for 85 also answers for 100, as one grid holds the four
  // columns.
  qt::ColumnMenuGrid* grid = Menu().ColumnGrid(ExpectedPercentItem(85));
  EXPECT_TRUE(grid->IsChecked(ExpectedPercentItem(85)));
  EXPECT_FALSE(grid->IsChecked(kExpectedPercent100Command));
  // Choosing the mode that is on already: the item toggles nothing itself.
  Menu().Action(kVorendaleModeCommand)->trigger();
  Settle();
  EXPECT_TRUE(Menu().Action(kVorendaleModeCommand)->isChecked());
  EXPECT_EQ(State().mode, Mode::kVorendale);
  CloseAll();
}

TEST_F(QtMenu, TheFourColumnPopupOffersEveryPercentAndChoosesOne) {
  WriteSettings("Quillfen=0\r\n");
  ASSERT_TRUE(Start());
  qt::ColumnMenuGrid* grid = Menu().ColumnGrid(ExpectedPercentItem(70));
  // The columns begin at 70, 80, 90 and 100, side by side.
  const QRect r70 = grid->EntryRect(ExpectedPercentItem(70)),
              r79 = grid->EntryRect(ExpectedPercentItem(79)),
              r80 = grid->EntryRect(ExpectedPercentItem(80)),
              r90 = grid->EntryRect(ExpectedPercentItem(90)),
              r100 = grid->EntryRect(ExpectedPercentItem(100));
  EXPECT_EQ(r70.top(), r80.top());
  EXPECT_EQ(r80.top(), r90.top());
  EXPECT_EQ(r90.top(), r100.top());
  // QRect::right is the last pixel inside the entry, so a strict comparison means that
  // neighbouring columns share no pixel.
  EXPECT_LT(r70.right(), r80.left());
  EXPECT_LT(r90.right(), r100.left());
  EXPECT_GT(r79.top(), r70.top());
  EXPECT_EQ(r79.left(), r70.left());
  Open(1);
  // The keyboard moves across the columns and Enter chooses.
  grid->setFocus();
  // From 70, Right goes to 80 in the next column and Down to 81, which Enter then chooses.
  grid->Highlight(ExpectedPercentItem(70));
  QTest::keyClick(grid, Qt::Key_Right);
  QTest::keyClick(grid, Qt::Key_Down);
  QTest::keyClick(grid, Qt::Key_Return);
  Settle();
  EXPECT_EQ(State().expected_percent, 81);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // the menu closed
  // The choice is in the settings file while the program still runs.
  EXPECT_NE(ReadHome("TALLWICK.INI").find("VExpected=81"), std::string::npos);
  // A click chooses as well.
  Open(1);
  QTest::mouseClick(grid, Qt::LeftButton, {}, grid->EntryRect(kExpectedPercent100Command).center());
  Settle();
  EXPECT_EQ(State().expected_percent, 100);
  // Opened once more to see that the mark has moved from 81 to 100.
  Open(1);
  EXPECT_TRUE(grid->IsChecked(kExpectedPercent100Command));
  EXPECT_FALSE(grid->IsChecked(ExpectedPercentItem(81)));
  CloseAll();
}

}  // namespace
}  // namespace tw::testing
