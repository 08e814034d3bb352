#include "frontends/qt/qt_desktop.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "dos/dos_fs.h"
#include "frontends/qt/charts_window.h"
#include "frontends/qt/countdown_accessibles.h"
#include "frontends/qt/countdown_overlay.h"
#include "frontends/qt/desktop_open.h"
#include "frontends/qt/dialog_view.h"
#include "frontends/qt/main_window_view.h"
#include "frontends/qt/manual.h"
#include "frontends/qt/message_box.h"
#include "frontends/qt/open_file_dialog.h"
#include "frontends/qt/qt_text.h"
#include "frontends/qt/report_card_painter.h"
#include "frontends/qt/save_file_dialog.h"
#include "frontends/qt/table_painter.h"
#include "frontends/qt/template_page.h"
#include "win/window_engine.h"

namespace tw::qt {

namespace {

// A pop-up of Qt's own (message box, file dialog) as a window of the engine, so the program can
// find it as the last active pop-up and caption it.
class PopupView : public WindowView {
 public:
  PopupView(win::Hwnd popup, QWidget* widget) : WindowView(popup), widget_(widget) {}
  QWidget* widget() override { return widget_; }
  void Refresh() override {
    if (const win::Window* w = win::GetWindow(hwnd())) {
      ShowCaption(*w, widget_);
      ShowCursor(*w, widget_);
    }
  }

 private:
  QWidget* widget_;
};

}  // namespace

QtDesktop::QtDesktop() {
  clock_.start();
  engine_timer_.setSingleShot(true);
  engine_timer_.setTimerType(Qt::PreciseTimer);
  connect(&engine_timer_, &QTimer::timeout, this, [this] {
    win::RunDueTimers(MonotonicMs());
    SetQtTimer();
  });
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
  win::SetServices(this);
}

QtDesktop::~QtDesktop() {
  win::SetServices(nullptr);
  delete charts_;  // null once its owner, the main window, took it along
  main_view_.reset();
}

// ---- the loop ----------------------------------------------------------------------------------

void QtDesktop::Wake() {
  if (!drain_scheduled_) {
    drain_scheduled_ = true;
    QTimer::singleShot(0, this, [this] { Drain(); });
  }
  SetQtTimer();
}

void QtDesktop::Drain() {
  drain_scheduled_ = false;
  if (taking_input_ > 0) return;  // the PumpMessages that takes the input drains next
  win::Message m;
  while (!win::QuitPosted() && win::PeekMessage(m)) {
    win::DispatchMessage(m);
    FinishEndedDialogs();
  }
  FinishEndedDialogs();
  if (win::QuitPosted() && quit_handler_) {
    const auto handler = std::move(quit_handler_);
    quit_handler_ = nullptr;
    handler(win::QuitCode());
  }
  SetQtTimer();
}

void QtDesktop::SetQtTimer() {
  const std::int64_t delay = win::NextTimerDelay(MonotonicMs());
  if (delay < 0) {
    engine_timer_.stop();
    return;
  }
  const int ms = static_cast<int>(std::min<std::int64_t>(delay, 24 * 3600 * 1000));
  if (!engine_timer_.isActive() || engine_timer_.remainingTime() > ms) engine_timer_.start(ms);
}

void QtDesktop::ProcessPendingInput() {
  ++taking_input_;
  QCoreApplication::processEvents();
  --taking_input_;
}

void QtDesktop::RepaintHoldingInput() {
  // Qt keeps the held mouse and key events for the next processEvents that takes input.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtDesktop::FinishEndedDialogs() {
  const std::vector<win::Hwnd> open = open_popups_;
  for (win::Hwnd popup : open)
    if (auto* dialog = dynamic_cast<DialogView*>(ViewOf(popup))) dialog->FinishIfEnded();
}

// ---- windows -----------------------------------------------------------------------------------

void QtDesktop::WindowChanged(win::Hwnd hwnd) {
  if (WindowView* view = ViewOf(hwnd)) {
    if (win::GetWindow(hwnd) != nullptr) {
      view->Refresh();
    } else if (main_view_ && main_view_->hwnd() == hwnd) {
      // The engine has forgotten the window: its Qt window goes once control is back in the loop.
      QWidget* widget = main_view_->widget();
      widget->hide();
      widget->deleteLater();
      (void)main_view_.release();
    }
    return;
  }
  const win::Window* w = win::GetWindow(hwnd);
  if (w == nullptr || w->is_dialog || w->is_popup || w->layout == nullptr || main_view_ ||
      building_main_view_)
    return;
  building_main_view_ = true;  // a change told while the widgets are made finds no second view
  main_view_ = std::make_unique<MainWindowView>(hwnd);
  building_main_view_ = false;
}

WindowView* QtDesktop::ViewOf(win::Hwnd hwnd) const {
  if (main_view_ && main_view_->hwnd() == hwnd) return main_view_.get();
  const auto it = popup_views_.find(hwnd);
  return it == popup_views_.end() ? nullptr : it->second;
}

QWidget* QtDesktop::WidgetOf(win::Hwnd hwnd) const {
  WindowView* view = ViewOf(hwnd);
  return view ? view->widget() : nullptr;
}

QWidget* QtDesktop::OwnerWidget(win::Hwnd owner) const {
  QWidget* widget = WidgetOf(owner);
  if (widget == nullptr && main_view_) widget = main_view_->widget();
  // A box over a window not yet shown is centred on the screen instead.
  return widget != nullptr && widget->isVisible() ? widget : nullptr;
}

void QtDesktop::OnFocusChanged(QWidget* now) {
  // A person moved the focus: the window model follows, which tells a combo box's loss.
  const ControlView* view = ViewOfWidget(now);
  if (view == nullptr || view->id() <= 0) return;
  const win::Window* w = win::GetWindow(view->hwnd());
  if (w != nullptr && w->focus != view->id()) win::SetFocus(view->hwnd(), view->id());
}

void QtDesktop::OpenPopup(win::Hwnd popup, WindowView* view) {
  popup_views_[popup] = view;
  open_popups_.push_back(popup);
}

void QtDesktop::ClosePopup(win::Hwnd popup) {
  popup_views_.erase(popup);
  std::erase(open_popups_, popup);
}

win::Hwnd QtDesktop::LastActivePopup(win::Hwnd main) {
  return open_popups_.empty() ? main : open_popups_.back();
}

void QtDesktop::SetPopupCaption(win::Hwnd popup, std::string_view caption) {
  win::SetCaption(popup, caption);
}

void QtDesktop::DrawBigCountdown(win::Hwnd popup, std::string_view text) {
  if (popup_views_.count(popup) == 0) return;  // only over a pop-up, never the main window
  DrawBigCountdownOn(WidgetOf(popup), text);
}

void QtDesktop::AnnounceCountdown(std::string_view text) {
  // In the window that is open on top, where a screen reader's attention is.
  QWidget* window = open_popups_.empty() ? nullptr : WidgetOf(open_popups_.back());
  if (window == nullptr && main_view_) window = main_view_->widget();
  AnnounceCountdownIn(window, FromAnsi(text));
}

// ---- modal windows -----------------------------------------------------------------------------

int QtDesktop::MessageBox(win::Hwnd owner, std::string_view text, std::string_view caption,
                          unsigned flags) {
  const std::unique_ptr<QMessageBox> box = MakeMessageBox(OwnerWidget(owner), text, caption, flags);
  RunPopup(*box, caption);
  return MessageBoxAnswer(*box, flags);
}

void QtDesktop::RunPopup(QDialog& dialog, std::string_view caption) {
  const win::Hwnd popup = win::CreatePopupWindow(caption);
  PopupView view(popup, &dialog);
  OpenPopup(popup, &view);
  dialog.exec();
  ClosePopup(popup);
  win::DestroyWindow(popup);
}

bool QtDesktop::GetOpenFileName(const win::OpenFileRequest& request, std::string& dos_path) {
  const std::unique_ptr<QFileDialog> dialog = MakeOpenFileDialog(OwnerWidget(request.owner), request);
  RunPopup(*dialog, request.title);
  const std::string host_path = ChosenHostPath(*dialog);
  if (host_path.empty()) return false;
  dos_path = dos::ToDos(host_path);
  if (request.buffer_size > 0 && dos_path.size() > request.buffer_size - 1)
    dos_path.resize(request.buffer_size - 1);
  return true;
}

bool QtDesktop::GetSaveFileName(const win::SaveFileRequest& request, std::string& dos_path) {
  std::unique_ptr<SaveFileDialog> dialog;
  do {
    dialog = MakeSaveFileDialog(OwnerWidget(request.owner), request);
    RunPopup(*dialog, request.title);
  } while (dialog->ClosedOnRefusal());
  const std::string host_path = ChosenHostPath(*dialog);
  if (host_path.empty()) return false;
  dos_path = dos::ToDos(host_path);
  return !dos_path.empty();
}

void QtDesktop::PrintTable(const win::PrintedTable& table, const win::FileRefusal& refusal) {
  RunPrintPreview(
      table.title, table.document_name,
      [&table](QPrinter& printer) { FitOrientation(printer, table); },
      [&table](QPrinter& printer) { PaintTable(printer, table); }, refusal);
}

void QtDesktop::PrintReportCards(const win::ReportCards& cards, const win::FileRefusal& refusal) {
  const std::string title = "Report cards  -  " + cards.class_name;
  RunPrintPreview(
      title, cards.document_name,
      [](QPrinter& printer) { printer.setPageOrientation(QPageLayout::Portrait); },
      [&cards](QPrinter& printer) { PaintReportCards(printer, cards); }, refusal);
}

void QtDesktop::RunPrintPreview(const std::string& title, const std::string& document_name,
                                const std::function<void(QPrinter&)>& prepare,
                                const std::function<void(QPrinter&)>& paint,
                                const win::FileRefusal& refusal) {
  QPrinter printer(QPrinter::HighResolution);
  // The print dialog offers the document's name for a PDF file.
  printer.setDocName(FromAnsi(document_name.empty() ? title : document_name));
  printer.setCreator(QStringLiteral("Tallwick"));
  prepare(printer);
  QPrintPreviewDialog preview(&printer, OwnerWidget(win::MainWindow()));
  preview.setObjectName(QStringLiteral("tallwick_print_preview"));
  preview.setWindowTitle(FromAnsi(title));
  // The preview asks again whenever the page setup changes; the document is laid out anew.
  // Printing to a PDF file names the file only now; a refused one is not painted, so its file is
  // never opened.
  connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
          [&title, &paint, &refusal, &preview](QPrinter* target) {
            if (target->outputFormat() == QPrinter::PdfFormat && refusal &&
                !target->outputFileName().isEmpty()) {
              const std::string refused = refusal(
                  dos::ToDos(ToHostPath(QFileInfo(target->outputFileName()).absoluteFilePath())));
              if (!refused.empty()) {
                MakeMessageBox(&preview, refused, title, win::MB_OK | win::MB_ICONEXCLAMATION)
                    ->exec();
                return;
              }
            }
            paint(*target);
          });
  // Readable at once: the page as wide as the preview, not the whole page in it.
  if (auto* fit_width = preview.findChild<QAction*>(QStringLiteral("fitWidthAction")))
    fit_width->trigger();
  RunPopup(preview, title);
}

win::LResult QtDesktop::DialogBox(win::Hwnd owner, const res::DialogTemplate& layout,
                                  win::DlgProc proc) {
  const win::Hwnd dialog = win::CreateDialogWindow(layout, proc);
  if (win::GetWindow(dialog) == nullptr) return win::IDCANCEL;
  {
    DialogView view(dialog, OwnerWidget(owner));
    OpenPopup(dialog, &view);
    const win::Window* w = win::GetWindow(dialog);
    if (w != nullptr && !w->dialog_ended) view.exec();
    ClosePopup(dialog);
  }  // the widgets let go of the control models before the window goes
  const win::Window* w = win::GetWindow(dialog);
  const win::LResult result = w != nullptr && w->dialog_ended ? w->dialog_result : win::IDCANCEL;
  win::DestroyWindow(dialog);
  return result;
}

// ---- the rest of the desktop -------------------------------------------------------------------

bool QtDesktop::ShiftHeld() {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

void QtDesktop::PlaySound(std::string_view dos_path, unsigned) {
  // Always asynchronous, and silent without a file: nothing waits for a sound.
  sound_.Play(dos::ToHost(dos_path));
}

bool QtDesktop::OpenUrl(std::string_view url) { return OpenAddressOrFile(url); }

bool QtDesktop::OpenTextFile(std::string_view dos_path) {
  return OpenHostFile(dos::ToHost(dos_path));
}

void QtDesktop::OpenHelp() {
  const QString manual = ManualPath();
  if (manual.isEmpty() || !OpenHostFile(ToHostPath(manual))) {
    const std::unique_ptr<QMessageBox> box = MakeMessageBox(
        OwnerWidget(win::MainWindow()), "The manual (manual.html) cannot be opened.", "Tallwick",
        win::MB_OK | win::MB_ICONEXCLAMATION);
    box->exec();
  }
}

void QtDesktop::CloseHelp() {}  // a browser's page stays open: it is the person's to close

void QtDesktop::OpenCharts(const win::ChartsContent& content) {
  if (!charts_) {
    QWidget* main = main_view_ ? main_view_->widget() : nullptr;
    charts_ = new ChartsWindow(main);
    charts_->PlaceBeside(main);
  }
  charts_->Show(content);
  charts_->show();
  charts_->raise();
  charts_->activateWindow();
}

void QtDesktop::RefreshCharts(const win::ChartsContent& content) {
  if (ChartsOpen()) charts_->Show(content);
}

// Closing the window only hides it: the next OpenCharts shows it where the person left it.
bool QtDesktop::ChartsOpen() { return charts_ && charts_->isVisible(); }

bool QtDesktop::ScreenSaverActive() { return screen_saver_.active(); }

void QtDesktop::SetScreenSaverActive(bool active) { screen_saver_.SetActive(active); }

win::LocalTime QtDesktop::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return win::LocalTime{d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second(),
                        d.dayOfWeek() % 7};
}

std::int64_t QtDesktop::MonotonicMs() { return clock_.elapsed(); }

}  // namespace tw::qt
