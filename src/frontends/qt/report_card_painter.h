// Report cards painted a page a card on a printer (the print preview) or a PDF writer.
#pragma once

#include <QPagedPaintDevice>
#include <string>

#include "win/report_cards.h"

namespace tw::qt {

// Paints every card on device, each on a page of its own; false when the device cannot be painted.
bool PaintReportCards(QPagedPaintDevice& device, const win::ReportCards& cards);

// The cards as a PDF document (A4, upright); empty when it cannot be made.
std::string ReportCardsPdf(const win::ReportCards& cards);

}  // namespace tw::qt
