/*
 * Opens text with a scheme as a URL and takes anything else for a DOS path, which is turned into a
 * host path and opened as a file, both through QDesktopServices.
 */
#include "platform/qt/desktop_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

#include "platform/dos_fs.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_text.h"

namespace tw::qt {

namespace {

// "https://", "mailto:" and the like; a drive letter ("C:\") is a DOS path, not a scheme.
bool HasScheme(const QString& text) {
  // At least two characters must precede the colon: "mailto:" matches, while "C:\" has one and
  // does not.
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(text).hasMatch();
}

}  // namespace

bool OpenHostFile(const std::string& host_path) {
  if (host_path.empty()) return false;
  const QString path = FromHostPath(host_path);
  // A missing file or a directory stops here.
  if (!QFileInfo(path).isFile()) return false;
  if (path.endsWith(QStringLiteral(".url"), Qt::CaseInsensitive)) {
    const std::optional<std::string> address = ini::ReadValue(host_path, "InternetShortcut", "URL");
    // A shortcut without an address, or with one that lacks a scheme, opens nothing.
    if (!address || !HasScheme(FromAnsi(*address))) return false;
    return QDesktopServices::openUrl(QUrl(FromAnsi(*address)));
  }
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool OpenAddressOrFile(std::string_view target) {
  const QString text = FromAnsi(target).trimmed();
  if (text.isEmpty()) return false;
  if (HasScheme(text)) {
    const QUrl url(text);
    return url.isValid() && QDesktopServices::openUrl(url);
  }
  return OpenHostFile(dos::ToHost(target));
}

}  // namespace tw::qt
