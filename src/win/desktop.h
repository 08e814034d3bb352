// Desktop services: the outside world that the window needs, behind one interface. The Qt front
// end implements it with Qt; the headless runner with a script and a virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "resources/resource_types.h"
#include "win/chart_content.h"
#include "win/printed_table.h"
#include "win/report_cards.h"
#include "win/window_engine.h"  // DlgProc
#include "win/window_messages.h"

namespace tw::win {

struct LocalTime {
  int year, month, day;       // month 1 to 12
  int hour, minute, second;
  int day_of_week;            // 0 Sunday
};

struct OpenFileRequest {
  Hwnd owner;
  std::string filter_name;     // "VD score files"
  std::string filter_pattern;  // "score.vd"
  std::string title;
  std::string initial_dir;     // DOS path of the current directory
  std::size_t buffer_size;     // the chosen path is cut to buffer_size - 1 characters
};

// Why a file the person chose may not be written (the message to show), or empty when it may.
using FileRefusal = std::function<std::string(std::string_view dos_path)>;

struct SaveFileRequest {
  Hwnd owner;
  std::string filter_name;     // "CSV files"
  std::string filter_pattern;  // "*.csv"
  std::string title;
  std::string initial_dir;     // DOS path of the folder the dialog opens in
  std::string default_name;    // the name the dialog offers, without a folder
  FileRefusal refusal;         // a refused name is told and the dialog stays open; may be empty
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Modal: keeps posted messages and timers running while open. Returns IDOK, IDCANCEL, IDYES, IDNO.
  virtual int MessageBox(Hwnd owner, std::string_view text, std::string_view caption,
                         unsigned flags) = 0;
  // Modal: fills dos_path with the chosen file's full DOS path; false when cancelled.
  virtual bool GetOpenFileName(const OpenFileRequest& request, std::string& dos_path) = 0;
  // Modal: fills dos_path with the full DOS path of the file to write; false when cancelled. A
  // file that exists is chosen only once the person has agreed to replace it, and a name that the
  // request's refusal refuses never.
  virtual bool GetSaveFileName(const SaveFileRequest& request, std::string& dos_path) = 0;
  // Modal: shows the table in a print preview, from which the person prints it (to a printer or
  // a PDF file) or closes it; a PDF file that refusal refuses is told and not written.
  virtual void PrintTable(const PrintedTable& table, const FileRefusal& refusal) = 0;
  // Modal: the report cards in the same print preview, a page a card.
  virtual void PrintReportCards(const ReportCards& cards, const FileRefusal& refusal) = 0;
  // Modal: runs the dialog created from layout with proc until EndDialog; returns its result.
  virtual LResult DialogBox(Hwnd owner, const res::DialogTemplate& layout, DlgProc proc) = 0;

  virtual bool ShiftHeld() = 0;
  // The program's last active pop-up over the main window (a message box or dialog), or main.
  virtual Hwnd LastActivePopup(Hwnd main) = 0;
  virtual void SetPopupCaption(Hwnd popup, std::string_view caption) = 0;
  // Writes text in large type centred over the pop-up, its buttons left visible; a text without
  // ":", and one that begins with "7" or "8" (the countdown's quiet minutes), takes the type away
  // so the pop-up shows its own contents.
  virtual void DrawBigCountdown(Hwnd popup, std::string_view text) = 0;
  // Tells assistive technology a time of the countdown ("7:00 left for the oral exam", "Time is
  // up!"), as a screen reader speaks a timer: at the times the countdown picks, not each second.
  // A front end without assistive technology has nothing to do.
  virtual void AnnounceCountdown(std::string_view /*text*/) {}

  virtual void PlaySound(std::string_view dos_path, unsigned flags) = 0;
  virtual bool OpenUrl(std::string_view url) = 0;              // never through a shell
  virtual bool OpenTextFile(std::string_view dos_path) = 0;    // the desktop's text editor
  virtual void OpenHelp() = 0;                                 // the HTML manual
  virtual void CloseHelp() = 0;

  // The charts window: not modal, and only one. OpenCharts shows content in it, opening it, or
  // raising it when it is open already; RefreshCharts shows content in the open window and
  // leaves where it stands alone. The person may close it at any time: ChartsOpen tells.
  virtual void OpenCharts(const ChartsContent& content) = 0;
  virtual void RefreshCharts(const ChartsContent& content) = 0;
  virtual bool ChartsOpen() = 0;
  virtual bool ScreenSaverActive() = 0;
  virtual void SetScreenSaverActive(bool active) = 0;

  virtual LocalTime Now() = 0;
  virtual std::int64_t MonotonicMs() = 0;
  // Lets waiting user input become window messages (PumpMessages calls it first).
  virtual void ProcessPendingInput() = 0;
  // Lets the windows repaint during a long operation that does not pump, holding a person's input
  // back for the next ProcessPendingInput. A front end without a screen has nothing to do.
  virtual void RepaintHoldingInput() {}
  // The queue got a message or the timers changed: a front end with its own loop wakes up.
  virtual void Wake() = 0;
  // Something of a window changed (caption, cursor, focus, menu marks, visibility).
  virtual void WindowChanged(Hwnd hwnd) = 0;
};

// The services in force: the front end's once it has set them (nullptr gives them back to the
// stand-in, which tells the real time and aborts on any modal call).
Desktop& Services();
void SetServices(Desktop* desktop);

// The real clocks, for front ends that do not run a virtual one.
LocalTime RealLocalTime();
std::int64_t RealMonotonicMs();

}  // namespace tw::win
