/*
 * Refuses with a message when no class is listed or the listed one is incomplete; otherwise reads
 * the cards under the busy status and hands them on for printing along with KeptFileRefusal.
 */
#include "database/report_cards_command.h"

#include "core/window_services.h"
#include "database/class_table.h"
#include "database/kept_files.h"
#include "database/report_card_content.h"
#include "win/desktop.h"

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
