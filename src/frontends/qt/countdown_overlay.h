// The large countdown written across a pop-up: black text in a large serif face on white,
// covering the pop-up's client area but for its buttons, which stay visible on top; 150 pixels
// high, smaller when the pop-up is too small for the whole of it. Clicks go through to the
// pop-up's buttons.
#pragma once

#include <string_view>

class QWidget;

namespace tw::qt {

// Draws text over popup, or, for a text without ":" or one beginning with "8" or "7", removes the
// drawing so the pop-up shows its own contents again.
void DrawBigCountdownOn(QWidget* popup, std::string_view text);

}  // namespace tw::qt
