// Drop-down combo boxes: a sorted list and an edit field. Typing notifies CBN_EDITUPDATE, picking
// an entry CBN_SELCHANGE, closing the list CBN_CLOSEUP (after the pick, as it usually comes on
// Windows; an empty list closes at once); losing the focus is told by the window engine when the
// focus moves.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMetaObject>

#include "frontends/qt/control_views.h"
#include "frontends/qt/item_sync.h"
#include "frontends/qt/qt_text.h"

namespace tw::qt {

namespace {

constexpr int kDefaultTextLimit = 30000;

class ComboBoxView : public QComboBox, public ControlView {
 public:
  ComboBoxView(win::Hwnd window, int index, const win::Control& control, QWidget* parent,
               DialogBaseUnits units)
      : QComboBox(parent), ControlView(window, index) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    setCompleter(nullptr);  // the box completes nothing by itself
    setMaxVisibleItems(VisibleEntries(control, units));
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) { OnEdited(text); });
    connect(this, &QComboBox::activated, this, [this](int row) { OnPicked(row); });
    Attach();
  }

  QWidget* widget() override { return this; }

  void Refresh() override {
    const win::Control* c = control();
    if (c == nullptr) return;
    showing_model_ = true;
    const QSignalBlocker quiet(this);
    ShowItems(*this, mirror_, *c);
    const int limit = c->text_limit() > 0 ? static_cast<int>(c->text_limit()) : kDefaultTextLimit;
    if (lineEdit()->maxLength() != limit) lineEdit()->setMaxLength(limit);
    const int sel = c->GetCurSel() < count() ? c->GetCurSel() : -1;
    if (currentIndex() != sel) setCurrentIndex(sel);
    const QString text = FromAnsi(c->text());
    if (lineEdit()->text() != text) lineEdit()->setText(text);
    if (c->edit_sel_start() != shown_sel_start_ || c->edit_sel_end() != shown_sel_end_) {
      shown_sel_start_ = c->edit_sel_start();
      shown_sel_end_ = c->edit_sel_end();
      ShowEditSelection(shown_sel_start_, shown_sel_end_);
    }
    showing_model_ = false;
  }

  // Qt opens no list for an empty box; the arrow still drops the (empty) list and takes it up
  // again, which the program hears as the list closing.
  void showPopup() override {
    if (count() > 0) {
      QComboBox::showPopup();
      return;
    }
    QMetaObject::invokeMethod(this, [this] { Notify(win::CBN_CLOSEUP); }, Qt::QueuedConnection);
  }

  void hidePopup() override {
    const bool was_open = view()->isVisible();
    QComboBox::hidePopup();
    // Queued: when a click picks an entry Qt closes the list first and reports the pick after.
    if (was_open)
      QMetaObject::invokeMethod(this, [this] { Notify(win::CBN_CLOSEUP); }, Qt::QueuedConnection);
  }

 private:
  // The template's height is that of the box with its list open.
  static int VisibleEntries(const win::Control& control, DialogBaseUnits units) {
    const int list_height = DluToPixelsY(control.layout().height, units) - units.y - 8;
    return std::max(1, list_height / std::max(1, units.y));
  }

  void ShowEditSelection(int start, int end) {
    const int length = static_cast<int>(lineEdit()->text().size());
    if (start < 0) {
      lineEdit()->deselect();
      return;
    }
    if (end < 0 || end > length) end = length;
    if (start > end) start = end;
    lineEdit()->setSelection(start, end - start);
  }

  void OnEdited(const QString& text) {
    win::Control* c = control();
    if (c == nullptr) return;
    {
      WritingModel writing(*this);
      c->SetText(ToAnsi(text));
    }
    Notify(win::CBN_EDITUPDATE);
  }

  void OnPicked(int row) {
    if (showing_model_) return;
    win::Control* c = control();
    if (c == nullptr) return;
    {
      WritingModel writing(*this);
      c->SetCurSel(row);
      if (row >= 0) c->SetText(c->GetItemText(row));
    }
    Notify(win::CBN_SELCHANGE);
  }

  ItemMirror mirror_;
  bool showing_model_ = false;
  int shown_sel_start_ = 0;
  int shown_sel_end_ = 0;
};

}  // namespace

ControlView* NewComboBoxView(win::Hwnd window, int index, const win::Control& control,
                             QWidget* parent, DialogBaseUnits units) {
  return new ComboBoxView(window, index, control, parent, units);
}

}  // namespace tw::qt
