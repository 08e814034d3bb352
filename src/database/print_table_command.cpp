/*
 * Checks that a complete class is listed, reads it as a table under the busy status and hands it
 * to the desktop, with KeptFileRefusal as the test for the place of a saved file.
 */
#include "database/print_table_command.h"

#include "core/window_services.h"
#include "database/class_table.h"
#include "database/kept_files.h"
#include "database/printed_class_table.h"
#include "win/desktop.h"

namespace tw {

void PrintClassTableCommand() {
  if (!ClassListed()) {
    ShowMessage(kNothingToPrintMessage);
    return;
  }
  if (const std::string incomplete = IncompleteClassMessage(); !incomplete.empty()) {
    ShowMessage(incomplete);
    return;
  }
  SetStatus(Status::kBusy);
  const win::PrintedTable table = ReadPrintedClassTable();
  SetStatus(Status::kNormal);
  win::Services().PrintTable(table, &KeptFileRefusal);
}

}  // namespace tw
