// The shapes of the program's resources: dialog templates, menus and accelerator tables, as plain
// data tables that the front ends build their windows from.
#pragma once

#include <span>

namespace tw::res {

enum class ControlKind {
  kStatic,         // static text
  kPushButton,
  kDefPushButton,  // default push button
  kRadioButton,    // marks set by the program only
  kCheckBox,       // marks set by the program only
  kListBox,
  kComboBox,       // drop-down combo box: a list and an edit field
  kEdit,
  kBlackFrame,
};

// Style bits of a control; only those the program's templates use.
enum Style : unsigned {
  kNoStyle = 0,
  kCentered = 1u << 0,     // static text: centred
  kSorted = 1u << 1,       // list or combo box keeps its entries sorted
  kNotify = 1u << 2,       // list box notifies its parent
  kVScroll = 1u << 3,
  kBorder = 1u << 4,
  kExtendedSel = 1u << 5,  // list box: extended multiple selection
  kAutoHScroll = 1u << 6,  // edit field scrolls horizontally
  kTabStop = 1u << 7,
  kAutoCheck = 1u << 8,    // check box: a click flips its own mark (the dialogs' auto check box)
};

struct ControlTemplate {
  int id;  // -1 for controls without an id (labels, frames)
  ControlKind kind;
  const char* text;
  int x, y, width, height;  // dialog units
  unsigned style;
};

struct DialogTemplate {
  const char* name;        // "M", "N", "O"
  const char* caption;
  const char* class_name;  // "" for a plain dialog
  const char* font_face;
  int point_size;
  int width, height;       // dialog units
  bool has_menu;           // the main window carries menu "M"
  std::span<const ControlTemplate> controls;
};

struct MenuItem {
  enum class Kind { kCommand, kSeparator, kPopup };
  Kind kind;
  const char* text;  // "\t" separates the accelerator's name
  int command;       // kCommand only
  bool column_break = false;             // the item begins a new column of its pop-up
  std::span<const MenuItem> children = {};  // kPopup only
};

struct Accelerator {
  enum class Key { kAltLetter, kEscape, kF1, kTab, kShiftTab };
  Key key;
  char letter;  // kAltLetter only: the lower-case letter typed with Alt
  int command;
};

}  // namespace tw::res
