#include "shell/record_command.h"

#include "core/program_state.h"
#include "core/window_services.h"
#include "database/lists.h"
#include "database/main_lists.h"
#include "database/student_view.h"
#include "recording/closing_words.h"
#include "recording/record_scores.h"
#include "recording/record_state.h"
#include "recording/warning_budget.h"
#include "shell/data_file_box.h"
#include "shell/mode_switch.h"
#include "timer/countdown.h"
#include "win/window_messages.h"

namespace tw {

namespace {

// A disk of the other tutor: switch to its mode and say so.
void SwitchWhenAsked(Text& message) {
  if (message == "Q") {
    SwitchMode(Mode::kQuillfen);
    message =
        "I switched to the Quillfen score processor. After adjusting any needed settings, you can "
        "click RECORD to record the scores.";
  } else if (message == "V") {
    SwitchMode(Mode::kVorendale);
    message =
        "I switched to the Vorendale score processor. After adjusting any needed settings, you "
        "can click RECORD to record the scores.";
  }
}

}  // namespace

void RecordCommand() {
  // A command that records nothing leaves no failure of an earlier one behind for Autorecord.
  Recording().outcome = RecordOutcome::kRecorded;
  if (ShiftHeld()) {
    StartOralTimer();  // restarts a wanted countdown; nothing is recorded
    return;
  }
  if (!CheckBoxes()) {
    Recording().outcome = RecordOutcome::kRefused;
    return;
  }
  RecordState& record = Recording();
  for (;;) {
    record.recorded_student.Clear();
    record.result_message.Clear();
    StartOralTimerForRecording();
    // One disk, one budget: the view of the recorded student reads the file just recorded.
    WarningBudget budget;
    RecordScores();
    if (record.outcome != RecordOutcome::kRecorded) {
      // The teacher was told why; the lists now show what the data file really holds.
      ShowDataFile();
      // A data file that cannot be saved cannot take the next disk either.
      if (record.outcome == RecordOutcome::kNotSaved) break;
      record.result_message = "I didn't record the scores of this disk. ";
    }
    Text& message = record.result_message;
    // A partial recording is no plain success: the closing words say what is missing.
    if (record.outcome == RecordOutcome::kRecorded)
      message = WithWhatWasNotRecorded(message, record.not_recorded);
    SwitchWhenAsked(message);
    if (message.empty()) message = "I recorded the scores. ";
    message += "\n\r\n\r";
    if (record.removable_disk) {
      if (record.outcome == RecordOutcome::kRecorded) {
        win::Control& students = StudentsList();
        students.SelectString(-1, record.recorded_student);
        if (students.GetCurSel() >= 0) ShowOneStudent();
      }
      message += "Do you want to insert another disk and record more scores?";
      if (OralCountdownWanted()) message += "\n\r\n\r";  // room for the large type
    }
    budget.Close();
    if (State().autorecord_on) break;  // Autorecord records one folder and asks nothing
    const int answer = AskUser(message, record.removable_disk ? win::MB_OKCANCEL : win::MB_OK);
    if (!record.removable_disk || answer == win::IDCANCEL) break;
  }
  if (OralCountdownWanted()) StopOralTimer();
}

}  // namespace tw
