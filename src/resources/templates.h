// The program's resources as data: the dialog templates "M" (the main window), "N" (the update
// directories), "O" (the oral timer) and "P" (the versions of a data file to restore), the menu
// "M" and the accelerator table "M". Front ends
// build their windows from these tables; the headless runner finds controls, menu items and keys
// in them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "resources/ids.h"
#include "resources/resource_types.h"

namespace tw::res {

// The Alt letters of the two mode items are the program's own choice: L (the last consonant of
// Vorendale, as V is Autorecord's) and Q. Neither is a letter of another accelerator nor the
// mnemonic of a menu-bar pop-up (F, O, U, T, H), which Alt would otherwise open.
inline constexpr char kVorendaleModeLetter = 'l';
inline constexpr char kQuillfenModeLetter = 'q';

extern const DialogTemplate kMainDialog;               // "M"
extern const DialogTemplate kUpdateDirectoriesDialog;  // "N"
extern const DialogTemplate kOralTimerDialog;          // "O"
extern const DialogTemplate kRestoreVersionDialog;     // "P": the kept versions of a data file

// The menu bar of menu "M": the pop-ups File, Options, Update, Timer and Help at positions 0 to 4.
std::span<const MenuItem> MainMenu();
// The accelerator table "M".
std::span<const Accelerator> MainAccelerators();

// nullptr when there is no template of that name.
const DialogTemplate* FindDialogTemplate(std::string_view name);
const ControlTemplate* FindControlTemplate(const DialogTemplate& layout, int id);

// Where an item sits in menu "M": its pop-up on the menu bar, its position there (separators
// count, as Windows counts them) and, inside a pop-up of that pop-up, its position there (else -1).
struct MenuPlace {
  const MenuItem* item = nullptr;  // nullptr: not found
  int bar_position = -1;           // the pop-up of the bar that holds it (or that it is)
  int position = -1;               // position in the bar's pop-up; -1 for a bar pop-up itself
  int sub_position = -1;           // position in the nested pop-up, or -1
};
MenuPlace FindMenuCommand(int command);
// By text: the exact text, or the text without its "&" and without the accelerator name after
// the tab ("Record scores" finds "&Record scores\tAlt-R"). Pop-ups are found too. First match in
// menu order.
MenuPlace FindMenuText(std::string_view text);
// The text as a person reads it: "&" marks removed (a doubled "&&" stays one "&"), the part after
// a tab dropped.
std::string MenuTextShown(std::string_view text);

// The accelerator of a key; nullptr when the table has none. For kAltLetter, letter is the
// character typed with Alt: the table's entries match only their lower-case letter, so the capital
// that Shift makes of it matches nothing.
const Accelerator* FindAccelerator(Accelerator::Key key, char letter = 0);

}  // namespace tw::res
