#include "platform/qt/manual.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace tw::qt {

QString ManualPath() {
  const QString dir = QCoreApplication::applicationDirPath();
  const QStringList candidates = {
      dir + QStringLiteral("/manual.html"),
      dir + QStringLiteral("/../share/doc/tallwick/manual.html"),
      QStringLiteral(TALLWICK_MANUAL_PATH),
  };
  for (const QString& path : candidates)
    if (QFileInfo(path).isFile()) return QFileInfo(path).canonicalFilePath();
  return QString();
}

}  // namespace tw::qt
