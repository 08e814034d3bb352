// A chart in words, for whoever cannot see it: a transcript, a screen reader.
#pragma once

#include <string>

#include "win/chart_content.h"

namespace tw::win {

// A whole number as it is, anything else with two decimals, in any locale: "84", "82.50".
std::string ChartNumber(double value);

// The figures of a chart as one text: each bar's category and value ("Ex 2: 84", "Ex 1
// (faked): no bar"), or the chart's empty text when it has no bars, then the line across it:
// "Ex 1 (faked): no bar; Ex 2: 78. Expected 85%: 85."
std::string ChartFiguresText(const BarChart& chart);

}  // namespace tw::win
