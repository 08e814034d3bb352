// Tallwick's icon, drawn rather than shipped: a tally of five on a sheet, lit by a small flame.
#pragma once

#include <QIcon>
#include <QImage>

namespace tw::qt {

QIcon TallwickIcon();

// The icon drawn at size by size pixels; needs no application object, so a build step can make
// the installed PNG sizes from it (the SVG icon beside them is the same drawing).
QImage TallwickIconImage(int size);

}  // namespace tw::qt
