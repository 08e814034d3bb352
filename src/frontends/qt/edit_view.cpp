// Edit fields: typing changes the model's text; the field's limit is the model's.
#include <QLineEdit>

#include "frontends/qt/control_views.h"
#include "frontends/qt/qt_text.h"

namespace tw::qt {

namespace {

constexpr int kDefaultTextLimit = 30000;

// Text runs both ways: typing is written to the model at once, and Refresh brings the model's
// limit, text and selection to the widget.
class EditView : public QLineEdit, public ControlView {
 public:
  EditView(win::Hwnd window, int index, const win::Control& control, QWidget* parent)
      : QLineEdit(parent), ControlView(window, index) {
    setFrame((control.style() & res::kBorder) != 0);
    // textEdited is not emitted by setText, so what Refresh shows is not written back to the
    // model.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (win::Control* c = this->control()) {
        WritingModel writing(*this);
        c->SetText(ToAnsi(text));
      }
    });
    Attach();
  }

  QWidget* widget() override { return this; }

  void Refresh() override {
    const win::Control* c = control();
    if (c == nullptr) return;
    const int limit = c->text_limit() > 0 ? static_cast<int>(c->text_limit()) : kDefaultTextLimit;
    // The limit goes before the text, since QLineEdit cuts text longer than its maximum.
    if (maxLength() != limit) setMaxLength(limit);
    const QString shown = FromAnsi(c->text());
    // Setting equal text again would still move the cursor to the end and drop the undo history.
    if (text() != shown) setText(shown);
    if (c->edit_sel_start() != shown_sel_start_ || c->edit_sel_end() != shown_sel_end_) {
      shown_sel_start_ = c->edit_sel_start();
      shown_sel_end_ = c->edit_sel_end();
      const int length = static_cast<int>(text().size());
      // A negative or too large end means the end of the text, and a negative start collapses onto
      // the end. With 5 characters, 0 to -1 selects them all and -1 to -1 puts the cursor after
      // the last.
      int end = shown_sel_end_ < 0 || shown_sel_end_ > length ? length : shown_sel_end_;
      int start = shown_sel_start_ < 0 ? end : std::min(shown_sel_start_, end);
      setSelection(start, end - start);
    }
  }

 private:
  // The selection last taken from the model, not the widget's own, so a refresh leaves the
  // person's cursor alone until the model's changes.
  int shown_sel_start_ = 0;
  int shown_sel_end_ = 0;
};

}  // namespace

ControlView* NewEditView(win::Hwnd window, int index, const win::Control& control,
                         QWidget* parent) {
  return new EditView(window, index, control, parent);
}

}  // namespace tw::qt
