// The open-file dialog of Browse: one filter, a title, the folder to start in. The file need not
// exist, its folder must.
#pragma once

#include <QFileDialog>

#include <memory>
#include <string>

#include "win/desktop.h"

namespace tw::qt {

std::unique_ptr<QFileDialog> MakeOpenFileDialog(QWidget* owner, const win::OpenFileRequest& request);
// The chosen file as a host path, or "" when the dialog was cancelled or the folder is missing.
std::string ChosenHostPath(const QFileDialog& dialog);

}  // namespace tw::qt
