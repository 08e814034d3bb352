#include "database/class_rows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/profile.h"
#include "database/code_table.h"
#include "database/key_check.h"
#include "database/main_lists.h"
#include "database/score_string.h"
#include "database/set_numbers.h"
#include "database/view_state.h"
#include "database/viewed_file.h"
#include "recording/quillfen_scores.h"

namespace tw {

namespace {

// A score string's positions (0-based) and one more, kNowhere, past the end of any text.
constexpr std::size_t kPositions = kTextMax + 1;
constexpr std::uint8_t kNowhere = kTextMax;

// Where the listed exercises' scores stand in a score string of the viewed file, which reading the
// class does not change: read once, not once for every student. An exercise without a set number
// stands nowhere.
std::vector<std::uint8_t> ColumnPositions(const std::vector<std::string>& exercises) {
  std::vector<std::uint8_t> positions;
  positions.reserve(exercises.size());
  for (const std::string& exercise : exercises) {
    const int v = SetNumberOf(ProfileRead(Views().viewed_file, "Sets", exercise, "", 253));
    positions.push_back(v >= 1 && static_cast<std::size_t>(v) < kPositions
                            ? static_cast<std::uint8_t>(v - 1)
                            : kNowhere);
  }
  return positions;
}

// The value of every score character in mode, so that a row does not decode its characters one
// call at a time. NUL, which no score string holds, has none.
struct ScoreValues {
  std::int32_t of[256];
  ScoreValues(Mode mode, NotDone not_done) {
    const std::int32_t none = not_done == NotDone::kMarked ? kNotDoneScore : 0;
    for (int c = 0; c < 256; ++c) of[c] = ScoreCharValue(static_cast<char>(c), mode).value_or(none);
  }
};

// The values of the columns at positions for the current student, from the score string and check
// flags that KeyCheck left: no score (0) where the string is too short, kFakedScore where the
// check failed.
void AddIniColumnValues(const std::vector<std::uint8_t>& positions, const ScoreValues& score_values,
                        std::vector<std::int32_t>& values) {
  const ViewState& views = Views();
  // The score string with NULs after it up to every position, so that no column needs a bounds
  // check of its own.
  unsigned char scores[kPositions] = {};
  const std::string_view text = views.current_scores;
  std::memcpy(scores, text.data(), std::min(text.size(), kPositions - 1));
  values.resize(positions.size());
  std::int32_t* const out = values.data();
#pragma GCC unroll 4
  for (std::size_t i = 0; i < positions.size(); ++i) out[i] = score_values.of[scores[positions[i]]];
  // Most files are not put to the check, or pass it: then no flag needs looking at.
  const std::string_view flags = views.check_flags;
  if (flags.find('0') == std::string_view::npos) return;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (positions[i] < flags.size() && flags[positions[i]] == '0') out[i] = kFakedScore;
  }
}

}  // namespace

void ForEachClassRow(const std::vector<std::string>& exercises, Mode mode,
                     const ClassRowVisitor& visit, NotDone not_done,
                     const std::vector<std::string>* given_students) {
  ViewState& views = Views();
  const bool score_file = IsQuillfenScoreFile(views.viewed_file, mode);
  const std::vector<std::string> students =
      given_students ? *given_students : ListEntries(StudentsList());
  // A score file is read once for the whole class, however many students and lines it has.
  const std::vector<Text> levels =
      score_file ? ReadQuillfenClassLevels(students) : std::vector<Text>();
  const std::vector<std::uint8_t> columns =
      score_file ? std::vector<std::uint8_t>() : ColumnPositions(exercises);
  const KeyCheckSets check_sets = score_file ? KeyCheckSets() : ReadKeyCheckSets();
  const ScoreValues score_values(mode, not_done);

  std::vector<std::int32_t> values;
  for (std::size_t row = 0; row < students.size(); ++row) {
    const std::string& name = students[row];
    views.current_student = name;
    values.clear();
    if (score_file) {
      views.current_scores = levels[row];
      for (const std::string& exercise : exercises) {
        const int k = CodeIndex(exercise);
        if (k == 0) continue;
        const char level = views.current_scores.At(static_cast<std::size_t>(k));
        const bool marked = not_done == NotDone::kMarked && (level < '1' || level > '9');
        values.push_back(marked ? kNotDoneScore : level - '0');
      }
    } else {
      KeyCheck(check_sets);
      AddIniColumnValues(columns, score_values, values);
    }
    visit(name, values);
  }
}

}  // namespace tw
