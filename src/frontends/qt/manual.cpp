/*
 * Converts the manual's host path to Qt text, with an empty path staying empty.
 */
#include "frontends/qt/manual.h"

#include "frontends/qt/qt_text.h"
#include "install/installed_docs.h"

namespace tw::qt {

QString ManualPath() {
  const std::string manual = ManualHostPath();
  return manual.empty() ? QString() : FromHostPath(manual);
}

}  // namespace tw::qt
