// Dialog units as Windows computes them: a horizontal unit is a quarter of the font's average
// character width (the width of the 52 letters A-Z a-z over 52, rounded), a vertical unit an
// eighth of its character height.
#pragma once

#include <QFont>
#include <QRect>

namespace tw::qt {

// The font of a template: the face given (Arial and Times New Roman fall back to their metric
// twins), at the pixel height Windows gives the point size on a 96-dpi screen. "System" is the
// bold sans that the Windows system font was.
QFont DialogFont(const char* face, int point_size);

struct DialogBaseUnits {
  int x = 1;  // average character width in pixels
  int y = 1;  // character height in pixels
};

DialogBaseUnits BaseUnitsOf(const QFont& font);

// MulDiv rounding: the nearest whole pixel, halves away from zero.
int DluToPixelsX(int dlu, DialogBaseUnits units);
int DluToPixelsY(int dlu, DialogBaseUnits units);
QRect DluRectToPixels(int x, int y, int width, int height, DialogBaseUnits units);

}  // namespace tw::qt
