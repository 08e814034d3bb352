// What a recording leaves for the Record command handler and for Autorecord.
#pragma once

#include "text/short_text.h"

namespace tw {

// How a recording ended.
enum class RecordOutcome {
  kRecorded,    // the data file holds the disk's scores (or the disk had none)
  kDiskNotRead, // the student disk's scores could not be taken in: nothing was recorded
  kNotSaved,    // the data file could not be written: it holds what it held before
  kRefused,     // the boxes were refused before anything was read: nothing was recorded
};

struct RecordState {
  // Text for the handler to show, cut at 255 characters; "V" or "Q" asks it to switch to that
  // tutor's mode. The handler empties it before each recording.
  Text result_message;
  // The student's key as the handler selects it in the students list ("Smith, Ann" for Vorendale,
  // "Smith Ann" for Quillfen); emptied by the handler before each recording.
  Text recorded_student;
  // The same student as "Ann Smith", for the messages.
  Text recorded_display_name;
  // Set when the viewed file lies on a removable drive: the handler then shows the student and
  // offers to record the next disk.
  bool removable_disk = false;
  // "!" when the student disk holds "kopy.bat", else empty; Autorecord appends it to its status.
  ShortText<1> kopy_marker;
  // Set by RecordScores; the teacher has been told of a failure, and no success text may follow.
  RecordOutcome outcome = RecordOutcome::kRecorded;
  // What the recording left out of the data file, of which the teacher was warned ("a score of
  // Jo, Bo"), for the closing words; emptied by RecordScores.
  Text not_recorded;
};

// "V" or "Q": the result message asks for the other tutor's mode.
bool IsSwitchMarker(const Text& message);

// Adds what (when not empty) to what the recording left out.
void NoteNotRecorded(const Text& what);

// The one program-wide record.
RecordState& Recording();
// Back to the start-up state (tests between cases).
void ResetRecordState();

}  // namespace tw
