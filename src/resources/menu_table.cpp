// Menu "M" and the accelerator table "M".
#include "resources/templates.h"

namespace tw::res {

namespace {

using K = MenuItem::Kind;

// A separator carries empty text and command 0, and it takes a position like any other item:
// "&Browse..." is at 0, "&Record scores" at 1, the first separator at 2 and "&Delete student" at
// 3. Adding or removing one shifts every place FindInMenu reports below it. The name after a tab
// is only text to show; the key itself works through its entry in kAccelerators, so the two have
// to be changed together. No two items here share a mnemonic letter, which a new item should keep
// up.
constexpr MenuItem kFileItems[] = {
    {K::kCommand, "&Browse for student scores", kBrowseCommand},
    {K::kCommand, "&Record scores\tAlt-R", kRecordCommand},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Delete student", kDeleteStudentCommand},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Print\tAlt-P", kPrintCommand},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Export the class as CSV...", kExportCsvCommand},
    {K::kCommand, "Fill in a &gradebook file...", kFillGradebookCommand},
    {K::kCommand, "Print the &table...", kPrintTableCommand},
    {K::kCommand, "Report c&ards...", kReportCardsCommand},
    {K::kCommand, "&Charts...", kChartsCommand},
    {K::kCommand, "&Undo last change of the data file", kUndoDataFileChangeCommand},
    {K::kCommand, "Restore an &older version of the data file...", kRestoreVersionCommand},
    {K::kSeparator, "", 0},
    {K::kCommand, "E&xit", kExitCommand},
};

// Four columns, beginning at "70", "80", "90" and "100".
constexpr MenuItem kExpectedPercentItems[] = {
    {K::kCommand, "70", ExpectedPercentItem(70)},
    {K::kCommand, "71", ExpectedPercentItem(71)},
    {K::kCommand, "72", ExpectedPercentItem(72)},
    {K::kCommand, "73", ExpectedPercentItem(73)},
    {K::kCommand, "74", ExpectedPercentItem(74)},
    {K::kCommand, "75", ExpectedPercentItem(75)},
    {K::kCommand, "76", ExpectedPercentItem(76)},
    {K::kCommand, "77", ExpectedPercentItem(77)},
    {K::kCommand, "78", ExpectedPercentItem(78)},
    {K::kCommand, "79", ExpectedPercentItem(79)},
    {K::kCommand, "80", ExpectedPercentItem(80), true},
    {K::kCommand, "81", ExpectedPercentItem(81)},
    {K::kCommand, "82", ExpectedPercentItem(82)},
    {K::kCommand, "83", ExpectedPercentItem(83)},
    {K::kCommand, "84", ExpectedPercentItem(84)},
    {K::kCommand, "85", ExpectedPercentItem(85)},
    {K::kCommand, "86", ExpectedPercentItem(86)},
    {K::kCommand, "87", ExpectedPercentItem(87)},
    {K::kCommand, "88", ExpectedPercentItem(88)},
    {K::kCommand, "89", ExpectedPercentItem(89)},
    {K::kCommand, "90", ExpectedPercentItem(90), true},
    {K::kCommand, "91", ExpectedPercentItem(91)},
    {K::kCommand, "92", ExpectedPercentItem(92)},
    {K::kCommand, "93", ExpectedPercentItem(93)},
    {K::kCommand, "94", ExpectedPercentItem(94)},
    {K::kCommand, "95", ExpectedPercentItem(95)},
    {K::kCommand, "96", ExpectedPercentItem(96)},
    {K::kCommand, "97", ExpectedPercentItem(97)},
    {K::kCommand, "98", ExpectedPercentItem(98)},
    {K::kCommand, "99", ExpectedPercentItem(99)},
    {K::kCommand, "100", ExpectedPercentItem(100), true},
};

// An item's position equals its level, and its command is 450 plus that level, so "&7" sits at
// position 7 and sends 457. Keeping the rows in order without a separator keeps the two in step.
constexpr MenuItem kExpectedLevelItems[] = {
    {K::kCommand, "&0", ExpectedLevelItem(0)},
    {K::kCommand, "&1", ExpectedLevelItem(1)},
    {K::kCommand, "&2", ExpectedLevelItem(2)},
    {K::kCommand, "&3", ExpectedLevelItem(3)},
    {K::kCommand, "&4", ExpectedLevelItem(4)},
    {K::kCommand, "&5", ExpectedLevelItem(5)},
    {K::kCommand, "&6", ExpectedLevelItem(6)},
    {K::kCommand, "&7", ExpectedLevelItem(7)},
    {K::kCommand, "&8", ExpectedLevelItem(8)},
    {K::kCommand, "&9", ExpectedLevelItem(9)},
};

// The separator at position 2 is what puts the two pop-ups at 3 and 4. A pop-up row has command 0
// because it sends nothing itself; its children do. Both child tables must stand above this one,
// as each row takes a span of them.
constexpr MenuItem kOptionsItems[] = {
    {K::kCommand, "&Vorendale Score Processor\tAlt-L", kVorendaleModeCommand},
    {K::kCommand, "&Quillfen Score Processor\tAlt-Q", kQuillfenModeCommand},
    {K::kSeparator, "", 0},
    {K::kPopup, "E&xpected percent - Vorendale", 0, false, kExpectedPercentItems},  // position 3
    {K::kPopup, "&Expected level - Quillfen", 0, false, kExpectedLevelItems},       // position 4
};

// The rows do not follow the order of the ids: kMtCommand (108) is at position 5 and kErazeCommand
// (107) at 6. A position therefore cannot be worked out from a command number; FindMenuCommand
// gives it. The words "(ON/OFF)" are part of the text, so a search by text has to include them.
constexpr MenuItem kUpdateItems[] = {
    {K::kCommand, "&Give update directories...", kUpdateDirectoriesCommand},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Automatic update when record (ON/OFF)", kUpdateOnCommand},
    {K::kCommand, "&Insert-disk voice when update (ON/OFF)", kNoisyCommand},
    {K::kCommand, "&Check for command.com when update (ON/OFF)", kComcomCommand},
    {K::kCommand, "&See if disk empty when update (ON/OFF)", kMtCommand},
    {K::kCommand, "&Erase name/score files when update (ON/OFF)", kErazeCommand},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Update student disks now w/o recording", kUpdateDisksNowCommand},
};

// Of these three only the second has a key, Alt+B, which sends the same command as the item.
constexpr MenuItem kTimerItems[] = {
    {K::kCommand, "&Set Vorendale oral exam timer...", kSetOralTimerCommand},
    {K::kCommand, "&Begin timer without recording scores\tAlt-B", kBeginOralTimerCommand},
    {K::kCommand, "&Cancel timer", kCancelOralTimerCommand},
};

// F1 sends kHelpCommand too, although the first item's text does not name the key.
constexpr MenuItem kHelpItems[] = {
    {K::kCommand, "&How to use Tallwick...", kHelpCommand},
    {K::kSeparator, "", 0},
    {K::kCommand, "&Update this program from the Web", kWebUpdateCommand},
    {K::kSeparator, "", 0},
    {K::kCommand, "&About...", kAboutCommand},
};

// The index of a row here is the bar_position of a MenuPlace, so a new pop-up in the middle would
// renumber those after it. The mnemonics F, O, U, T and H are kept apart from the Alt letters of
// kAccelerators, and a new pop-up needs a letter that is free in both.
constexpr MenuItem kMenuBar[] = {
    {K::kPopup, "&File", 0, false, kFileItems},
    {K::kPopup, "&Options", 0, false, kOptionsItems},
    {K::kPopup, "&Update", 0, false, kUpdateItems},
    {K::kPopup, "&Timer", 0, false, kTimerItems},
    {K::kPopup, "&Help", 0, false, kHelpItems},
};

using A = Accelerator::Key;

// None of these flashes the menu bar: an accelerator sends its command and nothing else.
constexpr Accelerator kAccelerators[] = {
    {A::kAltLetter, kVorendaleModeLetter, kVorendaleModeCommand},
    {A::kAltLetter, kQuillfenModeLetter, kQuillfenModeCommand},
    {A::kEscape, 0, kStopCopyingCommand},
    {A::kAltLetter, 'v', kAutorecordCheck},
    {A::kAltLetter, 'b', kBeginOralTimerCommand},
    {A::kAltLetter, 'p', kPrintCommand},
    {A::kAltLetter, 'r', kRecordCommand},
    {A::kAltLetter, 's', kStudentDiskRadio},
    {A::kAltLetter, 'd', kDataFileRadio},
    {A::kAltLetter, 'a', kAllExercisesRadio},
    {A::kAltLetter, 'c', kSelectedExercisesRadio},
    {A::kAltLetter, 'e', kEveryStudentRadio},
    {A::kAltLetter, 'n', kOneStudentRadio},
    {A::kF1, 0, kHelpCommand},
    {A::kTab, 0, kFocusForwardCommand},
    {A::kShiftTab, 0, kFocusBackCommand},
};

}  // namespace

// Holds just the five pop-ups of the bar; their items are reached through children. The span
// points at a constant table that lives as long as the program, so callers may keep pointers to
// its items.
std::span<const MenuItem> MainMenu() { return kMenuBar; }
// FindAccelerator walks this table from the top and takes the first match, so a second entry for
// the same key would never be found by it.
std::span<const Accelerator> MainAccelerators() { return kAccelerators; }

}  // namespace tw::res
