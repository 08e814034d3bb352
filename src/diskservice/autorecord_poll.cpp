#include "diskservice/autorecord_poll.h"

#include "core/window_services.h"
#include "diskservice/autorecord_search.h"
#include "diskservice/autorecord_state.h"
#include "dos/dos_fs.h"
#include "recording/record_state.h"
#include "text/text_ops.h"
#include "win/window_engine.h"

namespace tw {

namespace {

constexpr int kDriveCount = 26;

bool Contains(const ShortText<30>& letters, char letter) { return CharPos(letter, letters) != 0; }

// The filled removable drives this poll takes, in alphabetical order: every one that was seen
// before, and at most one newly filled, the highest (all of them right after switching on).
ShortText<30> PresentDrives(const AutorecordState& autorecord) {
  const bool nothing_known = autorecord.drives_seen == "!";
  ShortText<30> present;
  bool may_take_new = true;
  for (int drive = kDriveCount; drive >= 1; --drive) {
    if (drive == 1 && !autorecord.drive_a_turn) continue;
    if (dos::GetDriveType(drive - 1) != dos::kDriveRemovable) continue;
    if (!dos::DiskPresent(drive - 1)) continue;
    const char letter = static_cast<char>('A' + drive - 1);
    const bool known = Contains(autorecord.drives_seen, letter);
    if (!nothing_known && !known && !may_take_new) continue;
    present = ShortText<30>(std::string(1, letter) + present.str());
    if (!known) may_take_new = false;
  }
  // Drive A keeps its last state on the polls that do not look at it.
  if (!autorecord.drive_a_turn && autorecord.drives_seen.At(1) == 'A')
    present = ShortText<30>("A" + present.str());
  return present;
}

// The last letter of present that seen does not hold; 0 when there is none.
char NewDrive(const ShortText<30>& present, const ShortText<30>& seen) {
  for (std::size_t i = present.size(); i >= 1; --i)
    if (!Contains(seen, present.At(i))) return present.At(i);
  return 0;
}

void SearchDrive(char letter) {
  ClosePopup();
  AutorecordState& autorecord = Autorecord();
  autorecord.score_files_found = 0;
  autorecord.search_depth = 0;
  autorecord.folders_searched = 0;
  autorecord.search_stopped = false;
  const Text drive(std::string(1, letter) + ":");
  if (win::Control* box = win::GetControl(win::MainWindow(), kStudentDiskBox)) {
    box->ResetContent();
    box->SetText(drive);
  }
  SearchFolder(drive);
  while (autorecord.search_depth > 0)
    if (!win::PumpMessages()) break;
  // After a recording that could not be saved the status line keeps what switching off wrote.
  if (autorecord.search_stopped) return;
  SetItemText(kExercisesCaption, IntToText(autorecord.score_files_found) +
                                     " score files found and processed (" +
                                     IntToText(autorecord.folders_searched) + " folders searched)" +
                                     Recording().kopy_marker);
}

}  // namespace

// A Linux desktop has no system pop-up that a disk change brings up: nothing to close.
void ClosePopup() {}

void AutorecordPoll() {
  ClosePopup();
  // Mounts and unmounts since the last poll give their volumes letters or take them away.
  dos::RefreshRemovableMediaIfChanged();
  AutorecordState& autorecord = Autorecord();
  const ShortText<30> present = PresentDrives(autorecord);
  autorecord.drive_a_turn = !autorecord.drive_a_turn;
  if (present == autorecord.drives_seen) return;
  if (present.empty()) {
    autorecord.drives_seen.Clear();
    SetItemText(kAutorecordCheck, "A&utorecord");
    return;
  }
  SetItemText(kAutorecordCheck, Text("A&utorecord: ") + present);
  const char letter = NewDrive(present, autorecord.drives_seen);
  autorecord.drives_seen = present;
  if (letter != 0) SearchDrive(letter);
}

}  // namespace tw
