// The text form of a CSV table: fields quoted where they must be, rows ending in CR LF, and the
// data files' Windows-1252 bytes turned into UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

// UTF-8 of Windows-1252 bytes: 0x80 to 0x9F by the Windows-1252 table (its five unassigned bytes
// as the C1 controls of Latin-1), every other byte as the Latin-1 character of that number.
std::string Windows1252ToUtf8(std::string_view bytes);

// A field as it stands in a row: quoted, with its quotes doubled, when it holds a comma, a quote,
// CR or LF; unchanged otherwise. A text that a spreadsheet would run as a formula (it begins with
// "=", "+", "-", "@", a tab or CR and is no plain number such as "-49" or "2.50") gets an
// apostrophe before it, which spreadsheets take as the mark of a text and do not show.
std::string CsvField(std::string_view utf8);

// The text itself, or with an apostrophe before it where a spreadsheet would run it as a
// formula (as CsvField says).
std::string SpreadsheetSafeText(std::string_view utf8);

// The fields joined by commas and ended by CR LF.
std::string CsvRow(const std::vector<std::string>& utf8_fields);

}  // namespace tw
