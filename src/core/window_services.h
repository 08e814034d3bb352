// The main window's small services that every subsystem uses: message boxes captioned with the
// mode title, the status caption and cursor, control texts, the student-disk box reader and the
// view-source display.
#pragma once

#include <string_view>

#include "win/window_messages.h"
#include "resources/ids.h"
#include "text/short_text.h"

namespace tw {

enum class Status { kBusy, kNormal, kUpdating };

// A message box owned by the main window, the text cut to 255 characters, the mode title as
// caption; returns the button pressed.
int AskUser(std::string_view text, unsigned flags);
// AskUser with OK and the exclamation icon: the program's warnings. While messages are held back
// (a data file's lock is held), the text waits and shows when the hold ends.
void ShowMessage(std::string_view text);
// Holds warnings back until the matching ShowHeldBackMessages; holds nest.
void HoldBackMessages();
// Ends one hold; when it was the last, shows the warnings held back, in order.
void ShowHeldBackMessages();
// Ends one hold; when it was the last, forgets the warnings held back.
void DiscardHeldBackMessages();
void SetItemText(int control_id, std::string_view text);
// Sets the cursor and caption of a status and keeps the caption as the status caption.
void SetStatus(Status status);
// The caption SetStatus set last ("Score Processor" until the first call).
const Text& StatusCaption();
// Back to "Score Processor" with no message held back (start-up, and tests between cases).
void ResetStatusCaption();
// Reads the student-disk box (up to 249 characters) into the student-disk path: a typed host
// path in its DOS form, then trailing "\" and blanks, then leading blanks removed.
void ReadStudentDisk();
// The box text as ReadStudentDisk takes it: a typed host path in its DOS form, then trailing "\"
// and blanks, then leading blanks removed.
Text TrimmedStudentDisk(std::string_view box_text);
void ShowViewSource();
bool ShiftHeld();
// Checks radio button id of a group and unchecks the others of the same group.
void CheckRadio(int first_id, int last_id, int checked_id);

}  // namespace tw
