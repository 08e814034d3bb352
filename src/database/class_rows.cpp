#include "database/class_rows.h"

#include "database/code_table.h"
#include "database/key_check.h"
#include "database/main_lists.h"
#include "database/score_string.h"
#include "database/set_numbers.h"
#include "database/view_state.h"
#include "database/viewed_file.h"
#include "recording/quillfen_scores.h"
#include "shell/profile.h"

namespace tw {

namespace {

// The set numbers of the listed exercises in the viewed file, which reading the class does not
// change: read once, not once for every student.
std::vector<int> ColumnSets(const std::vector<std::string>& exercises) {
  std::vector<int> sets;
  sets.reserve(exercises.size());
  for (const std::string& exercise : exercises) {
    sets.push_back(SetNumberOf(ProfileRead(Views().viewed_file, "Sets", exercise, "", 253)));
  }
  return sets;
}

// The value of every score character in mode, so that a row does not decode its characters one
// call at a time.
struct ScoreValues {
  std::int32_t of[256];
  explicit ScoreValues(Mode mode) {
    for (int c = 0; c < 256; ++c) of[c] = ScoreCharValue(static_cast<char>(c), mode).value_or(0);
  }
};

// The values of the columns of set numbers sets (0: none) for the current student, from the score
// string and check flags that KeyCheck left.
void AddIniColumnValues(const std::vector<int>& sets, const ScoreValues& score_values,
                        std::vector<std::int32_t>& values) {
  const ViewState& views = Views();
  const std::string_view scores = views.current_scores;
  const std::string_view flags = views.check_flags;
  for (const int v : sets) {
    const auto at = static_cast<std::size_t>(v) - 1;
    std::int32_t value = 0;
    if (v != 0 && at < scores.size())
      value = score_values.of[static_cast<unsigned char>(scores[at])];
    if (v != 0 && at < flags.size() && flags[at] == '0') value = kFakedScore;
    values.push_back(value);
  }
}

}  // namespace

void ForEachClassRow(const std::vector<std::string>& exercises, Mode mode,
                     const ClassRowVisitor& visit) {
  ViewState& views = Views();
  const bool score_file = IsQuillfenScoreFile(views.viewed_file, mode);
  const std::vector<std::string> students = ListEntries(StudentsList());
  // A score file is read once for the whole class, however many students and lines it has.
  const std::vector<Text> levels =
      score_file ? ReadQuillfenClassLevels(students) : std::vector<Text>();
  const std::vector<int> column_sets = score_file ? std::vector<int>() : ColumnSets(exercises);
  const KeyCheckSets check_sets = score_file ? KeyCheckSets() : ReadKeyCheckSets();
  const ScoreValues score_values(mode);

  std::vector<std::int32_t> values;
  for (std::size_t row = 0; row < students.size(); ++row) {
    const std::string& name = students[row];
    views.current_student = name;
    values.clear();
    if (score_file) {
      views.current_scores = levels[row];
      for (const std::string& exercise : exercises) {
        const int k = CodeIndex(exercise);
        if (k != 0) values.push_back(views.current_scores.At(static_cast<std::size_t>(k)) - '0');
      }
    } else {
      KeyCheck(check_sets);
      AddIniColumnValues(column_sets, score_values, values);
    }
    visit(name, values);
  }
}

}  // namespace tw
