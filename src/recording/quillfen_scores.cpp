#include "recording/quillfen_scores.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "database/code_table.h"
#include "database/data_file.h"
#include "database/default_set_table.h"
#include "database/key_list_room.h"
#include "database/main_lists.h"
#include "database/pair_packing.h"
#include "database/score_merge.h"
#include "database/set_numbers.h"
#include "database/student_view.h"
#include "database/view_state.h"
#include "database/viewed_file.h"
#include "platform/dos_fs.h"
#include "recording/left_out_students.h"
#include "recording/quillfen_levels.h"
#include "recording/quillfen_line.h"
#include "recording/quillfen_name_file.h"
#include "recording/quillfen_reading.h"
#include "recording/record_state.h"
#include "recording/warning_budget.h"
#include "shell/profile.h"
#include "shell/text_ops.h"
#include "shell/window_services.h"

namespace tw {

namespace {

// Highest position of a recorded student's score string that the recording summary looks at.
constexpr std::size_t kSummaryPositions = 220;

bool IsLevelDigit(char c) { return c >= '0' && c <= '9'; }

// The display name of a score-file key, "Smith Ann" giving "Ann Smith".
Text DisplayNameOf(const Text& key) {
  const std::size_t space = CharPos(' ', key);
  if (space == 0) return NameCase(key);
  return NameCase(CopyText(key, space + 1, Text::kMax) + " " + CopyText(key, 1, space - 1));
}

// What a recording run keeps while it walks the lines.
struct RecordingRun {
  Text data_file;
  DoneFlags done_flags;
  int count = 0;    // set numbers handed out so far
  Text limit_message;  // the first exercise left out for want of a set number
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

// Stores one better level of the current student in the data file.
void RecordLevel(RecordingRun& run, const ShortText<3>& code, int k, char level) {
  const Text value = ProfileRead(run.data_file, "Sets", code, "", 200);
  int n = 0;
  if (value.empty()) {
    n = AddSet(run.data_file, code, run.count, true, k);
    if (n == 0 && run.limit_message.empty()) run.limit_message = SetLimitMessage(code);
  } else {
    // A damaged number must not put the level at another exercise's position.
    n = SetNumberOf(value);
  }
  if (n == 0) return;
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

void ReadQuillfenScores(QuillfenForm form) {
  ViewState& views = Views();
  if (form == QuillfenForm::kReport) {
    views.current_scores = ReadQuillfenClassLevels({views.current_student.str()}).front();
    return;
  }
  RecordState& record = Recording();
  const bool recording = form == QuillfenForm::kRecording;
  const bool one_student = form == QuillfenForm::kOneStudent;
  const bool selection = views.selected_count > 0;
  const Text viewed_student = views.current_student;
  Text levels = EmptyLevelString();

  const Text data_file = recording ? FixedDataFilePath() : DataFilePath();
  SelectByCodeIndex(data_file);
  if (!one_student) views.one_student = false;
  if (recording && selection) ReadNameFile();
  win::Control& students = StudentsList();
  win::Control& exercises = ExercisesList();
  if (form == QuillfenForm::kListing || recording) students.ResetContent();
  exercises.ResetContent();

  RecordingRun run;
  if (recording) StartRecordingRun(run);

  WarningBudget budget;
  dos::TextFileReader reader;
  Text opened;
  // Record reads only what the views read as a score file: the data file or another ini file named
  // in the box would give a faked-score warning for every one of its lines.
  const bool score_file = !recording || IsQuillfenScoreFile(views.viewed_file, Mode::kQuillfen);
  const int error =
      score_file ? OpenScoreFile(views.viewed_file, reader, opened) : dos::kFileNotFound;
  if (error != dos::kOk) {
    SayNoScoreFile(error);
    return;
  }
  const bool warns = FirstReadingOf(opened);

  // The listing and recording forms take new students only while the names list has room: the
  // data file's in the recording form, a list of the disk's students in the listing form. Past
  // it a student could not be listed, and a hostile disk of endless names would grow the data
  // file and the students list without end.
  const bool takes_students = form == QuillfenForm::kListing || recording;
  KeyListRoom room = recording ? KeyListRoom(run.data_file, "Names") : KeyListRoom();
  LeftOutStudents left_out;
  std::unordered_set<std::string> listed;  // students put in the students list by this reading

  Text line;
  while (reader.ReadLine(line)) {
    if (!IsQuillfenScoreLine(line)) continue;
    const QuillfenScore score = ParseQuillfenLine(line);
    // A name that cannot be a key of "Names" is passed over, as on a Vorendale disk.
    if (!StorableName(score.student)) continue;
    if (takes_students && !room.Fits(score.student)) {
      left_out.Add(score.student);
      continue;
    }
    if (recording && score.student != views.current_student) levels = EmptyLevelString();
    views.current_student = score.student;
    if ((recording || one_student) && record.recorded_student.empty() && selection) {
      record.recorded_student = views.current_student;
      record.recorded_display_name = DisplayNameOf(views.current_student);
      record.result_message = record.recorded_display_name;
    }
    const bool viewed_students_line = views.current_student == viewed_student;
    if (!QuillfenLineCheck(line)) {
      if (warns && !(one_student && !viewed_students_line)) WarnOfFakedLine(line);
      continue;
    }
    if (one_student && !viewed_students_line) continue;
    const int k = CodeIndex(score.code);
    // The tutor writes digits only; any other level character is no level.
    if (k == 0 || !IsLevelDigit(score.level)) continue;
    const bool shown = !selection || views.viewed_selected[k];
    if (form != QuillfenForm::kListing && RaiseLevel(levels, k, score.level) && recording) {
      RecordLevel(run, score.code, k, score.level);
    }
    if (recording) UpdateDoneFlags(run.data_file, run.done_flags, static_cast<std::size_t>(k));
    // Names are in NameCase, so equal names are equal texts; the list is searched once a name.
    if (listed.insert(views.current_student.str()).second) {
      AddStringOnce(students, views.current_student);
      if (takes_students) room.Add(views.current_student);
    }
    if ((form == QuillfenForm::kListing || recording) && shown) {
      AddStringOnce(exercises, CodeAt(k));
    }
  }
  reader.Close();
  budget.Close();

  Text summary;
  if (form == QuillfenForm::kListing && selection) {
    for (int k = 1; k <= kCodeCount; ++k)
      if (views.viewed_selected[k]) AddStringOnce(exercises, CodeAt(k));
  }
  if (form == QuillfenForm::kListing || recording) {
    summary = CountCaption(exercises.Count(), "exercise");
  }
  if (one_student) {
    views.current_student = viewed_student;
    std::int32_t sum = 0, done = 0;
    for (int k = 1; k <= kCodeCount; ++k) {
      const char level = levels.At(static_cast<std::size_t>(k));
      if (selection ? !views.viewed_selected[k] : level <= '0') continue;
      if (level > '0') {
        ++done;
        sum += level - '0';
      }
      exercises.AddString(Text(CodeAt(k)) + " = " + level);
    }
    summary = views.current_student + "  -  " + SummarySentence(sum, done);
  }
  SetItemText(kStudentsCaption, CountCaption(students.Count(), "student"));
  if (recording && selection && !record.recorded_student.empty()) {
    if (!record.result_message.empty()) record.result_message += "\n\r\n\r";
    record.result_message += RecordedSummary(run.data_file);
  }
  SetItemText(kExercisesCaption, summary);
  if (!run.limit_message.empty()) ShowMessage(run.limit_message);
  if (!left_out.empty()) {
    ShowMessage(recording ? left_out.Message("record", "the data file")
                          : left_out.Message("list", "the students list"));
  }
}

}  // namespace tw
