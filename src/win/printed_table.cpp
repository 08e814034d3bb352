/*
 * Splits a table into pages in three steps: it picks the drawing scale, groups the columns into
 * bands that fit beside the kept ones, then pairs each block of rows with each band. Widths are
 * compared at scale 1 throughout, so shrinking the table counts as a wider page, not as narrower
 * columns.
 */
#include "win/printed_table.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace tw::win {

namespace {

// The bands of the columns after the kept ones, each as wide as fits beside them.
std::vector<std::pair<std::size_t, std::size_t>> ColumnBands(const std::vector<double>& widths,
                                                             std::size_t kept, double room) {
  std::vector<std::pair<std::size_t, std::size_t>> bands;
  std::size_t first = kept;
  while (first < widths.size()) {
    // The first column of a band is taken without testing it against room, so each pass moves on
    // and the loop ends even when room is negative.
    double used = widths[first];
    std::size_t end = first + 1;
    while (end < widths.size() && used + widths[end] <= room) used += widths[end++];
    bands.emplace_back(first, end);
    first = end;
  }
  if (bands.empty()) bands.emplace_back(kept, kept);  // the kept columns alone
  return bands;
}

}  // namespace

TablePlan PlanTablePages(const std::vector<double>& widths, std::size_t kept_columns,
                         double page_width, std::size_t row_count, std::size_t rows_per_page) {
  TablePlan plan;
  kept_columns = std::min(kept_columns, widths.size());
  const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
  if (total > page_width && page_width > 0)
    plan.scale = std::max(kSmallestTableScale, page_width / total);
  const double kept_width = std::accumulate(
      widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(kept_columns), 0.0);
  // Columns 1000 wide in all on a page of 700 stop at scale 0.8, so the bands share 700 / 0.8 =
  // 875, less the kept columns.
  const auto bands = ColumnBands(widths, kept_columns, page_width / plan.scale - kept_width);

  // A smaller scale fits more rows on a page too.
  const std::size_t per_page = std::max<std::size_t>(
      1, static_cast<std::size_t>(static_cast<double>(rows_per_page) / plan.scale));
  std::size_t first_row = 0;
  do {
    const std::size_t end_row = std::min(row_count, first_row + per_page);
    for (const auto& [first, end] : bands) plan.pages.push_back({first_row, end_row, first, end});
    first_row = end_row;
  } while (first_row < row_count);
  return plan;
}

}  // namespace tw::win
