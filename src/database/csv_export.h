// The class as a CSV table (see class_table.h for its cells), UTF-8 with RFC 4180 quoting.
#pragma once

#include <string>
#include <string_view>

#include "database/class_table.h"

namespace tw {

// What an export of empty lists says.
inline constexpr const char* kNothingToExportMessage =
    "I have nothing to export. Try clicking \"Record\" or \"Freshen\" first.";

// The table as UTF-8 CSV text: a heading row, then one row a student.
std::string ClassCsv(const ClassTable& table);

// Writes the class as the lists show it to the file at dos_path. Empty when it was written, else
// the message that tells why not.
std::string ExportClassCsv(std::string_view dos_path);

}  // namespace tw
