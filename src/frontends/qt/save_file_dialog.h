// The save-file dialog: one filter, a title, the folder to start in and the name it offers. The
// dialog asks before it lets an existing file be chosen, and a name the request refuses is told
// and never chosen.
#pragma once

#include <QFileDialog>

#include <memory>

#include "win/desktop.h"

namespace tw::qt {

class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* owner, const win::SaveFileRequest& request);
  // True when the dialog closed on a refused name: a dialog of the desktop's own (which Qt only
  // stands for) has gone by the time the name is known, so the caller shows it again.
  bool ClosedOnRefusal() const { return closed_on_refusal_; }

  void accept() override;

 private:
  win::FileRefusal refusal_;
  bool closed_on_refusal_ = false;
};

std::unique_ptr<SaveFileDialog> MakeSaveFileDialog(QWidget* owner,
                                                   const win::SaveFileRequest& request);

}  // namespace tw::qt
