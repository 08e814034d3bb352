// The save-file dialog: one filter, a title, the folder to start in and the name it offers. The
// dialog asks before it lets an existing file be chosen.
#pragma once

#include <QFileDialog>

#include <memory>

#include "platform/desktop.h"

namespace tw::qt {

std::unique_ptr<QFileDialog> MakeSaveFileDialog(QWidget* owner,
                                                const win::SaveFileRequest& request);

}  // namespace tw::qt
