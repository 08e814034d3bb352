// The dialog templates "M", "N" and "O". Places and sizes are in dialog units.
#include "resources/templates.h"

namespace tw::res {

namespace {

using C = ControlKind;

constexpr unsigned kListStyle = kSorted | kNotify | kVScroll | kBorder;
constexpr unsigned kComboStyle = kSorted | kAutoHScroll | kVScroll;
constexpr unsigned kFieldStyle = kBorder | kTabStop | kAutoHScroll;

// The main window. No control is a tab stop: Tab and Shift+Tab are accelerators. Its radio
// buttons and its check box never mark themselves; the program sets their marks.
constexpr ControlTemplate kMainControls[] = {
    {kStudentsCaption, C::kStatic, "Students", 4, 2, 106, 10, kCentered},
    {kStudentDiskRadio, C::kRadioButton, "&Student disk:", 122, 2, 60, 10, kNoStyle},
    {kStudentDiskViewingLabel, C::kStatic, "x", 190, 2, 46, 10, kNoStyle},
    {kDataFileRadio, C::kRadioButton, "&Data file:", 122, 77, 60, 10, kNoStyle},
    {kDataFileViewingLabel, C::kStatic, "x", 190, 77, 46, 10, kNoStyle},
    {kStudentsList, C::kListBox, "", 4, 13, 106, 88, kListStyle},
    {kDataFileBox, C::kComboBox, "", 114, 89, 124, 94, kComboStyle},
    {kRecordCommand, C::kPushButton, "&Record", 127, 38, 40, 14, kNoStyle},
    {kStudentDiskBox, C::kComboBox, "", 114, 15, 124, 94, kComboStyle},
    {kBrowseCommand, C::kPushButton, "&Browse", 185, 38, 40, 14, kNoStyle},
    {kAutorecordCheck, C::kCheckBox, "A&utorecord", 122, 56, 107, 12, kNoStyle},
    {kPrintCommand, C::kPushButton, "&Print", 197, 210, 40, 14, kNoStyle},
    {kExercisesCaption, C::kStatic, "Exercises", 4, 105, 234, 10, kCentered},
    {kExercisesList, C::kListBox, "", 4, 118, 234, 81, kListStyle | kExtendedSel},
    {-1, C::kStatic, "View", 13, 206, 24, 10, kNoStyle},
    {kAllExercisesRadio, C::kRadioButton, "&all exercises", 45, 206, 60, 10, kNoStyle},
    {kSelectedExercisesRadio, C::kRadioButton, "sele&cted exercises", 113, 206, 74, 10, kNoStyle},
    {-1, C::kStatic, "from", 13, 220, 24, 10, kNoStyle},
    {kEveryStudentRadio, C::kRadioButton, "&every student", 45, 220, 60, 10, kNoStyle},
    {kOneStudentRadio, C::kRadioButton, "o&ne student", 113, 220, 74, 10, kNoStyle},
    {-1, C::kBlackFrame, "", 7, 217, 182, 1, kNoStyle},     // rule between the radio rows
    {-1, C::kBlackFrame, "", 115, 31, 120, 41, kNoStyle},   // box around Record, Browse, Autorecord
};

constexpr ControlTemplate kUpdateDirectoriesControls[] = {
    {-1, C::kStatic, "Vorendale", 4, 5, 40, 10, kCentered},
    {kVorendaleDirField, C::kEdit, "", 46, 4, 156, 12, kFieldStyle},
    {-1, C::kStatic, "Quillfen", 4, 25, 40, 10, kCentered},
    {kQuillfenDirField, C::kEdit, "", 46, 24, 156, 12, kFieldStyle},
    {-1, C::kStatic,
     "When you record scores, student disks can automatically be updated from these directories.",
     9, 44, 123, 35, kCentered},
    {kOkButton, C::kDefPushButton, "OK", 142, 44, 58, 14, kTabStop},
    {kCancelButton, C::kPushButton, "Cancel", 142, 61, 58, 14, kTabStop},
};

// The oral timer's dialog: the order and texts are fixed; the places are laid out here to fit
// 209 by 95 units, labels on the left of their fields.
constexpr ControlTemplate kOralTimerControls[] = {
    {-1, C::kStatic, "Number of minutes for timer:", 6, 8, 108, 10, kNoStyle},
    {kOralMinutesField, C::kEdit, "", 116, 6, 24, 12, kFieldStyle},
    {-1, C::kStatic, "WAV file:", 6, 26, 38, 10, kNoStyle},
    {kOralSoundFileField, C::kEdit, "", 46, 24, 157, 12, kFieldStyle},
    {-1, C::kStatic, "Use these functions for giving oral exams.", 6, 44, 140, 10, kNoStyle},
    {kOralTestButton, C::kPushButton, "Test", 150, 42, 53, 14, kTabStop},
    {kOralAutoStartCheck, C::kCheckBox, "Start timer automatically when record Vorendale scores", 6,
     60, 197, 12, kTabStop | kAutoCheck},
    {kOkButton, C::kDefPushButton, "OK", 94, 77, 52, 14, kTabStop},
    {kCancelButton, C::kPushButton, "Cancel", 151, 77, 52, 14, kTabStop},
};

// The versions of the data file, newest first, in the order the program adds them.
constexpr ControlTemplate kRestoreVersionControls[] = {
    {-1, C::kStatic,
     "Versions kept, newest first: each is the data file as it was before the change it names.", 6,
     5, 288, 18, kNoStyle},
    {kVersionsList, C::kListBox, "", 6, 25, 288, 74, kNotify | kVScroll | kBorder | kTabStop},
    {kOkButton, C::kDefPushButton, "Restore", 176, 104, 56, 14, kTabStop},
    {kCancelButton, C::kPushButton, "Cancel", 238, 104, 56, 14, kTabStop},
};

}  // namespace

const DialogTemplate kMainDialog{"M",     "Vorendale Score Processor", "Tallwick95", "Arial", 10,
                                 242,     234,                         true,         kMainControls};
const DialogTemplate kUpdateDirectoriesDialog{
    "N", "Give the directories with the exercise files", "", "System", 10, 205, 81, false,
    kUpdateDirectoriesControls};
const DialogTemplate kOralTimerDialog{"O", "Set timer and sound file for oral exams", "", "System", 10,
                                      209, 95, false, kOralTimerControls};
const DialogTemplate kRestoreVersionDialog{
    "P", "Restore an older version of the data file", "", "System", 10, 300, 124, false,
    kRestoreVersionControls};

}  // namespace tw::res
