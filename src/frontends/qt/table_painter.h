// A printed table painted on pages: a printer (the print preview) or a PDF writer. The page plan
// comes from PlanTablePages; this only measures and draws.
#pragma once

#include <QPagedPaintDevice>
#include <string>

#include "win/printed_table.h"

namespace tw::qt {

// Turns the device's pages to landscape when the table is too wide for an upright page even at
// its smallest scale, and back upright when it fits.
void FitOrientation(QPagedPaintDevice& device, const win::PrintedTable& table);

// Paints the table on device, from its current page on; false when the device cannot be painted.
bool PaintTable(QPagedPaintDevice& device, const win::PrintedTable& table);

// The table as a PDF document (A4, landscape when it is wide); empty when it cannot be made.
std::string TablePdf(const win::PrintedTable& table);

}  // namespace tw::qt
