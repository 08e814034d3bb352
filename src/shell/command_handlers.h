// The handlers of the main window's command table (shell/command_table.cpp names the commands of
// each). Each gets the command number and the notification code of its WM_COMMAND.
#pragma once

#include "shell/command_table.h"

namespace tw {

// The options: mode switch, update directories, option toggles, expected level and percent.
CommandOutcome ModeSwitchCommand(int command, int notification);
CommandOutcome UpdateDirectoriesCommand(int command, int notification);
CommandOutcome OptionToggleCommand(int command, int notification);
CommandOutcome ExpectedLevelCommand(int command, int notification);
CommandOutcome ExpectedPercentCommand(int command, int notification);

// The lists, the boxes and the view radio buttons.
CommandOutcome StudentsListCommand(int command, int notification);
CommandOutcome ExercisesListCommand(int command, int notification);
CommandOutcome StudentDiskBoxCommand(int command, int notification);
CommandOutcome DataFileBoxCommand(int command, int notification);
CommandOutcome ViewStudentDiskCommand(int command, int notification);
CommandOutcome ViewDataFileCommand(int command, int notification);
CommandOutcome ViewAllExercisesCommand(int command, int notification);
CommandOutcome ViewSelectedExercisesCommand(int command, int notification);
CommandOutcome ViewEveryStudentCommand(int command, int notification);
CommandOutcome ViewOneStudentCommand(int command, int notification);

}  // namespace tw
