// The charts of the view: the selected student's scores by exercise, and the class's average by
// exercise, each against the expected level (Vorendale: the expected percent). They show the
// exercises of the view: all of them, or the selected ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "database/class_table.h"
#include "win/chart_content.h"

namespace tw {

// What the charts are made of, read from the view.
struct ChartInputs {
  Mode mode = Mode::kVorendale;
  bool selection = false;     // only the selected exercises are shown
  std::int32_t expected = 0;  // Vorendale: the expected percent; Quillfen: the expected level
  std::string file;           // the viewed file
  std::vector<std::string> exercises;  // bare names
  // Values one an exercise: kFakedScore for a faked score, kNotDoneScore where not done.
  using Row = ClassTable::Row;
  std::vector<Row> rows;  // the students list's, in its order
  int student = -1;       // the row of the student selected in the list; -1: none
};

// A faked score has no height to show: the student's chart leaves its bar out and marks the
// exercise, and the class average leaves it out and says how many it left. With a selection an
// exercise not done counts as 0 in the class average, as it does in a student's summary; without
// one only the students who did it count. The statistics are those of the class's figures
// (class_statistics.h) for the exercises of the charts.
win::ChartsContent MakeCharts(const ChartInputs& inputs);

// The inputs of the view as the lists show it now. Reading the class leaves the view as it was
// (current student, selection, one-student flag).
ChartInputs ChartInputsOfTheView();

}  // namespace tw
