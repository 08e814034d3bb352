// The desktop services in Qt, and the engine's queue and timers on Qt's event loop.
//
// Posting a message (Wake) schedules a drain of the engine's queue as a zero-time Qt timer, and
// one Qt timer is kept set to the engine's next timer. Both run inside every Qt event loop,
// modal ones included, so posted commands and timers go on while a message box or dialog is
// open. Windows of the engine get their Qt window when they first change (the main window), or
// when DialogBox or MessageBox open them.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "frontends/qt/charts_window.h"
#include "frontends/qt/screen_saver.h"
#include "frontends/qt/sound_player.h"
#include "win/desktop.h"

class QDialog;
class QWidget;

class QPrinter;

namespace tw::qt {

class WindowView;

class QtDesktop : public QObject, public win::Desktop {
 public:
  // Installs itself as the services; the destructor gives them back.
  QtDesktop();
  ~QtDesktop() override;

  int MessageBox(win::Hwnd owner, std::string_view text, std::string_view caption,
                 unsigned flags) override;
  bool GetOpenFileName(const win::OpenFileRequest& request, std::string& dos_path) override;
  bool GetSaveFileName(const win::SaveFileRequest& request, std::string& dos_path) override;
  void PrintTable(const win::PrintedTable& table, const win::FileRefusal& refusal) override;
  void PrintReportCards(const win::ReportCards& cards, const win::FileRefusal& refusal) override;
  win::LResult DialogBox(win::Hwnd owner, const res::DialogTemplate& layout,
                         win::DlgProc proc) override;
  bool ShiftHeld() override;
  win::Hwnd LastActivePopup(win::Hwnd main) override;
  void SetPopupCaption(win::Hwnd popup, std::string_view caption) override;
  void DrawBigCountdown(win::Hwnd popup, std::string_view text) override;
  void AnnounceCountdown(std::string_view text) override;
  void PlaySound(std::string_view dos_path, unsigned flags) override;
  bool OpenUrl(std::string_view url) override;
  bool OpenTextFile(std::string_view dos_path) override;
  void OpenHelp() override;
  void CloseHelp() override;
  void OpenCharts(const win::ChartsContent& content) override;
  void RefreshCharts(const win::ChartsContent& content) override;
  bool ChartsOpen() override;
  bool ScreenSaverActive() override;
  void SetScreenSaverActive(bool active) override;
  win::LocalTime Now() override;
  std::int64_t MonotonicMs() override;
  void ProcessPendingInput() override;
  void RepaintHoldingInput() override;
  void Wake() override;
  void WindowChanged(win::Hwnd hwnd) override;

  // Called once, from the loop, when the program has posted its quit message.
  void SetQuitHandler(std::function<void(int exit_code)> handler) { quit_handler_ = std::move(handler); }

  // The charts window once it was opened (and until its owner goes), else nullptr.
  ChartsWindow* charts() const { return charts_; }

  // The Qt window of an engine window, or nullptr.
  QWidget* WidgetOf(win::Hwnd hwnd) const;
  WindowView* ViewOf(win::Hwnd hwnd) const;
  const ScreenSaverHold& screen_saver() const { return screen_saver_; }

 private:
  void Drain();
  void SetQtTimer();
  void FinishEndedDialogs();
  void OnFocusChanged(QWidget* now);
  QWidget* OwnerWidget(win::Hwnd owner) const;
  // Registers a modal pop-up while it is open.
  void OpenPopup(win::Hwnd popup, WindowView* view);
  void ClosePopup(win::Hwnd popup);
  // Runs dialog modally as a pop-up of the engine captioned caption, until it is closed.
  void RunPopup(QDialog& dialog, std::string_view caption);
  // The print preview of a document (document_name, where not empty, is what the print dialog
  // offers as the PDF file's name): prepare sets the printer up once, paint lays the document
  // out on it each time the preview asks; a PDF file that refusal refuses is told, not written.
  void RunPrintPreview(const std::string& title, const std::string& document_name,
                       const std::function<void(QPrinter&)>& prepare,
                       const std::function<void(QPrinter&)>& paint,
                       const win::FileRefusal& refusal);

  std::unique_ptr<WindowView> main_view_;
  std::map<win::Hwnd, WindowView*> popup_views_;
  std::vector<win::Hwnd> open_popups_;  // the last is the active one
  QTimer engine_timer_;
  QElapsedTimer clock_;
  std::function<void(int)> quit_handler_;
  bool drain_scheduled_ = false;
  bool building_main_view_ = false;
  int taking_input_ = 0;  // inside ProcessPendingInput: PumpMessages drains next
  ScreenSaverHold screen_saver_;
  SoundPlayer sound_;
  QPointer<ChartsWindow> charts_;
};

}  // namespace tw::qt
