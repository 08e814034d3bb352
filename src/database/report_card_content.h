// The report cards of the class as the lists show it: one card a student (only the student shown,
// in the one-student view), with the listed exercises, the class's mean beside each score and the
// summary sentence.
#pragma once

#include <string_view>

#include "database/class_statistics.h"
#include "database/class_table.h"
#include "win/desktop.h"
#include "win/report_cards.h"

namespace tw {

// The cards of table; only_student, where not empty, is the one student to make a card for.
win::ReportCards MakeReportCards(const ClassTable& table, const ClassStatistics& statistics,
                                 std::string_view class_name, const win::LocalTime& today,
                                 std::string_view only_student);

// The cards of the view as the lists show it now, named after the data file (or the student
// disk), dated today.
win::ReportCards ReadReportCards();

}  // namespace tw
