/*
 * Paints the icon from vector shapes at the size asked for, and gathers six sizes into one QIcon,
 * each drawn anew rather than scaled from another.
 */
#include "frontends/qt/app_icon.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tw::qt {

QImage TallwickIconImage(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Pen widths scale too: at size 16 the factor is 0.25, so a stroke of 4.5 comes out 1.125 pixels
  // wide.
  p.scale(size / 64.0, size / 64.0);  // drawn on a 64 by 64 grid

  // The sheet.
  p.setPen(QPen(QColor(0x1f, 0x3a, 0x68), 2.5));
  p.setBrush(QColor(0xfb, 0xf8, 0xee));
  p.drawRoundedRect(QRectF(6, 14, 52, 44), 6, 6);

  // Four strokes and the fifth across them.
  p.setPen(QPen(QColor(0x1f, 0x3a, 0x68), 4.5, Qt::SolidLine, Qt::RoundCap));
  // The strokes stand at x = 17, 26, 35 and 44.
  for (int i = 0; i < 4; ++i) p.drawLine(QPointF(17 + i * 9, 25), QPointF(17 + i * 9, 49));
  p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 4.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 45), QPointF(52, 29));

  // The flame above the sheet's top edge.
  QPainterPath flame;
  flame.moveTo(32, 1.5);
  flame.cubicTo(39, 8, 40, 12, 32, 16);
  flame.cubicTo(24, 12, 25, 8, 32, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf3, 0x9c, 0x12));
  p.drawPath(flame);
  p.setBrush(QColor(0xfd, 0xe6, 0x8a));
  p.drawEllipse(QPointF(32, 11.5), 2.6, 3.4);
  // The painter must let go of the image before it is returned.
  p.end();
  return image;
}

QIcon TallwickIcon() {
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(TallwickIconImage(size)));
  return icon;
}

}  // namespace tw::qt
