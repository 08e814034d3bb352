// Static texts and black frames: they show, and say nothing back.
#include <QLabel>
#include <QPainter>
#include <QWidget>

#include "platform/qt/control_views.h"
#include "platform/qt/qt_text.h"

namespace tw::qt {

namespace {

class StaticView : public QLabel, public ControlView {
 public:
  StaticView(win::Hwnd window, int index, const win::Control& control, QWidget* parent)
      : QLabel(parent), ControlView(window, index) {
    // A label left to guess the format could take a text with tags in it for rich text.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    const bool centred = (control.style() & res::kCentered) != 0;
    // Top is set in both cases because a QLabel otherwise centres its text vertically.
    setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    Attach();
  }
  QWidget* widget() override { return this; }
  // When the control is gone, the label keeps the text it last showed.
  void Refresh() override {
    if (const win::Control* c = control()) setText(WithoutMnemonics(c->text()));
  }
};

// A frame in the window-frame colour; one unit high it is a rule.
class BlackFrameView : public QWidget, public ControlView {
 public:
  BlackFrameView(win::Hwnd window, int index, const win::Control&, QWidget* parent)
      : QWidget(parent), ControlView(window, index) {}
  QWidget* widget() override { return this; }
  void Refresh() override {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // it shrinks by one: 100 by 20 becomes 99 by 19, and the lines fall on column 99 and row 19,
    // still inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

// A parent, when given, owns the returned view as its child widget.
ControlView* NewStaticView(win::Hwnd window, int index, const win::Control& control, QWidget* parent) {
  return new StaticView(window, index, control, parent);
}

ControlView* NewBlackFrameView(win::Hwnd window, int index, const win::Control& control,
                               QWidget* parent) {
  return new BlackFrameView(window, index, control, parent);
}

}  // namespace tw::qt
