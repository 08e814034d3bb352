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

#include "platform/qt/main_menu.h"
#include "platform/qt/main_window_view.h"
#include "qt/qt_window_fixture.h"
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
  const auto* empty = charts->findChildren<QLabel*>().front();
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

}  // namespace
}  // namespace tw::testing
