/*
 * Turns the class table into UTF-8 CSV text and writes it to a path the caller gives. Each cell
 * goes from Windows-1252 to UTF-8 before CsvRow quotes it. The refusals run before the table is
 * read, so a refused export leaves the target file as it was.
 */
#include "database/csv_export.h"

#include "core/profile.h"
#include "database/csv_export_text.h"
#include "database/kept_files.h"
#include "dos/dos_fs.h"

namespace tw {

namespace {

std::string CsvLine(std::vector<std::string> fields) {
  for (std::string& field : fields) field = Windows1252ToUtf8(field);
  return CsvRow(fields);
}

}  // namespace

std::string ClassCsv(const ClassTable& table) {
  std::string csv = CsvLine(ClassTableHeading(table));
  for (const ClassTable::Row& row : table.rows) csv += CsvLine(ClassTableCells(table, row));
  // The class's figures after an empty line, so that a spreadsheet's sort of the students' rows
  // leaves them out.
  csv += "\r\n";
  for (const std::vector<std::string>& row : ClassTableStatisticsRows(table)) csv += CsvLine(row);
  return csv;
}

std::string ExportClassCsv(std::string_view dos_path) {
  // Checked here as well as in the save dialog, so a path that comes from elsewhere meets the same
  // rule.
  if (std::string refusal = KeptFileRefusal(dos_path); !refusal.empty()) return refusal;
  if (!ClassListed()) return kNothingToExportMessage;
  if (std::string incomplete = IncompleteClassMessage(); !incomplete.empty()) return incomplete;
  if (!dos::ReplaceFile(dos_path, ClassCsv(ReadClassTable())))
    return "I couldn't write " + std::string(dos_path) + ". " + WriteFailureCause();
  return "";
}

}  // namespace tw
