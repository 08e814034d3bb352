// Tallwick's icon, drawn rather than shipped: a tally of five on a sheet, lit by a small flame.
#pragma once

#include <QIcon>

namespace tw::qt {

QIcon TallwickIcon();

}  // namespace tw::qt
