/*
 * Builds report cards from the class table and its statistics, one card per student with a line
 * per exercise. ReadReportCards reads the class once, so the scores and the class means on a card
 * come from the same table. In the one-student view it passes the current student's name on, and
 * MakeReportCards then keeps just the matching rows.
 */
#include "database/report_card_content.h"

#include "database/class_file_name.h"
#include "database/printed_class_table.h"
#include "database/report_layout.h"
#include "database/score_string.h"
#include "database/view_state.h"

namespace tw {

namespace {

// The two marker values are tested before any number is formatted, since they stand for a state
// and not for a score.
std::string ScoreText(Mode mode, std::int32_t value) {
  if (value == kFakedScore) return kFakedCell;
  if (value == kNotDoneScore) return "not done";
  return mode == Mode::kVorendale ? std::to_string(value) + "%" : "level " + std::to_string(value);
}

win::ReportCard CardOf(const ClassTable& table, const ClassStatistics& statistics,
                       const ClassTable::Row& row) {
  win::ReportCard card;
  card.student = row.name;
  for (std::size_t e = 0; e < table.exercises.size() && e < row.values.size(); ++e) {
    const std::int32_t value = row.values[e];
    // The statistics are addressed by the same index as the exercises, so they must have been made
    // from this very table.
    const ExerciseStatistics& figures = statistics.exercises[e];
    win::ReportCard::Line line;
    line.exercise = table.exercises[e];
    line.score = ScoreText(table.mode, value);
    // An exercise that nobody has done has no mean, so its text stays empty.
    line.class_mean = figures.done > 0 ? FigureText(figures.mean) : "";
    line.faked = value == kFakedScore;
    line.drawn = value != kFakedScore && value != kNotDoneScore;
    // A faked or missing score gets 0 in place of its marker value, and drawn tells it apart from
    // a real score of 0.
    line.value = line.drawn ? value : 0;
    card.lines.push_back(std::move(line));
  }
  // The summary is the last cell of the student's row, as in the printed table.
  card.summary = ClassTableCells(table, row).back();
  return card;
}

}  // namespace

win::ReportCards MakeReportCards(const ClassTable& table, const ClassStatistics& statistics,
                                 std::string_view class_name, const win::LocalTime& today,
                                 std::string_view only_student) {
  win::ReportCards cards;
  const bool vorendale = table.mode == Mode::kVorendale;
  cards.class_name = class_name;
  cards.title = ReportTitleLine(table.mode, today.day, today.month, today.year);
  cards.score_heading = vorendale ? "Percent" : "Level";
  cards.axis_max = vorendale ? 100 : 9;
  cards.expected = statistics.expected;
  cards.expected_label = vorendale ? "Expected " + std::to_string(statistics.expected) + "%"
                                   : "Expected level " + std::to_string(statistics.expected);
  // An empty only_student selects the whole class. A name that matches no row gives a document
  // without cards.
  for (const ClassTable::Row& row : table.rows)
    if (only_student.empty() || row.name == only_student)
      cards.cards.push_back(CardOf(table, statistics, row));
  return cards;
}

win::ReportCards ReadReportCards() {
  const ViewState& views = Views();
  const std::string only = views.one_student ? views.current_student.str() : std::string();
  const ClassTable table = ReadClassTable();
  const ClassStatistics statistics = StatisticsOf(table);
  win::ReportCards cards =
      MakeReportCards(table, statistics, ClassSource(), win::Services().Now(), only);
  cards.document_name = ClassFileStem() + " report cards";
  return cards;
}

}  // namespace tw
