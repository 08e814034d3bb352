/*
 * Turns a save request into a configured QFileDialog and returns it without running it.
 */
#include "platform/qt/save_file_dialog.h"

#include <QFileInfo>

#include "platform/dos_fs.h"
#include "platform/qt/qt_text.h"

namespace tw::qt {

std::unique_ptr<QFileDialog> MakeSaveFileDialog(QWidget* owner,
                                                const win::SaveFileRequest& request) {
  // An owner becomes the dialog's Qt parent, so the returned pointer must be released before that
  // owner is destroyed, or both would delete the dialog.
  auto dialog = std::make_unique<QFileDialog>(owner, FromAnsi(request.title));
  dialog->setObjectName(QStringLiteral("tallwick_save_file_dialog"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);  // which asks before replacing a file
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setNameFilter(FromAnsi(request.filter_name) + QStringLiteral(" (") +
                        FromAnsi(request.filter_pattern) + QLatin1Char(')'));
  // A name typed without the pattern's extension gets it.
  const QString pattern = FromAnsi(request.filter_pattern);
  // "*.txt" yields the suffix "txt"; "*.*" or a pattern without a dot sets none.
  const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0 && !pattern.mid(dot + 1).contains(QLatin1Char('*')))
    dialog->setDefaultSuffix(pattern.mid(dot + 1));
  const std::string start = dos::ToHost(request.initial_dir);
  // A start folder that maps to nothing or does not exist leaves Qt's own choice of folder in
  // place.
  if (!start.empty() && QFileInfo(FromHostPath(start)).isDir())
    dialog->setDirectory(FromHostPath(start));
  if (!request.default_name.empty()) dialog->selectFile(FromAnsi(request.default_name));
  return dialog;
}

}  // namespace tw::qt
