#include "shell/mode_switch.h"

#include "core/settings.h"
#include "core/window_services.h"
#include "shell/data_file_box.h"
#include "win/window_engine.h"

namespace tw {

void SwitchMode(Mode new_mode) {
  ProgramState& s = State();
  WriteStateSetting(DataFileSetting(s.mode));
  s.mode = new_mode;
  // The defaults differ from those of start-up: a mode never used before gets the other mode's
  // first-run name.
  const Mode other = new_mode == Mode::kQuillfen ? Mode::kVorendale : Mode::kQuillfen;
  s.data_file_name = ReadSetting(SettingKey(DataFileSetting(new_mode)),
                                 RuleOf(DataFileSetting(other)).default_text);
  NoteDataFileFromOutside();
  SetItemText(kDataFileBox, s.data_file_name);
  SetStatus(Status::kNormal);
  win::PostCommand(win::MainWindow(), kDataFileRadio);
}

}  // namespace tw
