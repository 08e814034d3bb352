/*
 * Runs the commands that change the mode, the update directories, the on/off options and the two
 * expected scores. A handler that stores a value itself changes ProgramState first and then calls
 * WriteStateSetting, which is handed the setting but no value, so that order matters. The mode
 * command leaves both steps to SwitchMode.
 */
#include "core/program_state.h"
#include "core/settings.h"
#include "core/window_services.h"
#include "diskservice/update_dirs_dialog.h"
#include "resources/ids.h"
#include "shell/command_handlers.h"
#include "shell/mode_switch.h"
#include "win/window_engine.h"

namespace tw {

namespace {

struct OptionItem {
  int command;
  bool ProgramState::*flag;
  Setting setting;
};

// The toggle handler takes flag and setting from the same row, so a row that pairs them wrongly
// would flip one option and save another.
const OptionItem kOptionItems[] = {
    {kUpdateOnCommand, &ProgramState::update_on, Setting::kUpdateOn},
    {kNoisyCommand, &ProgramState::noisy, Setting::kNoisy},
    {kComcomCommand, &ProgramState::comcom, Setting::kComcom},
    {kErazeCommand, &ProgramState::eraze, Setting::kEraze},
    {kMtCommand, &ProgramState::mt, Setting::kMt},
};

}  // namespace

CommandOutcome ModeSwitchCommand(int command, int) {
  SwitchMode(command == kQuillfenModeCommand ? Mode::kQuillfen : Mode::kVorendale);
  return CommandOutcome::kDefault;
}

CommandOutcome UpdateDirectoriesCommand(int, int) {
  EditUpdateDirectories();
  return CommandOutcome::kDefault;
}

// An option goes off at once; it goes on only when the mode has an update directory (after the
// teacher was asked for one). Its key is written either way.
CommandOutcome OptionToggleCommand(int command, int) {
  for (const OptionItem& item : kOptionItems) {
    if (item.command != command) continue;
    bool& flag = State().*item.flag;
    flag = flag ? false : EnsureUpdateDirectory();
    WriteStateSetting(item.setting);
  }
  return CommandOutcome::kDefault;
}

CommandOutcome ExpectedLevelCommand(int command, int) {
  // The level is the distance from the first level command: an id 6 above it stores 6.
  State().expected_level = static_cast<std::int16_t>(command - kExpectedLevelFirstCommand);
  WriteStateSetting(Setting::kExpected);
  return CommandOutcome::kDefault;
}

CommandOutcome ExpectedPercentCommand(int command, int) {
  // 100 has an id of its own; any other percentage is the distance from ExpectedPercentItem(0), so
  // an id 85 above it stores 85.
  State().expected_percent = static_cast<std::int16_t>(
      command == kExpectedPercent100Command ? 100 : command - ExpectedPercentItem(0));
  WriteStateSetting(Setting::kVExpected);
  return CommandOutcome::kDefault;
}

}  // namespace tw
