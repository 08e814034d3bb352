/*
 * Builds a window of two tabs, two bar charts on one and a table of figures above a third chart on
 * the other, and fills it from prepared content. The constructor makes the empty panels and the
 * table once; Show can then be called repeatedly, replacing each chart with a new one and
 * refilling the table. PlaceBeside works out size and position separately, from the screen and the
 * main window's frame. Show does not make the window visible itself.
 */
#include "frontends/qt/charts_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "frontends/qt/qt_text.h"
#include "win/chart_text.h"

namespace tw::qt {

namespace {

// Bars and line in colours that stay apart in print and for most colour-blind eyes.
const QColor kBarColour(0x3b, 0x6e, 0xa8);
const QColor kLineColour(0xd9, 0x5f, 0x02);

// The window's size where the screen has room, and the narrowest it opens at beside the main
// window before it rather stands at the side of the screen.
constexpr int kWidth = 760;
constexpr int kHeight = 720;
constexpr int kNarrowestBeside = 380;

// The caller takes ownership of the chart. Without bars it has just its title and value axis, and
// without a line name it has no line.
QChart* NewChart(const win::BarChart& content) {
  auto* chart = new QChart;
  chart->setTitle(FromAnsi(content.title));
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);

  auto* values = new QValueAxis;
  values->setRange(0, content.axis_max);
  values->setTitleText(FromAnsi(content.value_axis));
  values->setLabelFormat("%d");
  // One tick for each whole number, zero included: a maximum of 5 gets 6 ticks, so no label falls
  // on a fraction.
  if (content.whole_numbers && content.axis_max <= 10)
    values->setTickCount(static_cast<int>(content.axis_max) + 1);
  chart->addAxis(values, Qt::AlignLeft);
  if (content.bars.empty()) return chart;

  auto* categories = new QBarCategoryAxis;
  categories->setTitleText(FromAnsi(content.category_axis));
  auto* set = new QBarSet(FromAnsi(content.bar_name));
  set->setColor(kBarColour);
  // A bar that is not drawn still adds a zero, which keeps the values in step with the categories.
  for (const win::ChartBar& bar : content.bars) {
    categories->append(FromAnsi(bar.label));
    *set << (bar.drawn ? bar.value : 0.0);
  }
  auto* bars = new QBarSeries;
  bars->append(set);
  // Each bar carries its figure, to three digits (an average of 33.3333 reads 33.3).
  bars->setLabelsVisible(true);
  bars->setLabelsPosition(QAbstractBarSeries::LabelsInsideEnd);
  bars->setLabelsPrecision(3);
  set->setLabelColor(Qt::white);
  // A series can be attached to an axis only when both already belong to the chart, so the adding
  // comes first.
  chart->addSeries(bars);
  chart->addAxis(categories, Qt::AlignBottom);
  bars->attachAxis(categories);
  bars->attachAxis(values);

  if (content.line_name.empty()) return chart;
  // Across the whole width: the categories stand at 0, 1, ... on the bar axis.
  auto* line = new QLineSeries;
  line->setName(FromAnsi(content.line_name));
  line->setPen(QPen(kLineColour, 2, Qt::DashLine));
  // Half a category beyond the first and last bar centres: with 5 bars the line runs from -0.5 to
  // 4.5.
  line->append(-0.5, content.line_value);
  line->append(static_cast<double>(content.bars.size()) - 0.5, content.line_value);
  chart->addSeries(line);
  line->attachAxis(categories);
  line->attachAxis(values);
  return chart;
}

}  // namespace

ChartsWindow::ChartsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName("charts");
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("chartsTabs");
  (new QVBoxLayout(this))->addWidget(tabs_);

  auto* charts = new QWidget;
  student_ = AddPanel(charts, "studentChart");
  class_ = AddPanel(charts, "classChart");
  tabs_->addTab(charts, tr("&Charts"));

  auto* figures = new QWidget;
  auto* figures_layout = new QVBoxLayout(figures);
  statistics_ = new QTableWidget(figures);
  statistics_->setObjectName("statisticsTable");
  statistics_->setAccessibleName(tr("Statistics of each exercise"));
  statistics_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  statistics_->verticalHeader()->setDefaultSectionSize(statistics_->fontMetrics().height() + 8);
  figures_layout->addWidget(statistics_);
  averages_ = AddPanel(figures, "averagesChart");
  tabs_->addTab(figures, tr("&Statistics"));
  resize(kWidth, kHeight);
}

// Puts the window on the side of the main window that has more room, narrowing it if needed. When
// even the narrowest width does not fit there, it keeps its width and stands at that side of the
// screen, over part of the main window.
void ChartsWindow::PlaceBeside(const QWidget* main) {
  const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  // The frame a window manager adds, as the shown main window has it (none without one).
  QMargins frame;
  // Stands in for a main window that is not shown: the right() of an empty QRect is its left() -
  // 1, so the whole width counts as room on the right and the window lands in the area's top left
  // corner.
  QRect beside_of = QRect(area.topLeft(), QSize(0, 0));
  if (main != nullptr && main->isVisible()) {
    const QRect outer = main->frameGeometry(), inner = main->geometry();
    frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                     outer.right() - inner.right(), outer.bottom() - inner.bottom());
    beside_of = outer;
  }
  const int room_right = area.right() - beside_of.right();
  const int room_left = beside_of.left() - area.left();
  const bool right = room_right >= room_left;
  const int room = (right ? room_right : room_left) - frame.left() - frame.right();
  QSize client = QSize(kWidth, kHeight).boundedTo(area.size().shrunkBy(frame));
  // With room for 500 the width shrinks from 760 to 500; with room for 300 it stays 760 and the
  // window overlaps. The min lets a client already narrower than 380 count as fitting.
  const bool fits_beside = room >= std::min(client.width(), kNarrowestBeside);
  if (fits_beside) client.setWidth(std::min(client.width(), room));
  resize(client);
  // move() places the frame, while resize() sets the size inside it, so the position is reckoned
  // from the outer size.
  const QSize outer = client.grownBy(frame);
  int x = right ? area.right() + 1 - outer.width() : area.left();
  if (fits_beside) x = right ? beside_of.right() + 1 : beside_of.left() - outer.width();
  // The client was bounded by the area less the frame, so the upper limit is not below the lower
  // one, as std::clamp requires.
  const int y = std::clamp(beside_of.top(), area.top(), area.bottom() + 1 - outer.height());
  move(x, y);
}

// Adds a chart and its hidden message label to the page. The first panel of a page without a
// layout makes one; later panels go below what is there. The page owns both widgets, and the Panel
// just points to them.
ChartsWindow::Panel ChartsWindow::AddPanel(QWidget* page, const char* name) {
  auto* layout = qobject_cast<QVBoxLayout*>(page->layout());
  if (layout == nullptr) layout = new QVBoxLayout(page);
  Panel panel;
  panel.view = new QChartView(page);
  panel.view->setObjectName(name);
  panel.view->setRenderHint(QPainter::Antialiasing);
  panel.empty = new QLabel(page);
  panel.empty->setObjectName(QString::fromLatin1(name) + "Empty");
  panel.empty->setAlignment(Qt::AlignCenter);
  panel.empty->hide();
  layout->addWidget(panel.view, 1);
  layout->addWidget(panel.empty);
  return panel;
}

void ChartsWindow::Show(const win::ChartsContent& content) {
  setWindowTitle(FromAnsi(content.caption));
  ShowChart(content.student, student_);
  ShowChart(content.class_average, class_);
  ShowStatistics(content);
  ShowChart(content.averages, averages_);
}

void ChartsWindow::ShowStatistics(const win::ChartsContent& content) {
  // The exercises run down the table and the figures across, as a teacher reads a mark book.
  const auto& rows = content.statistics_rows;
  // The first heading cell stands over the row names and is no exercise; the test for empty keeps
  // the unsigned subtraction from wrapping round.
  const std::size_t exercises =
      content.statistics_heading.empty() ? 0 : content.statistics_heading.size() - 1;
  statistics_->clear();
  statistics_->setRowCount(static_cast<int>(exercises));
  statistics_->setColumnCount(static_cast<int>(rows.size()));
  QStringList labels;
  // Every row needs at least its name, since front() of an empty vector is undefined.
  for (const std::vector<std::string>& row : rows) labels << FromAnsi(row.front());
  statistics_->setHorizontalHeaderLabels(labels);
  QStringList names;
  for (std::size_t e = 0; e < exercises; ++e) names << FromAnsi(content.statistics_heading[e + 1]);
  statistics_->setVerticalHeaderLabels(names);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Turns the content on its side: rows[2][4] goes to table row 3, column 2. A row that is too
    // short leaves its last cells empty.
    for (std::size_t e = 0; e < exercises && e + 1 < rows[r].size(); ++e) {
      auto* item = new QTableWidgetItem(FromAnsi(rows[r][e + 1]));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      statistics_->setItem(static_cast<int>(e), static_cast<int>(r), item);
    }
  }
  statistics_->resizeColumnsToContents();
  // As tall as its lines, up to half the tab; the chart below takes the rest.
  int height = statistics_->horizontalHeader()->height() + 2 * statistics_->frameWidth();
  for (int row = 0; row < statistics_->rowCount(); ++row) height += statistics_->rowHeight(row);
  // For a height of 250 both limits are normally 250, which fixes the table; at 500 it may shrink
  // to 320 and scroll. A very short table may grow to three header heights.
  statistics_->setMaximumHeight(std::max(height, statistics_->horizontalHeader()->height() * 3));
  statistics_->setMinimumHeight(std::min(height, 320));
}

// The old chart has to be fetched before setChart, because afterwards chart() returns the new one.
// The view owns the new chart until the next call replaces it.
void ChartsWindow::ShowChart(const win::BarChart& chart, Panel& panel) {
  // The view gives up the chart it showed without deleting it.
  QChart* old = panel.view->chart();
  panel.view->setChart(NewChart(chart));
  delete old;
  panel.empty->setText(FromAnsi(chart.empty_text));
  panel.empty->setVisible(!chart.empty_text.empty());
  // A screen reader reads the chart by its title and its figures.
  panel.view->setAccessibleName(FromAnsi(chart.title));
  panel.view->setAccessibleDescription(FromAnsi(win::ChartFiguresText(chart)));
}

}  // namespace tw::qt
