// A table to print: title lines, a heading row and rows of cells, in the program's character set
// (Windows-1252), and the plan that puts it on pages. The front end measures and paints; the plan
// is worked out here, so that every front end splits a table the same way.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tw::win {

struct PrintedTable {
  struct Cell {
    std::string text;
    bool marked = false;  // drawn to stand out: a faked score
  };
  std::string title;                    // first line of every page
  std::string document_name;            // what the table is called as a file, without extension
  std::string subtitle;                 // under the title
  std::vector<std::string> heading;     // one a column; repeated on every page
  std::vector<bool> right_aligned;      // one a column: figures line up on the right
  std::vector<std::vector<Cell>> rows;  // each as many cells as the heading
  std::size_t kept_columns = 1;         // the columns at the left repeated on every page
};

// One page of a table: the rows [first_row, end_row) and, besides the kept columns, the columns
// [first_column, end_column).
struct TablePage {
  std::size_t first_row = 0, end_row = 0;
  std::size_t first_column = 0, end_column = 0;
};

struct TablePlan {
  double scale = 1.0;  // the factor the table is drawn at (a little smaller to fit one page width)
  std::vector<TablePage> pages;
};

// The smallest scale the plan shrinks a table to before it splits its columns across pages.
inline constexpr double kSmallestTableScale = 0.8;

// Plans the pages of a table whose columns are widths wide (at scale 1, gaps included), on pages
// page_width wide that hold rows_per_page rows at scale 1 under their heading row. A table too
// wide for a page is drawn smaller down to kSmallestTableScale; wider still, its other columns
// are split into bands, each beside the kept columns, and every band of a block of rows comes
// before the next block (a student's row is read across its pages). A column wider than a page
// gets a band of its own. A table without rows still has one page (its heading).
TablePlan PlanTablePages(const std::vector<double>& widths, std::size_t kept_columns,
                         double page_width, std::size_t row_count, std::size_t rows_per_page);

}  // namespace tw::win
