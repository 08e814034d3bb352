#include "database/student_view.h"

#include "core/profile.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "database/carry_selection.h"
#include "database/data_file.h"
#include "database/key_check.h"
#include "database/lists.h"
#include "database/main_lists.h"
#include "database/score_string.h"
#include "database/set_numbers.h"
#include "database/view_state.h"
#include "database/viewed_file.h"
#include "dos/dos_fs.h"
#include "recording/convert_score_file.h"
#include "recording/quillfen_scores.h"
#include "recording/warning_budget.h"
#include "text/text_ops.h"

namespace tw {

namespace {

// Internal marks of a score value: not done, and not selected; neither is listed.
constexpr std::int32_t kNotDone = -1;
constexpr std::int32_t kNotSelected = -2;
// Exercise names this long or longer are left out of the view.
constexpr std::size_t kLongestShownName = 59;

// The value at set number v of the current student's score string.
std::int32_t ScoreValueAt(int v, Mode mode) {
  const Text& scores = Views().current_scores;
  // Set number 0 (no usable number) and a score string that ends before v both mean not done;
  // positions count from 1.
  if (v < 1 || static_cast<std::size_t>(v) > scores.size()) return kNotDone;
  return ScoreCharValue(scores.At(static_cast<std::size_t>(v)), mode).value_or(kNotDone);
}

// In Vorendale mode "Unit 3" with 85 gives "Unit 3 = 85%", and with kFakedScore "Unit 3 = -99% >
// score faked!".
Text EntryText(const Text& name, std::int32_t value, Mode mode) {
  Text entry = name + " = " + IntToText(value);
  if (mode == Mode::kVorendale) entry += '%';
  if (value == kFakedScore) entry += " > score faked!";
  return entry;
}

// Once ShowOneStudent has set the busy status, each of its returns must pass through here, or the
// program would go on showing busy.
void EndView() { SetStatus(Status::kNormal); }

bool IsTheDataFile(const Text& viewed) {
  return UpperCopy(dos::FullDosPath(viewed.view())) ==
         UpperCopy(dos::FullDosPath(DataFilePath().view()));
}

}  // namespace

void ShowOneStudent() {
  ViewState& views = Views();
  const Mode mode = State().mode;
  ++views.changes;
  WarningBudget budget;
  SetStatus(Status::kBusy);
  if (mode == Mode::kVorendale) FoldScoreFile(FoldFor::kView);
  win::Control& students = StudentsList();
  const int selected = students.GetCurSel();
  if (selected < 0) return EndView();

  CheckRadio(kEveryStudentRadio, kOneStudentRadio, kOneStudentRadio);
  views.current_student = students.GetItemText(selected);
  views.one_student = true;
  win::Control& exercises = ExercisesList();
  exercises.ResetContent();
  if (IsQuillfenScoreFile(views.viewed_file, mode)) {
    ReadQuillfenScores(QuillfenForm::kOneStudent);
    return EndView();
  }

  // The view reads the viewed file key by key: held open, that costs one parse.
  const ProfileBatch reading_viewed(views.viewed_file);
  std::int32_t done = 0, sum = 0;
  KeyCheck();
  if (views.current_scores.empty()) return EndView();
  const Text& viewed = views.viewed_file;
  const std::vector<Text> keys = ProfileListKeys(viewed, "Sets");

  const bool selection = views.selected_count > 0;
  // Every file numbers its sets its own way: only the data file itself takes the selection by
  // number, any other file by exercise name.
  const bool add_missing = selection && TextPos("VD.VD", UpperCopy(viewed)) != 0;
  if (selection && !IsTheDataFile(viewed)) {
    CarrySelectionOver();
  } else {
    views.viewed_selected = views.data_selected;
  }

  for (const Text& key : keys) {
    const int v = SetNumberOf(ProfileRead(viewed, "Sets", key, "", 253));
    std::int32_t value = ScoreValueAt(v, mode);
    if (selection) {
      if (value == kNotDone) value = 0;
      if (v != 0 && !views.viewed_selected[v]) value = kNotSelected;
    }
    if (key.size() > kLongestShownName) continue;
    if (value > 0) ++done;
    if (value == kNotDone || value == kNotSelected) continue;
    if (v != 0 && views.check_flags.At(static_cast<std::size_t>(v)) == '0') value = kFakedScore;
    sum += value;
    exercises.AddString(EntryText(TrimBlanks(key), value, mode));
  }
  const Text sentence = SummarySentence(sum, done);
  if (add_missing) AddMissingSelectedExercises(true);
  SetItemText(kExercisesCaption, views.current_student + "  -  " + sentence);
  EndView();
}

}  // namespace tw
