// Push buttons, radio buttons and check boxes.
#include <QCheckBox>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <type_traits>

#include "frontends/qt/control_views.h"
#include "frontends/qt/qt_text.h"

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
  // The main window's page is the palette's base colour, and a style may draw the mark's outline
  // in a shade of the window colour, which vanishes there under a dark palette: the outline is
  // drawn again halfway between the base and the text colour, so an empty mark shows in any
  // palette.
  void paintEvent(QPaintEvent* event) override {
    Button::paintEvent(event);
    constexpr bool kRadio = std::is_same_v<Button, QRadioButton>;
    QStyleOptionButton option;
    this->initStyleOption(&option);
    const QRect mark = this->style()->subElementRect(
        kRadio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, this);
    const QColor base = this->palette().color(QPalette::Base);
    const QColor text = this->palette().color(QPalette::Text);
    const QColor edge((base.red() + text.red()) / 2, (base.green() + text.green()) / 2,
                      (base.blue() + text.blue()) / 2);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, kRadio);
    painter.setPen(QPen(edge, 1));
    painter.setBrush(Qt::NoBrush);
    const QRectF outline = QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kRadio)
      painter.drawEllipse(outline);
    else
      painter.drawRect(outline);
  }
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
