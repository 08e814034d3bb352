#include "recording/record_scores.h"

#include "core/data_file_lock.h"
#include "core/profile.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "database/data_file.h"
#include "database/data_file_backups.h"
#include "database/lists.h"
#include "database/main_lists.h"
#include "database/view_state.h"
#include "database/viewed_file.h"
#include "dos/dos_fs.h"
#include "dos/dos_plain_file.h"
#include "recording/convert_score_file.h"
#include "recording/disk_update_hook.h"
#include "recording/quillfen_scores.h"
#include "recording/record_state.h"
#include "recording/record_vorendale.h"
#include "text/text_ops.h"
#include "win/window_messages.h"

namespace tw {

namespace {

// A disk that holds only the other tutor's file: offer to switch to that tutor's mode. On Yes the
// result message becomes the marker and nothing is read.
void OfferOtherTutor(Text& viewed) {
  const Text upper = UpperCopy(viewed);
  const std::string_view u = upper.view();
  struct Other {
    std::string_view own_file, other_file, question;
    const char* marker;
  };
  static constexpr Other kOthers[] = {
      {"SCORE.QF", "VD.VD",
       "This disk has a Vorendale score -- do you want me to switch to the Vorendale score "
       "processor?",
       "V"},
      {"VD.VD", "SCORE.QF",
       "This disk has a Quillfen score -- do you want me to switch to the Quillfen score "
       "processor?",
       "Q"},
  };
  for (const Other& other : kOthers) {
    if (!u.ends_with(other.own_file)) continue;
    const Text theirs = Text(u.substr(0, u.size() - other.own_file.size())) + other.other_file;
    if (!dos::FileExists(theirs) || dos::FileExists(upper)) return;
    if (AskUser(other.question, win::MB_YESNO) == win::IDYES) {
      Recording().result_message = other.marker;
      viewed.Clear();
    }
    return;
  }
}

bool OnRemovableDrive(const Text& viewed) {
  if (viewed.size() < 2 || viewed.At(2) != ':') return false;
  const char letter = UpperChar(viewed.At(1));
  if (letter < 'A' || letter > 'Z') return false;
  return dos::GetDriveType(letter - 'A') == dos::kDriveRemovable;
}

// Why the data file holds none of the run's scores.
Text NotSavedMessage(const Text& data_file) {
  if (ProfileUnreadable(data_file)) {
    return "I couldn't read the data file " + data_file + ", so I didn't save the scores in it. " +
           ReadFailureCause(data_file.view());
  }
  return "I couldn't save the scores in " + data_file + ". " + WriteFailureCause();
}

// Whom the backup of the recording names: the student the run named, else the disk's one student.
Text RecordedSubject() {
  const RecordState& record = Recording();
  if (!record.recorded_student.empty()) return record.recorded_display_name;
  const win::Control& students = StudentsList();
  return students.Count() == 1 ? Text(students.GetItemText(0)) : Text();
}

}  // namespace

void RecordScores() {
  ProgramState& state = State();
  ViewState& views = Views();
  RecordState& record = Recording();
  record.outcome = RecordOutcome::kRecorded;
  record.not_recorded.Clear();
  SetStatus(Status::kBusy);
  ReadStudentDisk();
  if (state.view_source == ViewSource::kDataFile) {
    state.view_source = ViewSource::kStudentDisk;
    ShowViewSource();
  }
  Text not_folded;
  const FoldOutcome fold = FoldScoreFile(FoldFor::kRecord, &not_folded);
  NoteNotRecorded(not_folded);
  if (fold == FoldOutcome::kNotTakenIn) {
    // Recording what the disk held before would leave out its newest scores without a trace.
    record.outcome = RecordOutcome::kDiskNotRead;
    record.removable_disk = OnRemovableDrive(StudentDiskFile(state.student_disk, state.mode));
    SetStatus(Status::kNormal);
    return;
  }

  const Text& disk = state.student_disk;
  views.viewed_file = StudentDiskFile(disk, state.mode);
  record.kopy_marker = dos::FileExists(disk + "\\kopy.bat") ? "!" : "";
  OfferOtherTutor(views.viewed_file);
  record.removable_disk = OnRemovableDrive(views.viewed_file);

  if (state.update_on && !IsSwitchMarker(record.result_message)) {
    if (const DiskUpdate update = CurrentDiskUpdate()) {
      update();
      SetStatus(Status::kBusy);
    }
  }

  FixDataFilePath();
  if (IsSwitchMarker(record.result_message)) {
    SetStatus(Status::kNormal);
    return;
  }

  // Another copy of the program may be recording into the same file: the lock keeps the two
  // apart, and the batch reads the file only once the lock is held.
  DataFileLock lock(FixedDataFilePath(), "record the scores");
  if (!lock.ok()) {
    record.outcome = RecordOutcome::kNotSaved;
    SetStatus(Status::kNormal);
    return;
  }
  // All the run's writes to the data file reach the disk at once, at the end.
  ProfileBatch batch(FixedDataFilePath());
  DataFileBackup backup(FixedDataFilePath(), BackupOperation::kRecord);
  if (!backup.Kept()) {
    batch.Finish();
    lock.Release();
    record.outcome = RecordOutcome::kNotSaved;
    SetStatus(Status::kNormal);
    ShowMessage(backup.FailureMessage("record the scores"));
    return;
  }
  std::vector<Text> warnings;
  if (state.mode == Mode::kQuillfen) {
    ReadQuillfenScores(QuillfenForm::kRecording);
  } else {
    warnings = RecordVorendaleScores();
  }
  const bool saved = batch.Finish();
  const Text not_saved = saved ? Text() : NotSavedMessage(FixedDataFilePath());
  backup.SetSubject(RecordedSubject().view());
  backup.Finish();
  lock.Release();  // the warnings of the reading show now
  SetStatus(Status::kNormal);
  if (!saved) {
    record.outcome = RecordOutcome::kNotSaved;
    // The captions counted the students as recorded: behind the box the lists show what the data
    // file holds instead.
    ShowDataFile();
    ShowMessage(not_saved);
  }
  for (const Text& warning : warnings) ShowMessage(warning);
}

}  // namespace tw
