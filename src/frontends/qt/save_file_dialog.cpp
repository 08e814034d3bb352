#include "frontends/qt/save_file_dialog.h"

#include <QFileInfo>

#include "dos/dos_fs.h"
#include "frontends/qt/message_box.h"
#include "frontends/qt/qt_text.h"

namespace tw::qt {

SaveFileDialog::SaveFileDialog(QWidget* owner, const win::SaveFileRequest& request)
    : QFileDialog(owner, FromAnsi(request.title)), refusal_(request.refusal) {
  setObjectName(QStringLiteral("tallwick_save_file_dialog"));
  setAcceptMode(QFileDialog::AcceptSave);  // which asks before replacing a file
  setFileMode(QFileDialog::AnyFile);
  setNameFilter(FromAnsi(request.filter_name) + QStringLiteral(" (") +
                FromAnsi(request.filter_pattern) + QLatin1Char(')'));
  // A name typed without the pattern's extension gets it.
  const QString pattern = FromAnsi(request.filter_pattern);
  const qsizetype dot = pattern.lastIndexOf(QLatin1Char('.'));
  if (dot >= 0 && !pattern.mid(dot + 1).contains(QLatin1Char('*')))
    setDefaultSuffix(pattern.mid(dot + 1));
  const std::string start = dos::ToHost(request.initial_dir);
  if (!start.empty() && QFileInfo(FromHostPath(start)).isDir()) setDirectory(FromHostPath(start));
  if (!request.default_name.empty()) selectFile(FromAnsi(request.default_name));
}

void SaveFileDialog::accept() {
  const QStringList chosen = selectedFiles();
  if (refusal_ && !chosen.isEmpty()) {
    const std::string refused =
        refusal_(dos::ToDos(ToHostPath(QFileInfo(chosen.front()).absoluteFilePath())));
    if (!refused.empty()) {
      // Before the question whether to replace the file: no answer could let it be written.
      MakeMessageBox(this, refused, ToAnsi(windowTitle()), win::MB_OK | win::MB_ICONEXCLAMATION)
          ->exec();
      if (testAttribute(Qt::WA_DontShowOnScreen)) {  // the desktop's own dialog has closed
        closed_on_refusal_ = true;
        done(QDialog::Rejected);
      }
      return;
    }
  }
  QFileDialog::accept();
}

std::unique_ptr<SaveFileDialog> MakeSaveFileDialog(QWidget* owner,
                                                   const win::SaveFileRequest& request) {
  return std::make_unique<SaveFileDialog>(owner, request);
}

}  // namespace tw::qt
