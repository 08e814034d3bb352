// The charts window on the real program: chosen from the File menu, it shows the student clicked
// in the students list and the class's averages, each against the expected level, and follows the
// view while it is open. The manual's picture of it is made in manual_pictures_test.cpp.
#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "frontends/qt/main_menu.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/qt_window_fixture.h"
#include "resources/ids.h"

namespace tw::testing {
namespace {

// What a chart draws: its title, the bars' categories and heights, the line's height.
struct Drawn {
  std::string title;
  QStringList categories;
  QList<qreal> bars;
  QList<qreal> line;  // the y of each point
};

Drawn DrawnIn(QChartView* view) {
  Drawn drawn;
  QChart* chart = view->chart();
  drawn.title = chart->title().toStdString();
  for (QAbstractSeries* series : chart->series()) {
    if (auto* bars = qobject_cast<QBarSeries*>(series)) {
      EXPECT_EQ(bars->count(), 1);
      EXPECT_TRUE(bars->isLabelsVisible()) << "each bar carries its figure";
      for (int i = 0; i < bars->barSets().front()->count(); ++i)
        drawn.bars << bars->barSets().front()->at(i);
      for (QAbstractAxis* axis : bars->attachedAxes())
        if (auto* categories = qobject_cast<QBarCategoryAxis*>(axis))
          drawn.categories = categories->categories();
    } else if (auto* line = qobject_cast<QLineSeries*>(series)) {
      for (const QPointF& point : line->points()) drawn.line << point.y();
    }
  }
  return drawn;
}

class QtChartsWindow : public QtWindowTest {
 protected:
  // Bo's Ex 2 carries the stored faked mark.
  void StartOnTheClass() {
    WriteSettings("Quillfen=0\r\nData file=class\r\nVExpected=80\r\n");
    WriteHome("class.sco",
              "[Sets]\r\nEx 1=1\r\nEx 2=2\r\n[Names]\r\nAnn=\x87\x8c\r\nBo=\x82\x31\r\n");
    ASSERT_TRUE(Start());
  }
  void ChooseCharts() {
    dynamic_cast<qt::MainWindowView*>(MainView())->menu()->Action(kChartsCommand)->trigger();
    Settle();
  }
  // Clicks the student at row of the students list as a person does.
  void ClickStudent(int row) {
    auto* students = Widget<QListWidget>(kStudentsList);
    ClickListItem(students, students->item(row));
  }
  qt::ChartsWindow* Charts() const { return desktop_->charts(); }
};

TEST_F(QtChartsWindow, ShowsTheStudentClickedAndTheClassAgainstTheExpectedPercent) {
  StartOnTheClass();
  ChooseCharts();
  qt::ChartsWindow* charts = Charts();
  ASSERT_NE(charts, nullptr);
  EXPECT_TRUE(charts->isVisible());
  EXPECT_FALSE(charts->isModal());
  EXPECT_EQ(charts->windowTitle().toStdString(), "Vorendale charts  -  C:\\class.sco");

  // No student selected: the student's chart has nothing to draw and says why.
  const Drawn none = DrawnIn(charts->student_view());
  EXPECT_TRUE(none.bars.isEmpty());
  const auto* empty = charts->findChild<QLabel*>("studentChartEmpty");
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->isVisible());
  EXPECT_EQ(empty->text().toStdString(),
            "No student is selected: click a name in the students list.");
  const Drawn class_average = DrawnIn(charts->class_view());
  EXPECT_EQ(class_average.categories, (QStringList{"Ex 1", "Ex 2 (1 faked left out)"}));
  EXPECT_EQ(class_average.bars, (QList<qreal>{82.5, 90}));
  EXPECT_EQ(class_average.line, (QList<qreal>{80, 80}));

  // The click on Ann reaches the open window; on Bo the faked score has no bar and is marked.
  ClickStudent(0);
  Drawn ann = DrawnIn(charts->student_view());
  EXPECT_EQ(ann.title, "Scores of Ann");
  EXPECT_EQ(ann.categories, (QStringList{"Ex 1", "Ex 2"}));
  EXPECT_EQ(ann.bars, (QList<qreal>{85, 90}));
  EXPECT_EQ(ann.line, (QList<qreal>{80, 80}));
  EXPECT_FALSE(empty->isVisible());
  ClickStudent(1);
  const Drawn bo = DrawnIn(charts->student_view());
  EXPECT_EQ(bo.categories, (QStringList{"Ex 1", "Ex 2 (faked)"}));
  EXPECT_EQ(bo.bars, (QList<qreal>{80, 0}));

  // Chosen again it is the same window; closed, it is no longer open to the program.
  ChooseCharts();
  EXPECT_EQ(Charts(), charts);
  charts->close();
  Settle();
  EXPECT_FALSE(desktop_->ChartsOpen());
  ClickStudent(0);
  EXPECT_EQ(DrawnIn(charts->student_view()).title, "Scores of Bo")
      << "a closed window follows nothing";
  ChooseCharts();
  EXPECT_TRUE(charts->isVisible());
  EXPECT_EQ(DrawnIn(charts->student_view()).title, "Scores of Ann");
}

// The second tab, clicked where it is drawn, shows each exercise's figures and how the students'
// averages spread, and follows the view as the charts do.
TEST_F(QtChartsWindow, TheStatisticsTabShowsTheClassFiguresOfEachExercise) {
  StartOnTheClass();
  ChooseCharts();
  qt::ChartsWindow* charts = Charts();
  ASSERT_NE(charts, nullptr);
  QTabBar* bar = charts->tabs()->tabBar();
  const QPoint tab = bar->tabRect(1).center();
  EXPECT_EQ(charts->childAt(bar->mapTo(charts, tab)), bar) << "nothing covers the tab";
  QTest::mouseClick(bar, Qt::LeftButton, {}, tab);
  Settle();
  EXPECT_EQ(charts->tabs()->currentIndex(), 1);
  QTableWidget* table = charts->statistics_table();
  ASSERT_TRUE(table->isVisible());
  const auto cell = [&](int row, int column) { return table->item(row, column)->text().toStdString(); };
  ASSERT_EQ(table->rowCount(), 2);
  EXPECT_EQ(table->verticalHeaderItem(0)->text().toStdString(), "Ex 1");
  EXPECT_EQ(table->horizontalHeaderItem(0)->text().toStdString(), "Students who did it");
  EXPECT_EQ(table->horizontalHeaderItem(5)->text().toStdString(), "Below the expected 80%");
  // Ann has 85 and 90; Bo has 80 and a faked Ex 2, which counts for no one.
  EXPECT_EQ(cell(0, 0), "2");
  EXPECT_EQ(cell(0, 1), "82.5");
  EXPECT_EQ(cell(1, 0), "1");
  EXPECT_EQ(cell(1, 1), "90");
  EXPECT_EQ(cell(0, 5), "0");
  const Drawn spread = DrawnIn(charts->averages_view());
  EXPECT_EQ(spread.title, "Students by their average");
  EXPECT_EQ(spread.categories.size(), 10);
  EXPECT_EQ(spread.bars.at(8), 2) << "both averages are in the 80s";
  EXPECT_TRUE(spread.line.isEmpty());

  ClickStudent(0);
  Settle();
  EXPECT_EQ(cell(0, 1), "82.5") << "the figures are the class's, whoever is clicked";
}

}  // namespace
}  // namespace tw::testing
