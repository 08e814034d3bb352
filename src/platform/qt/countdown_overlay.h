// The large countdown written across a pop-up: black text in a large serif face on white,
// covering the pop-up's client area; 150 pixels high, smaller when the pop-up is too small for the
// whole of it. Clicks go through to the pop-up's buttons below.
#pragma once

#include <string_view>

class QWidget;

namespace tw::qt {

// Draws text over popup, or, for a text without ":", removes the drawing so the pop-up shows its
// own contents again. Texts beginning with "8" or "7" leave the pop-up as it is.
void DrawBigCountdownOn(QWidget* popup, std::string_view text);

}  // namespace tw::qt
