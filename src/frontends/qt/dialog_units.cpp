/*
 * Turns a template's font and measurements into Qt pixels. The font from DialogFont is measured by
 * BaseUnitsOf, and the units it returns scale every coordinate in the Dlu functions, which round
 * through MulDiv.
 */
#include "frontends/qt/dialog_units.h"

#include <QFontMetrics>
#include <QString>

#include <cstring>

namespace tw::qt {

namespace {

// The product is formed in 64 bits so it cannot overflow. Half the denominator, which must be
// positive, is added to the magnitude: 30 / 4 gives 32 / 4 = 8, and -30 / 4 gives -8.
int MulDiv(int number, int numerator, int denominator) {
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : -((-product + half) / denominator));
}

}  // namespace

QFont DialogFont(const char* face, int point_size) {
  const bool system = face == nullptr || *face == '\0' || std::strcmp(face, "System") == 0;
  QFont font(system ? QStringLiteral("Arial") : QString::fromLatin1(face));
  font.setStyleHint(std::strcmp(system ? "Arial" : face, "Times New Roman") == 0 ? QFont::Serif
                                                                                  : QFont::SansSerif);
  // 8 points become 11 pixels (10.67 rounded); a size of zero or less counts as 10 points, 13
  // pixels.
  font.setPixelSize(MulDiv(point_size > 0 ? point_size : 10, 96, 72));
  if (system) font.setWeight(QFont::Bold);
  return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  DialogBaseUnits units;
  // The 52 letters over 26 are twice the average, so adding one before halving rounds it: 338
  // gives 13, then 7.
  units.x = (letters / 26 + 1) / 2;
  units.y = metrics.height();
  if (units.x < 1) units.x = 1;
  if (units.y < 1) units.y = 1;
  return units;
}

int DluToPixelsX(int dlu, DialogBaseUnits units) { return MulDiv(dlu, units.x, 4); }
int DluToPixelsY(int dlu, DialogBaseUnits units) { return MulDiv(dlu, units.y, 8); }

QRect DluRectToPixels(int x, int y, int width, int height, DialogBaseUnits units) {
  return QRect(DluToPixelsX(x, units), DluToPixelsY(y, units), DluToPixelsX(width, units),
               DluToPixelsY(height, units));
}

}  // namespace tw::qt
