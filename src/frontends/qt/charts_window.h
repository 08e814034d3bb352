// The charts window: on its first tab two bar charts (the selected student's scores, the class's
// averages), each with the expected level as a line across it; on its second the class's figures
// for each exercise as a table, and how the students' averages spread. Not modal; the desktop
// keeps one and shows it again.
#pragma once

#include <QWidget>

#include "win/chart_content.h"

class QChartView;
class QLabel;
class QTableWidget;
class QTabWidget;

namespace tw::qt {

class ChartsWindow : public QWidget {
 public:
  explicit ChartsWindow(QWidget* owner);

  // Draws content in place of what the window showed.
  void Show(const win::ChartsContent& content);
  // The window's first place and size: within the screen's available area, beside the main window
  // where there is room (right of it, else left of it; narrower than it would be, down to a
  // width where the charts still read), else at the side of the screen with more room.
  void PlaceBeside(const QWidget* main);

  QChartView* student_view() const { return student_.view; }
  QChartView* class_view() const { return class_.view; }
  QChartView* averages_view() const { return averages_.view; }
  QTableWidget* statistics_table() const { return statistics_; }
  QTabWidget* tabs() const { return tabs_; }

 private:
  struct Panel {
    QChartView* view = nullptr;
    QLabel* empty = nullptr;  // the chart's empty text, shown when it has no bars
  };
  Panel AddPanel(QWidget* page, const char* name);
  static void ShowChart(const win::BarChart& chart, Panel& panel);
  void ShowStatistics(const win::ChartsContent& content);

  QTabWidget* tabs_ = nullptr;
  Panel student_;
  Panel class_;
  QTableWidget* statistics_ = nullptr;
  Panel averages_;
};

}  // namespace tw::qt
