/*
 * Converts the manual's host path to a Qt string; no path gives an empty QString.
 */
#include "platform/qt/manual.h"

#include "platform/installed_docs.h"
#include "platform/qt/qt_text.h"

namespace tw::qt {

QString ManualPath() {
  const std::string manual = ManualHostPath();
  return manual.empty() ? QString() : FromHostPath(manual);
}

}  // namespace tw::qt
