// List boxes. As the Windows list box does, a mouse click notifies LBN_SELCHANGE when the button
// comes up (whether or not the selection changed), a keyboard move when the selection changed,
// and a double click LBN_DBLCLK; only lists with the notify style tell their window anything.
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/qt/control_views.h"
#include "platform/qt/item_sync.h"
#include "platform/qt/qt_text.h"

namespace tw::qt {

namespace {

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
