// The names a screen reader gives the controls of the program's templates.
#pragma once

#include <span>
#include <string>

#include "resources/resource_types.h"

namespace tw::res {

// The accessible name of controls[index]: a fixed name for the main window's two lists, two
// boxes and two viewing marks (their captions and labels change as the program runs); the
// control's own caption without its mnemonic "&" for buttons and marks; for an edit field, the
// text of the label before it in the template. Static texts and frames get "": a static text
// is named by the text it shows at the time, a frame is only drawn.
std::string AccessibleName(std::span<const ControlTemplate> controls, std::size_t index);

}  // namespace tw::res
