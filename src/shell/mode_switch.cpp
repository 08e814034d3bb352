#include "shell/mode_switch.h"

#include "platform/window_engine.h"
#include "shell/settings.h"
#include "shell/window_services.h"

namespace tw {

void SwitchMode(Mode new_mode) {
  ProgramState& s = State();
  WriteSetting(DataFileKey(s.mode), s.data_file_name);
  s.mode = new_mode;
  // The defaults differ from those of start-up: a mode never used before gets the other mode's
  // first-run name.
  s.data_file_name = ReadSetting(DataFileKey(new_mode), new_mode == Mode::kQuillfen ? "Scores" : "Data");
  SetItemText(kDataFileBox, s.data_file_name);
  SetStatus(Status::kNormal);
  win::PostCommand(win::MainWindow(), kDataFileRadio);
}

}  // namespace tw
