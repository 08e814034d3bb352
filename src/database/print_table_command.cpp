#include "database/print_table_command.h"

#include "database/class_table.h"
#include "database/kept_files.h"
#include "database/printed_class_table.h"
#include "platform/desktop.h"
#include "shell/window_services.h"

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
