/*
 * Shows a modal dialog of the window model and turns attempts to close it into messages for its
 * dialog procedure. Esc and the Close box only post; the view stays until the model marks the
 * dialog ended, which FinishIfEnded looks for at each Refresh.
 */
#include "frontends/qt/dialog_view.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVBoxLayout>

#include "frontends/qt/template_page.h"

namespace tw::qt {

DialogView::DialogView(win::Hwnd dialog, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      WindowView(dialog) {
  // The model's window must already exist, since its layout is read at once.
  const win::Window* w = win::GetWindow(dialog);
  setObjectName(QStringLiteral("tallwick_dialog_%1").arg(QLatin1String(w->layout->name)));
  page_ = new TemplatePage(dialog, this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  // Settles the size first, because the centring below reads width() and height().
  adjustSize();
  // Centred on the screen, as the dialog procedures centre their dialogs.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  Refresh();
}

void DialogView::Refresh() {
  const win::Window* w = win::GetWindow(hwnd());
  if (w == nullptr) return;
  ShowCaption(*w, this);
  ShowCursor(*w, this);
  page_->ShowFocus();
  FinishIfEnded();
}

void DialogView::FinishIfEnded() {
  const win::Window* w = win::GetWindow(hwnd());
  // The visibility test keeps a dialog that is not yet shown, or already finished, from being
  // ended here.
  if ((w == nullptr || w->dialog_ended) && isVisible()) done(0);
}

void DialogView::reject() {
  const win::Window* w = win::GetWindow(hwnd());
  if (w == nullptr || w->dialog_ended) {
    QDialog::reject();
    return;
  }
  win::PostCommand(hwnd(), win::IDCANCEL, win::BN_CLICKED);
}

void DialogView::closeEvent(QCloseEvent* event) {
  const win::Window* w = win::GetWindow(hwnd());
  if (w == nullptr || w->dialog_ended) {  // the end that done() brings
    QDialog::closeEvent(event);
    return;
  }
  // The base closeEvent would call reject() and so post IDCANCEL; a live dialog gets SC_CLOSE
  // instead and stays open meanwhile.
  event->ignore();
  win::PostMessage(hwnd(), win::WM_SYSCOMMAND, win::SC_CLOSE, 0);
}

}  // namespace tw::qt
