// The report form of the Quillfen score-file view, for every student of the report at once: a
// file of many lines and a long list of students are read through once, not once a student.
#include <string>
#include <unordered_map>
#include <vector>

#include "database/data_file.h"
#include "database/view_state.h"
#include "dos/dos_fs.h"
#include "recording/quillfen_levels.h"
#include "recording/quillfen_reading.h"
#include "recording/quillfen_scores.h"
#include "recording/quillfen_walk.h"
#include "recording/warning_budget.h"

namespace tw {

std::vector<Text> ReadQuillfenClassLevels(const std::vector<std::string>& students) {
  ViewState& views = Views();
  SelectByCodeIndex(DataFilePath());
  views.one_student = false;

  // Students are compared with exact case, as the per-student form compared each line's student
  // with the current one.
  std::unordered_map<std::string, Text> levels;
  for (const std::string& name : students) levels.emplace(name, EmptyLevelString());

  WarningBudget budget;
  dos::TextFileReader reader;
  Text opened;
  const int error = OpenScoreFile(views.viewed_file, reader, opened);
  if (error != dos::kOk) {
    SayNoScoreFile(error);
  } else {
    const auto any = [](const QuillfenScore&) { return true; };
    WalkCheckedLines(reader, FirstReadingOf(opened), any, any,
                     [&levels](const QuillfenScore& score, int k) {
                       const auto student = levels.find(score.student.str());
                       if (student != levels.end()) RaiseLevel(student->second, k, score.level);
                     });
    reader.Close();
  }
  budget.Close();

  std::vector<Text> result;
  result.reserve(students.size());
  for (const std::string& name : students) result.push_back(levels.at(name));
  return result;
}

}  // namespace tw
