// What the charts window shows, as plain values: the program fills it, a front end draws it.
// Texts are the program's own bytes (Windows-1252), as every other text it hands a front end.
#pragma once

#include <string>
#include <vector>

namespace tw::win {

// One bar of a bar chart, one category of its axis.
struct ChartBar {
  std::string label;   // the category: an exercise, with a mark when a value was left out
  double value = 0;    // the bar's height
  bool drawn = true;   // false: the category shows without a bar (its value was left out)
};

// A bar chart with one horizontal line across it.
struct BarChart {
  std::string title;
  std::string bar_name;   // the bars' legend entry
  std::string value_axis;
  std::string category_axis;  // the bars' axis title; may be empty
  bool whole_numbers = false;  // the value axis counts: a tick at each whole number up to 10
  double axis_max = 0;    // the value axis runs from 0 to this
  std::string line_name;  // the line's legend entry; empty: the chart has no line
  double line_value = 0;
  // Shown in place of the bars when there are none ("No student is selected ...").
  std::string empty_text;
  std::vector<ChartBar> bars;
};

struct ChartsContent {
  std::string caption;  // the window's
  BarChart student;     // the selected student's scores
  BarChart class_average;
  // The class's figures for each exercise: the heading ("", then the exercises) and rows of a
  // label and one figure an exercise.
  std::vector<std::string> statistics_heading;
  std::vector<std::vector<std::string>> statistics_rows;
  BarChart averages;  // how many students' averages fall in each band; no line
};

}  // namespace tw::win
