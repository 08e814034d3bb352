// The charts window: two bar charts (the selected student's scores, the class's averages), each
// with the expected level as a line across it. Not modal; the desktop keeps one and shows it again.
#pragma once

#include <QWidget>

#include "platform/chart_content.h"

class QChartView;
class QLabel;

namespace tw::qt {

class ChartsWindow : public QWidget {
 public:
  explicit ChartsWindow(QWidget* owner);

  // Draws content in place of what the window showed.
  void Show(const win::ChartsContent& content);

  QChartView* student_view() const { return student_.view; }
  QChartView* class_view() const { return class_.view; }

 private:
  struct Panel {
    QChartView* view = nullptr;
    QLabel* empty = nullptr;  // the chart's empty text, shown when it has no bars
  };
  Panel AddPanel(const char* name);
  static void ShowChart(const win::BarChart& chart, Panel& panel);

  Panel student_;
  Panel class_;
};

}  // namespace tw::qt
