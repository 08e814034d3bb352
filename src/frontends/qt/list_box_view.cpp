// List boxes. As the Windows list box does, a mouse click notifies LBN_SELCHANGE when the button
// comes up (whether or not the selection changed), a keyboard move when the selection changed,
// and a double click LBN_DBLCLK; only lists with the notify style tell their window anything.
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include "frontends/qt/control_views.h"
#include "frontends/qt/item_sync.h"
#include "frontends/qt/qt_text.h"

namespace tw::qt {

namespace {

// The keyboard's place in a list drawn plainly: a solid outline two pixels wide in the colour of
// the entry's text, in a light palette and a dark one alike, where styles draw a pale dotted one.
class FocusOutlineDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem without_focus(option);
    without_focus.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, without_focus, index);
    if ((option.state & QStyle::State_HasFocus) == 0) return;
    const bool selected = (option.state & QStyle::State_Selected) != 0;
    painter->save();
    painter->setPen(QPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text),
                         kFocusPenWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
  }

 private:
  static constexpr int kFocusPenWidth = 2;
};

class ListBoxView : public QListWidget, public ControlView {
 public:
  ListBoxView(win::Hwnd window, int index, const win::Control& control, QWidget* parent)
      : QListWidget(parent),
        ControlView(window, index),
        extended_((control.style() & res::kExtendedSel) != 0),
        notify_((control.style() & res::kNotify) != 0) {
    setSelectionMode(extended_ ? QAbstractItemView::ExtendedSelection
                               : QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((control.style() & res::kVScroll) != 0 ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
    if ((control.style() & res::kBorder) == 0) setFrameShape(QFrame::NoFrame);
    setUniformItemSizes(true);
    setTextElideMode(Qt::ElideNone);
    setItemDelegate(new FocusOutlineDelegate(this));
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { OnSelectionChanged(); });
    Attach();
  }

  QWidget* widget() override { return this; }

  void Refresh() override {
    const win::Control* c = control();
    if (c == nullptr) return;
    showing_model_ = true;
    ShowItems(*this, mirror_, *c);
    ShowSelection(*c);
    showing_model_ = false;
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    mouse_down_ = event->button() == Qt::LeftButton;
    QListWidget::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !mouse_down_) return;
    mouse_down_ = false;
    if (count() > 0) NotifyIfAsked(win::LBN_SELCHANGE);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QListWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    mouse_down_ = false;  // the button coming up after a double click says nothing more
    NotifyIfAsked(win::LBN_DBLCLK);
  }

 private:
  void NotifyIfAsked(int code) const {
    if (notify_) Notify(code);
  }

  // The model's selection on the widget; the widget's selection signals are the person's only.
  void ShowSelection(const win::Control& c) {
    QItemSelection selection;
    if (extended_) {
      for (int i = 0; i < count(); ++i)
        if (c.IsSelected(i)) selection.select(model_index(i), model_index(i));
    } else if (c.GetCurSel() >= 0 && c.GetCurSel() < count()) {
      selection.select(model_index(c.GetCurSel()), model_index(c.GetCurSel()));
    }
    if (selection != selectionModel()->selection())
      selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    if (!extended_) {
      const int sel = c.GetCurSel();
      if (sel >= 0 && sel < count()) {
        selectionModel()->setCurrentIndex(model_index(sel), QItemSelectionModel::NoUpdate);
        scrollToItem(item(sel));
      } else if (currentRow() >= 0) {
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
      }
    }
  }

  QModelIndex model_index(int row) const { return QListWidget::model()->index(row, 0); }

  void OnSelectionChanged() {
    if (showing_model_) return;
    win::Control* c = control();
    if (c == nullptr) return;
    bool changed = false;
    {
      WritingModel writing(*this);
      if (extended_) {
        for (int i = 0; i < count(); ++i) {
          const bool on = item(i)->isSelected();
          if (c->IsSelected(i) != on) {
            c->SetSel(on, i);
            changed = true;
          }
        }
      } else {
        const QList<QListWidgetItem*> chosen = selectedItems();
        const int sel = chosen.isEmpty() ? -1 : row(chosen.front());
        if (c->GetCurSel() != sel) {
          c->SetCurSel(sel);
          changed = true;
        }
      }
    }
    // A click notifies when the button comes up; a key at once.
    if (changed && !mouse_down_) NotifyIfAsked(win::LBN_SELCHANGE);
  }

  ItemMirror mirror_;
  const bool extended_;
  const bool notify_;
  bool showing_model_ = false;
  bool mouse_down_ = false;
};

}  // namespace

ControlView* NewListBoxView(win::Hwnd window, int index, const win::Control& control,
                            QWidget* parent) {
  return new ListBoxView(window, index, control, parent);
}

}  // namespace tw::qt
