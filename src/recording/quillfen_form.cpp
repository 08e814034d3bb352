/*
 * Prepares one reading of a score file and keeps its student bookkeeping: Begin sets the
 * selection, TakeLists binds the list boxes, OpenViewed opens the file, and for lines walked
 * afterwards ListCurrentStudent and NoteRecordedStudent work from the current student.
 */
#include "recording/quillfen_form.h"

#include "core/window_services.h"
#include "database/main_lists.h"
#include "recording/quillfen_reading.h"
#include "recording/record_state.h"
#include "recording/warning_budget.h"
#include "text/text_ops.h"

namespace tw {

namespace {

// The display name of a score-file key, "Smith Ann" giving "Ann Smith".
Text DisplayNameOf(const Text& key) {
  // In "Smith Ann" the space is at 6: "Ann" is copied from 7, "Smith" from positions 1 to 5.
  const std::size_t space = CharPos(' ', key);
  if (space == 0) return NameCase(key);
  return NameCase(CopyText(key, space + 1, Text::kMax) + " " + CopyText(key, 1, space - 1));
}

}  // namespace

void Reading::Begin(std::string_view data_file, bool one_student) {
  SelectByCodeIndex(data_file);
  if (!one_student) views.one_student = false;
}

void Reading::TakeLists(bool keep_students) {
  students = &StudentsList();
  exercises = &ExercisesList();
  if (!keep_students) students->ResetContent();
  exercises->ResetContent();
}

void Reading::ListCurrentStudent(KeyListRoom* room) {
  // Names are in NameCase, so equal names are equal texts; the list is searched once a name.
  if (!listed.insert(views.current_student.str()).second) return;
  // TakeLists must have run, since students is null until then.
  AddStringOnce(*students, views.current_student);
  if (room) room->Add(views.current_student);
}

bool OpenViewed(dos::TextFileReader& reader, bool score_file, bool& warns) {
  Text opened;
  // A viewed file that is no score file counts as missing, so the captions change without the
  // message box.
  const int error =
      score_file ? OpenScoreFile(Views().viewed_file, reader, opened) : dos::kFileNotFound;
  if (error != dos::kOk) {
    SayNoScoreFile(error);
    return false;
  }
  warns = FirstReadingOf(opened);
  return true;
}

void NoteRecordedStudent(const Reading& reading) {
  RecordState& record = Recording();
  // A name that ReadNameFile set before the walk wins over the file's first student.
  if (!record.recorded_student.empty() || !reading.selection) return;
  record.recorded_student = reading.views.current_student;
  record.recorded_display_name = DisplayNameOf(reading.views.current_student);
  record.result_message = record.recorded_display_name;
}

}  // namespace tw
