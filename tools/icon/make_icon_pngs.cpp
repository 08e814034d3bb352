// make-icon-pngs: writes the program's icon as DIR/SIZExSIZE/apps/NAME.png for each size, the
// hicolor theme's layout, from the same drawing as the window icon.
//   make-icon-pngs DIR NAME SIZE...
#include <QDir>
#include <QImage>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "frontends/qt/app_icon.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: make-icon-pngs DIR NAME SIZE...\n", stderr);
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    const int size = std::atoi(argv[i]);
    if (size < 1 || size > 1024) {
      std::fprintf(stderr, "make-icon-pngs: bad size %s\n", argv[i]);
      return 2;
    }
    const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
    const QString file = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!QDir().mkpath(folder) || !tw::qt::TallwickIconImage(size).save(file, "PNG")) {
      std::fprintf(stderr, "make-icon-pngs: cannot write %s\n", file.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
