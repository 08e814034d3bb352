// The handlers of the main window's command table. Each gets the command number and the
// notification code of its WM_COMMAND.
#pragma once

#include "shell/command_table.h"

namespace tw {

// The options: mode switch, update directories, option toggles, expected level and percent.
CommandOutcome ModeSwitchCommand(int command, int notification);       // 101, 102
CommandOutcome UpdateDirectoriesCommand(int command, int notification);  // 103
CommandOutcome OptionToggleCommand(int command, int notification);     // 104 to 108
CommandOutcome ExpectedLevelCommand(int command, int notification);    // 450 to 459
CommandOutcome ExpectedPercentCommand(int command, int notification);  // 470 to 499, "100"

// The lists, the boxes and the view radio buttons.
CommandOutcome StudentsListCommand(int command, int notification);   // 171
CommandOutcome ExercisesListCommand(int command, int notification);  // 172
CommandOutcome StudentDiskBoxCommand(int command, int notification);  // 202
CommandOutcome DataFileBoxCommand(int command, int notification);    // 203
CommandOutcome ViewStudentDiskCommand(int command, int notification);  // 401
CommandOutcome ViewDataFileCommand(int command, int notification);     // 402
CommandOutcome ViewAllExercisesCommand(int command, int notification);  // 403
CommandOutcome ViewSelectedExercisesCommand(int command, int notification);  // 404
CommandOutcome ViewEveryStudentCommand(int command, int notification);  // 405
CommandOutcome ViewOneStudentCommand(int command, int notification);    // 406

}  // namespace tw
