// The names a screen reader gives the controls of the program's templates.
#pragma once

#include <span>
#include <string>

#include "resources/resource_types.h"

namespace tw::res {

// The accessible name of controls[index]: a fixed name for the main window's two lists and two
// boxes (their captions change as the program runs, and a box's text is its value); the control's
// own caption without its mnemonic "&" for buttons and marks; for an edit field, the text of the
// label before it in the template. Static texts and frames get "": a static text is named by the
// text it shows at the time, a frame is only drawn.
std::string AccessibleName(std::span<const ControlTemplate> controls, std::size_t index);

// The name of the key in table that gives command, as assistive technology writes a key ("Alt+V",
// "F1", "Esc"), or "" when no key gives it. The first entry counts, as the translation takes the
// first match.
std::string AcceleratorKeyName(std::span<const Accelerator> table, int command);

// The control of the main window that a static text tells about: the students and exercises lists
// for their count and summary lines, the radio buttons for their "<- viewing" marks; 0 for any
// other.
int LabelledControl(int label);

}  // namespace tw::res
