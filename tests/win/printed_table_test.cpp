/*
 * Checks how a wide table is laid out on printed pages: drawn at full size, drawn smaller, or
 * split into bands of columns. PlanTablePages works from column widths, page width and row counts
 * and returns a scale and a list of pages. The first column is kept on each page, so the column
 * ranges start at 1.
 */
#include "win/printed_table.h"

#include <gtest/gtest.h>

#include <string>

namespace tw::win {
namespace {

// Pages as "rows first-end columns first-end" (the kept columns are on every page besides).
std::string Describe(const TablePlan& plan) {
  // Ranges are half open, so "0-12 1-4" holds rows 0 to 11 and columns 1 to 3.
  std::string out;
  for (const TablePage& p : plan.pages) {
    if (!out.empty()) out += "; ";
    out += std::to_string(p.first_row) + "-" + std::to_string(p.end_row) + " " +
           std::to_string(p.first_column) + "-" + std::to_string(p.end_column);
  }
  return out;
}

TEST(PlanTablePages, FitsShrinksOrSplitsColumnsAndBreaksRows) {
  const struct {
    const char* what;
    std::vector<double> widths;
    double page_width;
    std::size_t rows, rows_per_page;
    double scale;
    const char* pages;
  } cases[] = {
      {"fits one page", {30, 10, 10, 20}, 100, 3, 10, 1.0, "0-3 1-4"},
      {"exactly the page", {40, 30, 30}, 100, 3, 10, 1.0, "0-3 1-3"},
      {"a little wide: drawn smaller", {40, 40, 40}, 100, 3, 10, 100.0 / 120, "0-3 1-3"},
      {"smaller fits more rows", {40, 40, 40}, 100, 13, 10, 100.0 / 120, "0-12 1-3; 12-13 1-3"},
      {"too wide: bands beside the name", {30, 30, 30, 30, 30, 30}, 100, 2, 10, 0.8,
       "0-2 1-4; 0-2 4-6"},
      {"rows across pages, each block's bands first", {30, 30, 30, 30, 30, 30}, 100, 25, 10, 0.8,
       "0-12 1-4; 0-12 4-6; 12-24 1-4; 12-24 4-6; 24-25 1-4; 24-25 4-6"},
      {"a column wider than a page has a band of its own", {20, 200, 10, 10}, 100, 1, 10, 0.8,
       "0-1 1-2; 0-1 2-4"},
      {"no rows: the heading's page", {30, 10}, 100, 0, 10, 1.0, "0-0 1-2"},
      {"the kept column alone", {30}, 100, 4, 2, 1.0, "0-2 1-1; 2-4 1-1"},
      {"a page of one row at least", {30, 10}, 100, 2, 0, 1.0, "0-1 1-2; 1-2 1-2"},
  };
  for (const auto& c : cases) {
    // Three columns of 40 make 120, so the scale is 100/120 and 10 rows become 12. Six columns of
    // 30 would need 0.56, below the 0.8 used here, so they are split: 100/0.8 = 125, less 30 for
    // the kept column, leaves 95 and room for three more. Zero rows per page count as one.
    const TablePlan plan = PlanTablePages(c.widths, 1, c.page_width, c.rows, c.rows_per_page);
    EXPECT_DOUBLE_EQ(plan.scale, c.scale) << c.what;
    EXPECT_EQ(Describe(plan), c.pages) << c.what;
  }
}

}  // namespace
}  // namespace tw::win
