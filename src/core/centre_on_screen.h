// Centring windows on the screen: the main window at start-up and the dialogs as they open.
//
// The window engine keeps no geometry, so the place that CentreOnScreen gives a window is kept
// here, in pixels, for a front end to read when it shows the window.
#pragma once

#include <optional>

#include "resources/resource_types.h"
#include "win/window_messages.h"

namespace tw {

struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// The pixel size of a window built from layout (left and top 0).
PixelRect PixelSizeOf(const res::DialogTemplate& layout);

// The rectangle of the given size centred on a screen of screen_width by screen_height pixels: the
// halves round towards zero, so a window larger than the screen gets a negative place.
PixelRect CentredOn(int screen_width, int screen_height, int width, int height);

// Moves the window, keeping its size, to the centre of the screen (the screen size of the program
// state), without a repaint.
void CentreOnScreen(win::Hwnd window);

// Where CentreOnScreen put the window; nullopt for a window it never placed.
std::optional<PixelRect> PlaceOnScreen(win::Hwnd window);

}  // namespace tw
