// Every number the main window and its dialogs go by: commands (menu items, accelerators, and the
// controls whose clicks are commands), control ids of the templates "M", "N" and "O", and the
// main window's timers. The templates, the menu and accelerator tables, the command table, the
// menu help lines, the handlers and the tests all take their numbers from here; this header
// includes nothing, so every layer may use it.
#pragma once

namespace tw {

// Commands of the menu "M" and the accelerator table "M". A push button, radio button or check
// box of the main window sends its own id as a command; the buttons' ids are named as the
// commands they are, the others are under the controls below.
inline constexpr int kFocusBackCommand = 98;     // Shift+Tab
inline constexpr int kFocusForwardCommand = 99;  // Tab
inline constexpr int kVorendaleModeCommand = 101;
inline constexpr int kQuillfenModeCommand = 102;
inline constexpr int kUpdateDirectoriesCommand = 103;
inline constexpr int kUpdateOnCommand = 104;   // the option toggles, 104 to 108
inline constexpr int kNoisyCommand = 105;
inline constexpr int kComcomCommand = 106;
inline constexpr int kErazeCommand = 107;
inline constexpr int kMtCommand = 108;
inline constexpr int kSetOralTimerCommand = 111;
inline constexpr int kBeginOralTimerCommand = 112;  // also Alt+B
inline constexpr int kCancelOralTimerCommand = 113;
inline constexpr int kHelpCommand = 204;  // also F1
inline constexpr int kPrintCommand = 303;   // button "&Print", File "&Print", Alt+P
inline constexpr int kRecordCommand = 305;  // button "&Record", File "&Record scores", Alt+R
inline constexpr int kBrowseCommand = 306;  // button "&Browse", File "&Browse for student scores"
inline constexpr int kDeleteStudentCommand = 310;
inline constexpr int kExportCsvCommand = 311;   // File "&Export the class as CSV..."
inline constexpr int kPrintTableCommand = 312;  // File "Print the &table..."
inline constexpr int kChartsCommand = 313;  // File "&Charts...": the charts window
inline constexpr int kUndoDataFileChangeCommand = 314;  // File "&Undo last change of the data file"
// File "Restore an &older version of the data file...": the versions kept, in dialog "P"
inline constexpr int kRestoreVersionCommand = 315;
inline constexpr int kFillGradebookCommand = 316;  // File "Fill in a &gradebook file..."
inline constexpr int kReportCardsCommand = 317;    // File "Report c&ards..."
inline constexpr int kUpdateDisksNowCommand = 340;
inline constexpr int kExitCommand = 350;
inline constexpr int kWebUpdateCommand = 997;
inline constexpr int kStopCopyingCommand = 998;  // Esc: stops a disk update in progress
inline constexpr int kAboutCommand = 999;

// The expected levels 0 to 9 of Quillfen are 450 + the level.
inline constexpr int kExpectedLevelFirstCommand = 450;
inline constexpr int kExpectedLevelLastCommand = 459;
constexpr int ExpectedLevelItem(int level) { return kExpectedLevelFirstCommand + level; }

// The expected percents 70 to 99 of Vorendale are 400 + the percent, but 500 is Autorecord's
// command; the item "100" is 469, just below their block and used by nothing else, which keeps
// the whole pop-up within 469 to 499.
inline constexpr int kExpectedPercentFirstCommand = 470;  // "70"
inline constexpr int kExpectedPercentLastCommand = 499;   // "99"
inline constexpr int kExpectedPercent100Command = 469;
constexpr int ExpectedPercentItem(int percent) {
  return percent == 100 ? kExpectedPercent100Command : 400 + percent;
}

// Controls of the main window "M".
inline constexpr int kStudentsList = 171;
inline constexpr int kExercisesList = 172;
inline constexpr int kExercisesCaption = 190;
inline constexpr int kStudentsCaption = 191;
inline constexpr int kStudentDiskBox = 202;
inline constexpr int kDataFileBox = 203;
inline constexpr int kStudentDiskRadio = 401;  // the radio buttons are commands too (Alt+S .. Alt+N)
inline constexpr int kDataFileRadio = 402;
inline constexpr int kAllExercisesRadio = 403;
inline constexpr int kSelectedExercisesRadio = 404;
inline constexpr int kEveryStudentRadio = 405;
inline constexpr int kOneStudentRadio = 406;
inline constexpr int kStudentDiskViewingLabel = 411;
inline constexpr int kDataFileViewingLabel = 412;
inline constexpr int kAutorecordCheck = 500;  // command 500, also Alt+V

// OK and Cancel of every dialog: the numbers the window engine knows as IDOK and IDCANCEL.
inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;

// Controls of the update directories dialog "N".
inline constexpr int kVorendaleDirField = 100;
inline constexpr int kQuillfenDirField = 101;

// Controls of the oral timer dialog "O".
inline constexpr int kOralSoundFileField = 100;
inline constexpr int kOralMinutesField = 101;
inline constexpr int kOralTestButton = 3;
inline constexpr int kOralAutoStartCheck = 104;

// Controls of the dialog "P" of the versions to restore.
inline constexpr int kVersionsList = 100;

// The main window's timers.
inline constexpr int kOralTimer = 1;        // 1000 ms, while an oral countdown runs
inline constexpr int kAutorecordTimer = 2;  // 500 ms, for the window's whole life

}  // namespace tw
