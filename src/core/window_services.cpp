/*
 * Puts messages, caption, cursor and control texts on the main window for the rest of the program.
 * Warnings go through ShowMessage, which opens a box at once or queues the text while the hold
 * count is above zero, so each hold needs one matching show or discard call. The helpers that set
 * control texts and radio buttons skip an id that has no control.
 */
#include "core/window_services.h"

#include <vector>

#include "core/program_state.h"
#include "dos/dos_fs.h"
#include "text/text_ops.h"
#include "win/controls.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

Text g_status_caption("Score Processor");
// Holds not yet ended. An inner hold that ends, even by a discard, leaves the queue to the outer
// one, whose end shows or drops all of it.
int g_message_holds = 0;
std::vector<Text> g_held_messages;

win::Control* MainControl(int id) { return win::GetControl(win::MainWindow(), id); }

}  // namespace

int AskUser(std::string_view text, unsigned flags) {
  return win::Services().MessageBox(win::MainWindow(), Text(text).view(), ModeTitle(), flags);
}

void ShowMessage(std::string_view text) {
  if (g_message_holds > 0) {
    g_held_messages.emplace_back(text);
    return;
  }
  AskUser(text, win::MB_OK | win::MB_ICONEXCLAMATION);
}

void HoldBackMessages() { ++g_message_holds; }

void DiscardHeldBackMessages() {
  if (g_message_holds > 0 && --g_message_holds == 0) g_held_messages.clear();
}

void ShowHeldBackMessages() {
  if (g_message_holds == 0 || --g_message_holds > 0) return;
  std::vector<Text> held;
  // The queue is emptied before the first box opens, so a warning held meanwhile cannot change the
  // vector being walked.
  held.swap(g_held_messages);
  for (const Text& text : held) ShowMessage(text);
}

void SetItemText(int control_id, std::string_view text) {
  if (win::Control* control = MainControl(control_id)) control->SetText(text);
}

void SetStatus(Status status) {
  const win::Hwnd main = win::MainWindow();
  switch (status) {
    case Status::kBusy:
      g_status_caption = "Processing score information ...";
      break;
    case Status::kNormal:
      // The title is taken now; a later change of mode needs another call to reach the caption.
      g_status_caption = ModeTitle();
      break;
    case Status::kUpdating:
      g_status_caption = "Hit ESC to cancel. Updating the disk ...";
      break;
  }
  win::SetCursor(main, status == Status::kNormal ? win::Cursor::kArrow : win::Cursor::kHourglass);
  win::SetCaption(main, g_status_caption);
}

const Text& StatusCaption() { return g_status_caption; }

void ResetStatusCaption() {
  g_status_caption = "Score Processor";
  g_message_holds = 0;
  g_held_messages.clear();
}

Text TrimmedStudentDisk(std::string_view box_text) {
  Text path(dos::TypedPathToDos(box_text));
  while (path.Last() == '\\' || path.Last() == ' ') path.DropLast();
  while (path.At(1) == ' ') path.DropFirst();
  return path;
}

void ReadStudentDisk() {
  const win::Control* box = MainControl(kStudentDiskBox);
  State().student_disk = TrimmedStudentDisk(box ? box->GetText(250) : std::string());
}

void ShowViewSource() {
  const bool disk = State().view_source == ViewSource::kStudentDisk;
  CheckRadio(kStudentDiskRadio, kDataFileRadio, disk ? kStudentDiskRadio : kDataFileRadio);
  SetItemText(kStudentDiskViewingLabel, disk ? "<- viewing" : "");
  SetItemText(kDataFileViewingLabel, disk ? "" : "<- viewing");
}

bool ShiftHeld() { return win::Services().ShiftHeld(); }

void CheckRadio(int first_id, int last_id, int checked_id) {
  // The group's ids must be consecutive, since the loop tries each number in the range.
  for (int id = first_id; id <= last_id; ++id)
    if (win::Control* control = MainControl(id)) control->SetCheck(id == checked_id);
}

}  // namespace tw
