// The class as the lists show it, as a table to print: the cells of the CSV export under a title
// with the mode, the date and the class's file.
#pragma once

#include <string>
#include <string_view>

#include "database/class_table.h"
#include "win/desktop.h"
#include "win/printed_table.h"

namespace tw {

// Title "Vorendale Scores  -  5 May 2024" (as the report's), subtitle where the class comes from
// ("Class hist.sco", "Student disk A:") and the table's size; the name and summary left, the
// figures right; faked cells marked.
win::PrintedTable PrintedClassTable(const ClassTable& table, std::string_view source,
                                    const win::LocalTime& today);

// Where the lists' class comes from: "Class " and the data file's name, or "Student disk " and
// the student disk's path.
std::string ClassSource();

// The class of the lists, dated today.
win::PrintedTable ReadPrintedClassTable();

}  // namespace tw
