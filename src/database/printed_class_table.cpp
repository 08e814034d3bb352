/*
 * Turns a ClassTable into the table that the desktop prints. PrintedClassTable works from its
 * arguments alone, while ReadPrintedClassTable supplies the class of the lists, its source,
 * today's date and the document name. Cell texts come from the class table's own functions, and
 * this code adds the title, the alignment and the faked marks.
 */
#include "database/printed_class_table.h"

#include "database/class_file_name.h"
#include "database/data_file.h"
#include "database/main_lists.h"
#include "database/report_layout.h"
#include "database/score_string.h"
#include "database/view_state.h"

namespace tw {

win::PrintedTable PrintedClassTable(const ClassTable& table, std::string_view source,
                                    const win::LocalTime& today) {
  win::PrintedTable printed;
  printed.title = ReportTitleLine(table.mode, today.day, today.month, today.year);
  printed.subtitle =
      std::string(source) + "  -  " +
      CountCaption(static_cast<int>(table.rows.size()), "student").str() + ", " +
      CountCaption(static_cast<int>(table.exercises.size()),
                   table.selected_count > 0 ? "selected exercise" : "exercise")
          .str();
  printed.heading = ClassTableHeading(table);
  // The name and the summary read as text; the values and the average are figures.
  printed.right_aligned.assign(printed.heading.size(), true);
  // The heading must have at least one entry, since its first and last columns are addressed
  // directly.
  printed.right_aligned.front() = false;
  printed.right_aligned.back() = false;
  for (const ClassTable::Row& row : table.rows) {
    std::vector<win::PrintedTable::Cell> cells;
    const std::vector<std::string> texts = ClassTableCells(table, row);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      // Cell 0 is the name, so cell i shows value i - 1. The bounds keep the name and the cells
      // after the values, such as the summary, from being looked up as scores.
      const bool faked = i >= 1 && i <= row.values.size() && row.values[i - 1] == kFakedScore;
      cells.push_back({texts[i], faked});
    }
    printed.rows.push_back(std::move(cells));
  }
  // Statistics rows follow the students in the same columns, and none of their cells is marked as
  // faked.
  for (const std::vector<std::string>& texts : ClassTableStatisticsRows(table)) {
    std::vector<win::PrintedTable::Cell> cells;
    for (const std::string& text : texts) cells.push_back({text, false});
    printed.rows.push_back(std::move(cells));
  }
  printed.kept_columns = 1;
  return printed;
}

std::string ClassSource() {
  const ProgramState& s = State();
  if (s.view_source == ViewSource::kStudentDisk) return "Student disk " + s.student_disk.str();
  const std::string path = DataFilePath().str();
  // "C:\TW\hist.sco" gives "hist.sco". A path with neither sign gives npos, and npos + 1 wraps to
  // 0, so the whole path is kept.
  return "Class " + path.substr(path.find_last_of(":\\") + 1);
}

win::PrintedTable ReadPrintedClassTable() {
  win::PrintedTable printed = PrintedClassTable(ReadClassTable(), ClassSource(), win::Services().Now());
  printed.document_name = ClassFileStem();
  return printed;
}

}  // namespace tw
