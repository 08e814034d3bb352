/*
 * Builds the students and exercises lists of the every-student view and keeps the exercise
 * selection. RebuildLists settles the viewed file, loads the selection and fills the lists, with
 * ExercisesOfTheView deciding which exercises appear. The selection is a flag per set number of
 * the data file (data_selected) together with selected_count, and a count of zero turns the filter
 * off. SelectHighlightedExercises stores the flags as "Misc" "S", which the next rebuild reads
 * back through LoadSelection.
 */
#include "database/lists.h"

#include "core/data_file_lock.h"
#include "core/profile.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "database/carry_selection.h"
#include "database/data_file.h"
#include "database/data_file_backups.h"
#include "database/default_set_table.h"
#include "database/main_lists.h"
#include "database/score_merge.h"
#include "database/set_numbers.h"
#include "database/view_state.h"
#include "database/viewed_file.h"
#include "recording/convert_score_file.h"
#include "recording/quillfen_scores.h"
#include "recording/warning_budget.h"
#include "text/text_ops.h"

namespace tw {

namespace {

// Most entries LB_GETSELITEMS hands back.
constexpr int kMaxHighlighted = 1024;
// Sets of the default table that a legacy done-flags string can hide.
constexpr int kDefaultTableSets = 109;

// The data-file selection flags from "Misc" "S"; the view drops to all exercises when nothing is
// selected there. A position past the last possible set number selects nothing, so it is not counted.
void LoadSelection() {
  // Character j of the stored string, counted from 1, belongs to set number j: "0101" selects sets
  // 2 and 4.
  ViewState& views = Views();
  const Text stored = ReadDataValue("Misc", "S", "", 254);
  views.data_selected.fill(false);
  int count = 0;
  for (int j = 1; j <= kMaxSetNumber && static_cast<std::size_t>(j) <= stored.size(); ++j) {
    if (stored.At(static_cast<std::size_t>(j)) == '1') {
      views.data_selected[j] = true;
      ++count;
    }
  }
  if (count == 0) {
    ViewAllExercises();
  } else if (views.selected_count > 0) {
    // The count is refreshed only when the view already shows a selection. Stored flags alone do
    // not turn an all-exercises view into a selected one.
    views.selected_count = count;
  }
}

// Counting starts at 1 because set number 0 means that an exercise has no number.
int CountFlags(const std::array<bool, kSetTableSize + 1>& flags) {
  int count = 0;
  for (int i = 1; i <= kSetTableSize; ++i) count += flags[i] ? 1 : 0;
  return count;
}

// The viewed file for the every-student view; on a Vorendale disk its score.vd is folded in first.
Text ChooseViewedFile() {
  const ProgramState& state = State();
  if (state.view_source == ViewSource::kDataFile) return DataFilePath();
  const Text file = StudentDiskFile(state.student_disk, state.mode);
  // A student disk path of any other kind is viewed without folding.
  if (state.mode == Mode::kVorendale &&
      KindOfDiskPath(state.student_disk) == DiskPathKind::kDiskFolder) {
    FoldScoreFile(FoldFor::kView);
  }
  return file;
}

}  // namespace

std::vector<Text> ExercisesOfTheView(const Text& viewed, const Text& done_flags) {
  const ViewState& views = Views();
  const bool disk = State().view_source == ViewSource::kStudentDisk;
  const bool legacy_hiding = State().mode == Mode::kQuillfen && !done_flags.empty();
  std::vector<Text> listed;
  for (const Text& key : ProfileListKeys(viewed, "Sets")) {
    const int v = SetNumberOf(ProfileRead(viewed, "Sets", key, "", 250));
    bool shown;
    // Set numbers belong to the file that holds them, so the flags must be those of the file
    // viewed: viewed_selected for a student disk, data_selected for the data file. An exercise
    // without a number cannot be selected.
    if (views.selected_count > 0) {
      shown = v != 0 && (disk ? views.viewed_selected[v] : views.data_selected[v]);
    } else {
      // With done flags "101" the exercise of set 2 is hidden. Exercises without a number, or with
      // one above the default table, have no flag that could hide them and are shown.
      shown = !(legacy_hiding && v >= 1 && v <= kDefaultTableSets &&
                done_flags.At(static_cast<std::size_t>(v)) == '0');
    }
    if (shown) listed.push_back(key);
  }
  return listed;
}

Text DoneFlagsOf(const Text& viewed) {
  return State().mode == Mode::kQuillfen ? ReadDoneFlags(viewed).digits : Text();
}

void RebuildLists() {
  ViewState& views = Views();
  const ProgramState& state = State();
  ++views.changes;
  WarningBudget budget;
  SetStatus(Status::kBusy);
  CheckRadio(kEveryStudentRadio, kOneStudentRadio, kEveryStudentRadio);
  // This comes before ChooseViewedFile, which builds its path from State().student_disk.
  ReadStudentDisk();
  views.viewed_file = ChooseViewedFile();
  // The build reads both files key by key: held open, that costs one parse of each.
  const ProfileBatch reading_viewed(views.viewed_file);
  const ProfileBatch reading_data(DataFilePath());
  const bool disk = state.view_source == ViewSource::kStudentDisk;
  // The selection must be loaded before the lists are filled, since selected_count decides below
  // whether exercises are filtered.
  LoadSelection();
  StudentsList().ResetContent();
  ExercisesList().ResetContent();

  // A score.qf named directly is a score file too, as the one-student view and the report take it.
  if (disk && IsQuillfenScoreFile(views.viewed_file, state.mode)) {
    // The rest of the build reads ini sections, so a score file is listed by its own reader and
    // the build ends here. The lists are already empty at this point, and the busy status has to
    // be taken back on this path too.
    ReadQuillfenScores(QuillfenForm::kListing);
    SetStatus(Status::kNormal);
    return;
  }

  const Text& viewed = views.viewed_file;
  const int student_count = FillStudentsList(viewed);

  const Text done_flags = DoneFlagsOf(viewed);
  if (state.mode == Mode::kQuillfen) {
    // A file without this value counts as having "0" sets. The table is installed before
    // ExercisesOfTheView reads the keys of "Sets", so that its exercises are listed in this same
    // build.
    const Text count_value = ProfileRead(viewed, "Misc", "Number of sets", "0", 100);
    if (NeedsDefaultSetTable(done_flags, count_value)) InstallDefaultSetTable(viewed);
  }
  // In the disk view ExercisesOfTheView tests viewed_selected, so the selection is carried over
  // before the list is filled.
  if (disk && views.selected_count > 0) CarrySelectionOver();

  int exercise_count = 0;
  {
    // The inner block ends the hold on the list as soon as it is filled, before the captions are
    // set.
    const win::HeldChanges filling(ExercisesList());
    for (const Text& key : ExercisesOfTheView(viewed, done_flags)) {
      ExercisesList().AddString(key);
      ++exercise_count;
    }
  }

  SetItemText(kStudentsCaption, CountCaption(student_count, "student"));
  // With a selection the caption gives the number selected, not the number added above. Selected
  // exercises that the disk lacks join the list only at the end of the build and are missing from
  // exercise_count.
  if (views.selected_count > 0) {
    SetItemText(kExercisesCaption, CountCaption(views.selected_count, "exercise") + " selected");
  } else {
    SetItemText(kExercisesCaption, CountCaption(exercise_count, "exercise") + " totally");
  }
  views.one_student = false;
  if (disk && views.selected_count > 0) AddMissingSelectedExercises(false);
  SetStatus(Status::kNormal);
}

void ShowDataFile() {
  // The source is set first because ChooseViewedFile and ExercisesOfTheView both read it during
  // the rebuild.
  State().view_source = ViewSource::kDataFile;
  ShowViewSource();
  RebuildLists();
}

void SelectHighlightedExercises() {
  ViewState& views = Views();
  views.selected_count = 0;
  win::Control& exercises = ExercisesList();
  const int highlighted = exercises.GetSelCount();
  if (highlighted <= 0) {
    // With nothing highlighted the earlier selection stands: its flags are counted again and
    // nothing is written.
    views.selected_count = CountFlags(views.data_selected);
    return;
  }
  const std::vector<int> items = exercises.GetSelItems(kMaxHighlighted);
  views.data_selected.fill(false);
  for (const int index : items) {
    Text name(exercises.GetItemText(index));
    // In the one-student view an entry carries its score. In "Scales = 80%" the sign is at
    // position 8, so the text is cut to 7 characters and the loop below drops the blank, leaving
    // "Scales".
    if (const std::size_t eq = CharPos('=', name); eq != 0) name.Truncate(eq - 1);
    while (name.Last() == ' ') name.DropLast();
    // The number is looked up in the data file even when the list shows a student disk, because
    // data_selected follows the data file's numbering. A name without a number there is not
    // selected.
    const int d = SetNumberOf(ReadDataValue("Sets", name, "", 250));
    if (d != 0) views.data_selected[d] = true;
  }
  views.selected_count = CountFlags(views.data_selected);
  Text stored;
  // An empty selection is stored as an empty string, not as a row of zeros. LoadSelection takes
  // either as no selection.
  if (views.selected_count > 0) {
    for (int j = 1; j <= kSetTableSize; ++j) stored += views.data_selected[j] ? '1' : '0';
  }
  const DataFileLock lock(DataFilePath(), "store the exercises you selected");
  if (!lock.ok()) return;
  ProfileBatch batch(DataFilePath());
  FollowUpWrite follow_up(DataFilePath());
  ProfileWrite(DataFilePath(), "Misc", "S", stored);
  batch.Finish();
  follow_up.Finish();
}

void AddMissingSelectedExercises(bool with_score) {
  const ViewState& views = Views();
  const Text data_file = DataFilePath();
  win::Control& exercises = ExercisesList();
  const ProfileBatch reading_data(data_file);
  for (const Text& key : ProfileListKeys(data_file, "Sets")) {
    const int d = SetNumberOf(ProfileRead(data_file, "Sets", key, "", 250));
    if (d == 0 || !views.data_selected[d]) continue;
    // The search with a score looks for an entry that begins with the name and " = ", so "Scales =
    // 80%" is found whatever its score. The sign also keeps "Scales" from being taken for "Scales
    // 2 = 40%".
    if (!with_score) {
      AddStringOnce(exercises, key);
    } else if (exercises.FindString(-1, key + " = ") == win::LB_ERR) {
      exercises.AddString(key + " = 0%");
    }
  }
}

void ViewAllExercises() {
  // The flags in data_selected are left alone; the zero count is enough to stop the filtering.
  Views().selected_count = 0;
  CheckRadio(kAllExercisesRadio, kSelectedExercisesRadio, kAllExercisesRadio);
}

}  // namespace tw
