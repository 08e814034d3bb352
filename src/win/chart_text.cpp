/*
 * Puts a bar chart into words: ChartFiguresText joins the bars, or the empty text, with the line
 * across them, and ChartNumber writes each value.
 */
#include "win/chart_text.h"

#include <charconv>

namespace tw::win {

std::string ChartNumber(double value) {
  char text[32];
  const bool whole = value == static_cast<double>(static_cast<long long>(value));
  // to_chars writes no terminating zero, so the string must end at end.ptr.
  const auto end = whole ? std::to_chars(text, text + sizeof text, static_cast<long long>(value))
                         : std::to_chars(text, text + sizeof text, value,
                                         std::chars_format::fixed, 2);
  return std::string(text, end.ptr);
}

std::string ChartFiguresText(const BarChart& chart) {
  std::string text;
  for (const ChartBar& bar : chart.bars) {
    if (!text.empty()) text += "; ";
    text += bar.label + ": " + (bar.drawn ? ChartNumber(bar.value) : std::string("no bar"));
  }
  if (chart.bars.empty()) text = chart.empty_text;
  // An empty text may already end in a full stop and then gets no second one.
  if (!text.empty() && text.back() != '.') text += '.';
  if (!chart.line_name.empty()) {
    if (!text.empty()) text += ' ';
    text += chart.line_name + ": " + ChartNumber(chart.line_value) + ".";
  }
  return text;
}

}  // namespace tw::win
