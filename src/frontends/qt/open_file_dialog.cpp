/*
 * Builds the file dialog from a request that names its folder as a DOS path, and reads the choice
 * back as a host path. The caller runs the dialog in between, since ChosenHostPath goes by its
 * result.
 */
#include "frontends/qt/open_file_dialog.h"

#include <QDir>
#include <QFileInfo>

#include "dos/dos_fs.h"
#include "frontends/qt/qt_text.h"

namespace tw::qt {

std::unique_ptr<QFileDialog> MakeOpenFileDialog(QWidget* owner,
                                                const win::OpenFileRequest& request) {
  auto dialog = std::make_unique<QFileDialog>(owner, FromAnsi(request.title));
  dialog->setObjectName(QStringLiteral("tallwick_open_file_dialog"));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::AnyFile);  // a name that is not there still gives its folder
  // Student disks written on DOS name the file in capitals.
  const QString pattern = FromAnsi(request.filter_pattern);
  QString patterns = pattern;
  // "*.dat" becomes "*.dat *.DAT"; a pattern already in capitals is not repeated.
  if (pattern.toUpper() != pattern) patterns += QLatin1Char(' ') + pattern.toUpper();
  dialog->setNameFilter(FromAnsi(request.filter_name) + QStringLiteral(" (") + patterns +
                        QLatin1Char(')'));
  const std::string start = dos::ToHost(request.initial_dir);
  // A start folder that does not exist is passed over, leaving Qt's own choice.
  if (!start.empty() && QFileInfo(FromHostPath(start)).isDir())
    dialog->setDirectory(FromHostPath(start));
  return dialog;
}

std::string ChosenHostPath(const QFileDialog& dialog) {
  if (dialog.result() != QDialog::Accepted) return "";
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty()) return "";
  const QFileInfo file(chosen.front());
  // Only the folder is tested, so a new file name passes.
  if (!file.absoluteDir().exists()) return "";
  return ToHostPath(file.absoluteFilePath());
}

}  // namespace tw::qt
