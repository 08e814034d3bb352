#include "recording/record_vorendale.h"

#include "core/profile.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "database/carry_selection.h"
#include "database/data_file.h"
#include "database/key_check.h"
#include "database/key_list_room.h"
#include "database/lists.h"
#include "database/main_lists.h"
#include "database/score_merge.h"
#include "database/score_string.h"
#include "database/set_numbers.h"
#include "database/student_view.h"
#include "database/view_state.h"
#include "recording/left_out_scores.h"
#include "recording/record_state.h"
#include "text/text_ops.h"

namespace tw {

namespace {

constexpr char kFakedMark = '1';

Text RecordedCaption(int count, const char* noun) {
  return CountCaption(count, noun) + " recorded";
}

// The student the teacher is told about: from "VD" of the student file, else its first student.
void NameRecordedStudent(const Text& viewed) {
  RecordState& record = Recording();
  const Text first = ProfileRead(viewed, "VD", "First name", "", 20);
  const Text last = ProfileRead(viewed, "VD", "Last name", "", 20);
  if (!last.empty()) {
    record.recorded_display_name = NameCase(first + " " + last);
    record.recorded_student = last + ", " + first;
  } else {
    const std::vector<Text> keys = ProfileListKeys(viewed, "Names");
    record.recorded_student = keys.empty() ? Text() : keys.front();
    const Text& key = record.recorded_student;
    // "Smith, Ann" gives "Ann Smith": the comma before the space goes.
    const std::size_t space = CharPos(' ', key);
    record.recorded_display_name =
        NameCase(space == 0 ? key
                            : CopyText(key, space + 1, Text::kMax) + " " +
                                  CopyText(key, 1, space >= 2 ? space - 2 : 0));
  }
  const Text format = ProfileRead(viewed, "Misc", "Format", "", 9);
  const Text edition = UpperCopy(format);
  if (edition == "WINDOWS") ++State().win_vd;
  if (edition == "DOS") ++State().dos_vd;
  const Text& display = record.recorded_display_name;
  if (display.empty()) {
    record.result_message = "I recorded the scores.";
  } else {
    record.result_message =
        display + " used " + (format.empty() ? Text() : format + " ") + "Vorendale.";
  }
}

// Lists the student file's exercises and maps their set numbers to the data file's, numbering the
// new ones. Exercises that find no free set number, or whose name cannot be a key, stay unmapped
// and are not counted as recorded.
void MapExercises(const Text& viewed, const Text& data_file, int& count, LeftOutOfFile& left_out) {
  ViewState& views = Views();
  const bool selection = views.selected_count > 0;
  win::Control& exercises = ExercisesList();
  exercises.ResetContent();
  int recorded = 0;
  for (const Text& key : ProfileListKeys(viewed, "Sets")) {
    ++recorded;
    if (!selection) exercises.AddString(key);
    const int s = SetNumberOf(ProfileRead(viewed, "Sets", key, "", 200));
    if (selection && s > 0 && views.viewed_selected[s]) exercises.AddString(key);
    if (s == 0) continue;
    int t = SetNumberOf(ProfileRead(data_file, "Sets", key, "", 200));
    if (t == 0) {
      if (!StorableName(key)) {
        left_out.unstorable_exercises.Add(key, 0);
        --recorded;
        continue;
      }
      t = AddSet(data_file, key, count, false, 0);
      if (t == 0) {
        left_out.past_limit.Add(key);
        --recorded;
        continue;
      }
    }
    views.set_map[static_cast<std::size_t>(s)] = static_cast<std::int16_t>(t);
  }
  SetItemText(kExercisesCaption, RecordedCaption(recorded, "exercise"));
}

// The current student's scores that the merge would carry into the data file.
std::int64_t MappedScores() {
  const ViewState& views = Views();
  const Text& scores = views.current_scores;
  std::int64_t count = 0;
  for (std::size_t i = 1; i <= scores.size() && i < static_cast<std::size_t>(kSetMapSize); ++i) {
    if (views.set_map[i] != 0 && ScoreCharValue(scores.At(i), Mode::kVorendale)) ++count;
  }
  return count;
}

// Merges the current student's checked scores into the data file; a failed check leaves the faked
// mark, even over a higher earlier score. A character that is no score (one above 100 percent, as
// a file named in the box may hold) is not carried over, as the fold of score.vd never writes one:
// it would stand above every genuine score to come.
void MergeCurrentStudent(const Text& data_file) {
  const ViewState& views = Views();
  // The whole string is read: a shorter read would cut the sets above it when written back.
  Text stored = ProfileRead(data_file, "Names", views.current_student, "", kSetStringSize);
  const Text& scores = views.current_scores;
  for (std::size_t i = 1; i <= scores.size() && i < static_cast<std::size_t>(kSetMapSize); ++i) {
    const int m = views.set_map[i];
    if (m == 0) continue;
    const auto pos = static_cast<std::size_t>(m);
    stored.PadTo(pos, '!');
    if (ScoreCharValue(scores.At(i), Mode::kVorendale))
      MergeScoreChar(stored, pos, scores.At(i), '!');
    if (views.check_flags.At(i) == '0') stored.SetAt(pos, kFakedMark);
  }
  ProfileWrite(data_file, "Names", views.current_student, stored);
}

// The recorded student's summary over the selected exercises, from the student file.
Text RecordedSummary(const Text& viewed) {
  const ViewState& views = Views();
  const Text scores =
      ProfileRead(viewed, "Names", Recording().recorded_student, "", kSetStringSize);
  std::int32_t sum = 0, done = 0;
  for (std::size_t i = 1; i <= scores.size() && i <= static_cast<std::size_t>(kSetTableSize); ++i) {
    const int code = static_cast<unsigned char>(scores.At(i));
    if (code > '!' && views.viewed_selected[i]) {
      ++done;
      sum += code - 50;
    }
  }
  return SummarySentence(sum, done);
}

}  // namespace

std::vector<Text> RecordVorendaleScores() {
  ViewState& views = Views();
  RecordState& record = Recording();
  const Text viewed = views.viewed_file;
  const Text data_file = FixedDataFilePath();
  // The caller holds the data file as the run's batch of writes; the student file is only read,
  // key by key, so it is held too.
  const ProfileBatch reading_viewed(viewed);

  int count = ReadSetCount(data_file);
  views.set_map.fill(0);

  win::Control& students = StudentsList();
  students.ResetContent();
  const int student_count = FillStudentsList(viewed);
  SetItemText(kStudentsCaption, RecordedCaption(student_count, "student"));

  const bool selection = views.selected_count > 0;
  if (selection) {
    NameRecordedStudent(viewed);
    CarrySelectionOver();
  }
  LeftOutOfFile left_out;
  MapExercises(viewed, data_file, count, left_out);
  views.one_student = false;

  // New students are taken only while the data file's names list has room: past it a student
  // could not be listed there, and its entry would show cut.
  KeyListRoom room(data_file, "Names");
  // What the key check reads besides each student's own lines ("Misc" and "Sets" of the viewed
  // file) is read once: the loop writes only students' lines, even when the viewed file is the
  // data file itself.
  const KeyCheckSets check_sets = ReadKeyCheckSets();
  int recorded = 0;
  for (const std::string& name : ListEntries(students)) {
    views.current_student = name;
    KeyCheck(check_sets);
    if (!StorableName(name)) {
      left_out.unstorable_students.Add(views.current_student, MappedScores());
      continue;
    }
    if (!room.Fits(name)) {
      left_out.no_room.Add(views.current_student, MappedScores());
      continue;
    }
    MergeCurrentStudent(data_file);
    room.Add(name);
    ++recorded;
  }
  if (recorded != student_count) {
    SetItemText(kStudentsCaption, RecordedCaption(recorded, "student"));
  }
  if (selection) AddMissingSelectedExercises(false);

  if (selection && !record.recorded_student.empty()) {
    record.result_message += "\n\r\n\r";
    record.result_message += RecordedSummary(viewed);
  }
  if (student_count == 0) record.result_message = "No SCORE file";
  NoteNotRecorded(left_out.What());
  return left_out.Warnings("the data file");
}

}  // namespace tw
