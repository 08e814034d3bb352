// Static texts and black frames: they show, and say nothing back. A click on them falls through
// to what lies below, as statics that do not notify let it.
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "frontends/qt/control_views.h"
#include "frontends/qt/qt_text.h"
#include "resources/accessible_names.h"

namespace tw::qt {

namespace {

class StaticView : public QLabel, public ControlView {
 public:
  StaticView(win::Hwnd window, int index, const win::Control& control, QWidget* parent)
      : QLabel(parent), ControlView(window, index) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    const bool centred = (control.style() & res::kCentered) != 0;
    setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    Attach();
  }
  QWidget* widget() override { return this; }
  void Refresh() override {
    const win::Control* c = control();
    if (c == nullptr) return;
    setText(WithoutMnemonics(c->text()));
    // The control this text tells about carries it as its description, which a screen reader reads
    // with it (a list's count or summary line, a radio button's "<- viewing" mark).
    if (const int described = res::LabelledControl(id());
        described != 0 && parentWidget() != nullptr)
      if (auto* target = parentWidget()->findChild<QWidget*>(ControlObjectName(described),
                                                             Qt::FindDirectChildrenOnly))
        if (target->accessibleDescription() != text()) target->setAccessibleDescription(text());
  }
};

// A frame in the window-frame colour (the palette's text colour); one unit high it is a rule.
// It lies below the controls it surrounds, which it must never hide or take the clicks of.
class BlackFrameView : public QWidget, public ControlView {
 public:
  BlackFrameView(win::Hwnd window, int index, const win::Control&, QWidget* parent)
      : QWidget(parent), ControlView(window, index) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    lower();
  }
  QWidget* widget() override { return this; }
  void Refresh() override {}

 protected:
  void paintEvent(QPaintEvent*) override {
    // Filled edges one pixel wide, not a stroked rectangle: at a fractional scale a stroke on
    // the widget's edge falls half outside it and is lost.
    QPainter p(this);
    const QColor colour = palette().color(QPalette::WindowText);
    const QRect r = rect();
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    if (r.height() > 1) {
      p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
      p.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
      p.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
    }
  }
};

}  // namespace

ControlView* NewStaticView(win::Hwnd window, int index, const win::Control& control, QWidget* parent) {
  return new StaticView(window, index, control, parent);
}

ControlView* NewBlackFrameView(win::Hwnd window, int index, const win::Control& control,
                               QWidget* parent) {
  return new BlackFrameView(window, index, control, parent);
}

}  // namespace tw::qt
