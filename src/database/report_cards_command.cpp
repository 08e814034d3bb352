#include "database/report_cards_command.h"

#include "database/class_table.h"
#include "database/kept_files.h"
#include "database/report_card_content.h"
#include "platform/desktop.h"
#include "shell/window_services.h"

namespace tw {

void ReportCardsCommand() {
  if (!ClassListed()) {
    ShowMessage(kNoReportCardsMessage);
    return;
  }
  if (const std::string incomplete = IncompleteClassMessage(); !incomplete.empty()) {
    ShowMessage(incomplete);
    return;
  }
  SetStatus(Status::kBusy);
  const win::ReportCards cards = ReadReportCards();
  SetStatus(Status::kNormal);
  win::Services().PrintReportCards(cards, &KeptFileRefusal);
}

}  // namespace tw
