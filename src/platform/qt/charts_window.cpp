/*
 * Builds Qt charts from prepared chart contents and shows two of them, one above the other. The
 * constructor makes two like panels, each a chart view with a label under it. Each call of Show
 * then builds both charts anew and swaps them into the views, so nothing of the earlier content
 * has to be updated or cleared.
 */
#include "platform/qt/charts_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>
#include <QVBoxLayout>

#include "platform/qt/qt_text.h"

namespace tw::qt {

namespace {

// Bars and line in colours that stay apart in print and for most colour-blind eyes.
const QColor kBarColour(0x3b, 0x6e, 0xa8);
const QColor kLineColour(0xd9, 0x5f, 0x02);

// The chart has no owner until a view takes it with setChart; the axes and series added to it
// belong to the chart.
QChart* NewChart(const win::BarChart& content) {
  auto* chart = new QChart;
  chart->setTitle(FromAnsi(content.title));
  chart->setAnimationOptions(QChart::NoAnimation);
  chart->legend()->setAlignment(Qt::AlignBottom);

  auto* values = new QValueAxis;
  values->setRange(0, content.axis_max);
  values->setTitleText(FromAnsi(content.value_axis));
  values->setLabelFormat("%d");
  chart->addAxis(values, Qt::AlignLeft);
  // Without bars the chart keeps its title and value axis, but gets no series and no line.
  if (content.bars.empty()) return chart;

  auto* categories = new QBarCategoryAxis;
  auto* set = new QBarSet(FromAnsi(content.bar_name));
  set->setColor(kBarColour);
  for (const win::ChartBar& bar : content.bars) {
    // A bar that is not drawn still adds a label and a zero, as the values are matched to the
    // categories by position.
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
  chart->addSeries(bars);
  chart->addAxis(categories, Qt::AlignBottom);
  // A series can be attached to an axis only after both have been added to the chart.
  bars->attachAxis(categories);
  bars->attachAxis(values);

  // Across the whole width: the categories stand at 0, 1, ... on the bar axis.
  auto* line = new QLineSeries;
  line->setName(FromAnsi(content.line_name));
  line->setPen(QPen(kLineColour, 2, Qt::DashLine));
  // Half a category beyond the first and last bar centres: three bars give a line from -0.5 to
  // 2.5.
  line->append(-0.5, content.line_value);
  line->append(static_cast<double>(content.bars.size()) - 0.5, content.line_value);
  chart->addSeries(line);
  line->attachAxis(categories);
  line->attachAxis(values);
  return chart;
}

}  // namespace

// The window flag makes this a window of its own although it has a parent; the owner still deletes
// it.
ChartsWindow::ChartsWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setObjectName("charts");
  auto* layout = new QVBoxLayout(this);
  student_ = AddPanel("studentChart");
  class_ = AddPanel("classChart");
  for (const Panel* panel : {&student_, &class_}) {
    // Only the view has a stretch factor, so it takes the spare height and the label just what its
    // text needs.
    layout->addWidget(panel->view, 1);
    layout->addWidget(panel->empty);
  }
  resize(760, 720);
}

ChartsWindow::Panel ChartsWindow::AddPanel(const char* name) {
  Panel panel;
  panel.view = new QChartView(this);
  panel.view->setObjectName(name);
  panel.view->setRenderHint(QPainter::Antialiasing);
  panel.empty = new QLabel(this);
  panel.empty->setAlignment(Qt::AlignCenter);
  panel.empty->hide();
  return panel;
}

// Replaces the caption and both charts, but does not make a hidden window visible.
void ChartsWindow::Show(const win::ChartsContent& content) {
  setWindowTitle(FromAnsi(content.caption));
  ShowChart(content.student, student_);
  ShowChart(content.class_average, class_);
}

void ChartsWindow::ShowChart(const win::BarChart& chart, Panel& panel) {
  // The view gives up the chart it showed without deleting it.
  QChart* old = panel.view->chart();
  panel.view->setChart(NewChart(chart));
  // On the first call this is the empty chart that QChartView made for itself.
  delete old;
  panel.empty->setText(FromAnsi(chart.empty_text));
  // The label's visibility follows the text alone, not the number of bars.
  panel.empty->setVisible(!chart.empty_text.empty());
}

}  // namespace tw::qt
