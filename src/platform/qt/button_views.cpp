// Push buttons, radio buttons and check boxes.
#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/control_views.h"
#include "platform/qt/qt_text.h"

namespace tw::qt {

namespace {

// In the main window the letters marked with "&" are only underlined: its keys are the
// accelerator table's (no dialog keyboard handling). Dialogs keep the mnemonics.
bool UsesMnemonics(win::Hwnd window) {
  const win::Window* w = win::GetWindow(window);
  return w != nullptr && w->is_dialog;
}

// Shows the model's text; where mnemonics do not act, the "&" letter must not become a shortcut.
void ShowButtonText(QAbstractButton& button, const win::Control& model, bool mnemonics) {
  const QString text = FromAnsi(model.text());
  if (text == button.text()) return;
  button.setText(text);
  if (!mnemonics) button.setShortcut(QKeySequence());
}

class PushButtonView : public QPushButton, public ControlView {
 public:
  PushButtonView(win::Hwnd window, int index, const win::Control& control, QWidget* parent)
      : QPushButton(parent), ControlView(window, index), mnemonics_(UsesMnemonics(window)) {
    setAutoDefault(mnemonics_);
    setDefault(control.kind() == res::ControlKind::kDefPushButton);
    connect(this, &QPushButton::clicked, this, [this] { Notify(win::BN_CLICKED); });
    Attach();
  }
  QWidget* widget() override { return this; }
  void Refresh() override {
    if (const win::Control* c = control()) ShowButtonText(*this, *c, mnemonics_);
  }

 private:
  bool mnemonics_;
};

// A radio button or check box: its click changes no mark of the widget's own; the model's mark
// is shown (an auto check box flips it in the model).
template <typename Button>
class MarkButtonView : public Button, public ControlView {
 public:
  MarkButtonView(win::Hwnd window, int index, const win::Control& control, QWidget* parent)
      : Button(parent),
        ControlView(window, index),
        mnemonics_(UsesMnemonics(window)),
        auto_check_((control.style() & res::kAutoCheck) != 0) {
    this->setAutoExclusive(false);
    QObject::connect(this, &QAbstractButton::clicked, this, [this] {
      // An auto check box flips its own mark, in the model, before it tells its window.
      if (auto_check_)
        if (win::Control* c = this->control()) c->SetCheck(!c->checked());
      Notify(win::BN_CLICKED);
    });
    Attach();
  }
  QWidget* widget() override { return this; }
  void Refresh() override {
    if (const win::Control* c = control()) {
      ShowButtonText(*this, *c, mnemonics_);
      this->setChecked(c->checked());
    }
  }

 protected:
  void nextCheckState() override {}  // the mark is the model's
  // The whole place of the control takes a click, not only its mark and text.
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }

 private:
  bool mnemonics_;
  bool auto_check_;
};

}  // namespace

ControlView* NewPushButtonView(win::Hwnd window, int index, const win::Control& control, QWidget* parent) {
  return new PushButtonView(window, index, control, parent);
}

ControlView* NewMarkButtonView(win::Hwnd window, int index, const win::Control& control, QWidget* parent) {
  if (control.kind() == res::ControlKind::kRadioButton)
    return new MarkButtonView<QRadioButton>(window, index, control, parent);
  return new MarkButtonView<QCheckBox>(window, index, control, parent);
}

}  // namespace tw::qt
