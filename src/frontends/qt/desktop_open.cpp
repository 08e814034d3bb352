#include "frontends/qt/desktop_open.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

#include "dos/dos_fs.h"
#include "frontends/qt/qt_text.h"
#include "ini/ini_file.h"

namespace tw::qt {

namespace {

// "https://", "mailto:" and the like; a drive letter ("C:\") is a DOS path, not a scheme.
bool HasScheme(const QString& text) {
  static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
  return scheme.match(text).hasMatch();
}

constexpr int kQueryMs = 5000;

// Whether the desktop has a program for a type ("text/plain", "x-scheme-handler/https"): asked
// of xdg-mime, which answers from what xdg-open opens with. Qt's opening reports success once
// xdg-open has started, even when xdg-open then finds no program and nothing shows; where
// xdg-mime is not there, Qt's own answer stands.
bool HasOpenerFor(const QString& type) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (tool.isEmpty()) return true;
  QProcess query;
  query.start(tool, {QStringLiteral("query"), QStringLiteral("default"), type});
  if (!query.waitForFinished(kQueryMs)) {
    query.kill();
    query.waitForFinished();
    return true;  // no answer: let the opening tell
  }
  return !query.readAllStandardOutput().trimmed().isEmpty();
}

bool OpenUrlWithOpener(const QUrl& url) {
  const QString type = url.isLocalFile()
                           ? QMimeDatabase().mimeTypeForFile(url.toLocalFile()).name()
                           : QStringLiteral("x-scheme-handler/") + url.scheme();
  return HasOpenerFor(type) && QDesktopServices::openUrl(url);
}

}  // namespace

bool OpenHostFile(const std::string& host_path) {
  if (host_path.empty()) return false;
  const QString path = FromHostPath(host_path);
  if (!QFileInfo(path).isFile()) return false;
  if (path.endsWith(QStringLiteral(".url"), Qt::CaseInsensitive)) {
    const std::optional<std::string> address = ini::ReadValue(host_path, "InternetShortcut", "URL");
    if (!address || !HasScheme(FromAnsi(*address))) return false;
    return OpenUrlWithOpener(QUrl(FromAnsi(*address)));
  }
  return OpenUrlWithOpener(QUrl::fromLocalFile(path));
}

bool OpenAddressOrFile(std::string_view target) {
  const QString text = FromAnsi(target).trimmed();
  if (text.isEmpty()) return false;
  if (HasScheme(text)) {
    const QUrl url(text);
    return url.isValid() && OpenUrlWithOpener(url);
  }
  return OpenHostFile(dos::ToHost(target));
}

}  // namespace tw::qt
