// A modal dialog built from its template (dialogs "N" and "O"). Its keys are a dialog's: Tab moves
// between tab stops, Enter presses the default button, Esc is Cancel (IDCANCEL) and the Close box
// is SC_CLOSE, each told to the dialog procedure, which alone ends the dialog (EndDialog).
#pragma once

#include <QDialog>

#include "frontends/qt/window_view.h"

namespace tw::qt {

class DialogView : public QDialog, public WindowView {
 public:
  DialogView(win::Hwnd dialog, QWidget* owner);

  QWidget* widget() override { return this; }
  TemplatePage* page() override { return page_; }
  void Refresh() override;
  // Ends the modal run once the dialog procedure has called EndDialog.
  void FinishIfEnded();

  void reject() override;  // Esc

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  TemplatePage* page_;
};

}  // namespace tw::qt
