// A PDF document of A4 pages with the program's margins, painted by a caller.
#pragma once

#include <QPdfWriter>
#include <QString>
#include <functional>
#include <string>

namespace tw::qt {

// The margin of every printed page, on each side.
inline constexpr double kPageMarginMm = 15;

// The bytes of the document that paint draws on an upright A4 writer at 300 dpi (paint may turn
// the pages); empty when paint fails or the document cannot be made.
std::string PdfDocument(const QString& title, const std::function<bool(QPdfWriter&)>& paint);

}  // namespace tw::qt
