// The File menu's report cards: a page a student in the print preview, to print or keep as PDF.
#pragma once

namespace tw {

// What report cards of empty lists say.
inline constexpr const char* kNoReportCardsMessage =
    "I have no students to make report cards for. Try clicking \"Record\" or \"Freshen\" first.";

void ReportCardsCommand();

}  // namespace tw
