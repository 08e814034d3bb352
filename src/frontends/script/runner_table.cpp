// The print preview of a table, as the transcript shows it: the preview opens and closes at
// once, and nothing goes to a printer.
#include "frontends/script/runner.h"

namespace tw::headless {

namespace {

// Cells quoted and set apart by " | "; a marked cell (a faked score) has "!" before it.
std::string TableLine(const std::vector<win::PrintedTable::Cell>& cells) {
  std::string line;
  for (const win::PrintedTable::Cell& cell : cells) {
    if (!line.empty()) line += " | ";
    line += (cell.marked ? "!" : "") + Quote(cell.text);
  }
  return line;
}

}  // namespace

// The script's preview prints nothing, so no file is written that the refusal could refuse.
void Runner::PrintTable(const win::PrintedTable& table, const win::FileRefusal&) {
  Emit("print preview " + Quote(table.title) + ": " + std::to_string(table.rows.size()) +
       (table.rows.size() == 1 ? " row" : " rows"));
  ++depth_;
  Emit(Quote(table.subtitle));
  std::vector<win::PrintedTable::Cell> heading;
  for (const std::string& text : table.heading) heading.push_back({text, false});
  Emit(TableLine(heading));
  for (const auto& row : table.rows) Emit(TableLine(row));
  --depth_;
  Emit("print preview closed");
}

// A page a card: its student, each exercise with the score and the class's mean, the summary.
void Runner::PrintReportCards(const win::ReportCards& cards, const win::FileRefusal&) {
  Emit("print preview of report cards " + Quote(cards.class_name) + ": " +
       std::to_string(cards.cards.size()) + (cards.cards.size() == 1 ? " page" : " pages"));
  ++depth_;
  Emit(Quote(cards.title) + ", bars " + Quote(cards.score_heading) + ", line " +
       Quote(cards.expected_label));
  for (const win::ReportCard& card : cards.cards) {
    Emit("page " + Quote(card.student) + ": " + Quote(card.summary));
    ++depth_;
    for (const win::ReportCard::Line& line : card.lines)
      Emit(Quote(line.exercise) + " " + (line.faked ? "!" : "") + Quote(line.score) +
           ", class " + (line.class_mean.empty() ? "-" : line.class_mean));
    --depth_;
  }
  --depth_;
  Emit("print preview closed");
}

}  // namespace tw::headless
