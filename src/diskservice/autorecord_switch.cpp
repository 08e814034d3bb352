// Command 500, the Autorecord check box, and the tick of timer 2.
#include "diskservice/autorecord_switch.h"

#include "core/program_state.h"
#include "core/window_services.h"
#include "diskservice/autorecord_poll.h"
#include "diskservice/autorecord_state.h"
#include "win/window_engine.h"

namespace tw {

void SwitchAutorecord() {
  ProgramState& state = State();
  state.autorecord_on = !state.autorecord_on;
  if (win::Control* check = win::GetControl(win::MainWindow(), kAutorecordCheck))
    check->SetCheck(state.autorecord_on);
  SetItemText(kExercisesCaption,
              state.autorecord_on ? "Autorecord records scores from all folders of inserted disks"
                                  : "Autorecord is now off");
  AutorecordState& autorecord = Autorecord();
  // With "!" the next poll takes every filled drive it looks at, not just one new one.
  autorecord.drives_seen = "!";
  // Switching during a search also ends the wait in SearchDrive.
  autorecord.search_depth = 0;
  autorecord.folders_searched = 0;
  if (state.autorecord_on) {
    // Must precede the poll, which would otherwise pass over drive A.
    autorecord.drive_a_turn = true;
    AutorecordPoll();
  } else {
    SetItemText(kAutorecordCheck, "A&utorecord");
  }
}

void AutorecordTick() {
  // A search pumps messages after a recording, so a tick can arrive in the middle of it; the depth
  // test keeps a second search from starting inside the first.
  if (State().autorecord_on && Autorecord().search_depth == 0) AutorecordPoll();
}

}  // namespace tw
