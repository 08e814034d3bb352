// The recording form of the Quillfen score-file view: the listing, and every better level merged
// into the data file at FixedDataFilePath().
#include <algorithm>

#include "core/profile.h"
#include "core/window_services.h"
#include "database/data_file.h"
#include "database/default_set_table.h"
#include "database/main_lists.h"
#include "database/pair_packing.h"
#include "database/score_merge.h"
#include "database/set_numbers.h"
#include "database/student_view.h"
#include "database/viewed_file.h"
#include "recording/left_out_scores.h"
#include "recording/quillfen_form.h"
#include "recording/quillfen_levels.h"
#include "recording/quillfen_name_file.h"
#include "recording/quillfen_walk.h"
#include "recording/record_state.h"
#include "recording/warning_budget.h"
#include "text/text_ops.h"

namespace tw {

namespace {

// Highest position of a recorded student's score string that the recording summary looks at.
constexpr std::size_t kSummaryPositions = 220;

// What a recording run keeps while it walks the lines.
struct RecordingRun {
  Text data_file;
  DoneFlags done_flags;
  int count = 0;                  // set numbers handed out so far
  ExercisesPastLimit past_limit;  // exercises left out for want of a set number
};

void StartRecordingRun(RecordingRun& run) {
  run.data_file = FixedDataFilePath();
  run.done_flags = ReadDoneFlags(run.data_file);
  const Text count_value = ProfileRead(run.data_file, "Misc", "Number of sets", "0", 100);
  if (NeedsDefaultSetTable(run.done_flags.digits, count_value)) {
    InstallDefaultSetTable(run.data_file);
  }
  run.count = ReadSetCount(run.data_file);
}

// Stores one better level of the current student in the data file. A code without a set number,
// or with one no reader takes, gets the next free one: a damaged number must not put the level at
// another exercise's position, nor lose it.
void RecordLevel(RecordingRun& run, const ShortText<3>& code, int k, char level) {
  int n = SetNumberOf(ProfileRead(run.data_file, "Sets", code, "", 200));
  if (n == 0) {
    n = AddSet(run.data_file, code, run.count, true, k);
    if (n == 0) {
      run.past_limit.Add(code);
      return;
    }
  }
  MergeScore(run.data_file, Views().current_student, static_cast<std::size_t>(n), level,
             Mode::kQuillfen);
}

// The recorded student's summary over the selected exercises, from the data file.
Text RecordedSummary(std::string_view data_file) {
  const ViewState& views = Views();
  const Text scores = UnpackPairs(
      ProfileRead(data_file, "Names", Recording().recorded_student, "", 200), Mode::kQuillfen);
  std::int32_t sum = 0, done = 0;
  const std::size_t last = std::min<std::size_t>(scores.size(), kSummaryPositions);
  for (std::size_t n = 1; n <= last && n <= static_cast<std::size_t>(kSetTableSize); ++n) {
    const char c = scores.At(n);
    if (views.data_selected[n] && c >= '1' && c <= '9') {
      ++done;
      sum += c - '0';
    }
  }
  return SummarySentence(sum, done);
}

}  // namespace

void ReadQuillfenRecording() {
  Reading reading;
  RecordState& record = Recording();
  reading.Begin(FixedDataFilePath(), false);
  if (reading.selection) ReadNameFile();
  reading.TakeLists(false);
  RecordingRun run;
  StartRecordingRun(run);
  WarningBudget budget;
  dos::TextFileReader reader;
  bool warns = false;
  // Record reads only what the views read as a score file: the data file or another ini file named
  // in the box would give a faked-score warning for every one of its lines.
  if (!OpenViewed(reader, IsQuillfenScoreFile(reading.views.viewed_file, Mode::kQuillfen), warns))
    return;
  // New students only while the data file's names list has room: past it a student could not be
  // listed, and a hostile disk of endless names would grow the data file without end.
  KeyListRoom room(run.data_file, "Names");
  LeftOutScores left_out;
  LeftOutScores unstorable;  // genuine levels of names that cannot be keys of "Names"
  const auto takes = [&](const QuillfenScore& score) {
    if (!room.Fits(score.student)) {
      left_out.Add(score.student);
      return false;
    }
    if (score.student != reading.views.current_student) reading.levels = EmptyLevelString();
    reading.views.current_student = score.student;
    NoteRecordedStudent(reading);
    return true;
  };
  const auto use = [&](const QuillfenScore& score, int k) {
    if (RaiseLevel(reading.levels, k, score.level)) RecordLevel(run, score.code, k, score.level);
    UpdateDoneFlags(run.data_file, run.done_flags, static_cast<std::size_t>(k));
    reading.ListCurrentStudent(&room);
    if (reading.Shown(k)) AddStringOnce(*reading.exercises, CodeAt(k));
  };
  WalkCheckedLines(reader, warns, takes, EveryLine, use, &unstorable);
  reader.Close();
  budget.Close();

  const Text summary = CountCaption(reading.exercises->Count(), "exercise");
  SetItemText(kStudentsCaption, CountCaption(reading.students->Count(), "student"));
  if (reading.selection && !record.recorded_student.empty()) {
    if (!record.result_message.empty()) record.result_message += "\n\r\n\r";
    record.result_message += RecordedSummary(run.data_file);
  }
  SetItemText(kExercisesCaption, summary);
  for (const WarningSentence& warning :
       {run.past_limit.Message(), left_out.NoRoomMessage("record", "the data file"),
        unstorable.UnstorableMessage("record")})
    ShowWarnings({warning});
  // A score line holds at most 40 characters: the names are short enough to close the message.
  for (const std::string& what :
       {run.past_limit.What(true), left_out.What(true), unstorable.What(true)})
    NoteNotRecorded(Text(what));
}

}  // namespace tw
