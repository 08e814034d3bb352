// The script runner's inside: one object that is both the desktop of the program and the reader
// of the script. Its parts are spread over runner*.cpp by concern: the loop and modal waits
// (runner.cpp), actions on windows (runner_actions.cpp), menus and keys (runner_keys.cpp),
// printing state (runner_print.cpp), the charts window (runner_charts.cpp), and disks and files
// (runner_media.cpp).
#pragma once

#include <cstdint>
#include <deque>
#include <istream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontends/script/script_runner.h"
#include "frontends/script/script_text.h"
#include "frontends/script/virtual_clock.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw::headless {

// What ends a run early; thrown from wherever the runner is (also deep inside the program, when
// a message box finds no answer) and caught by RunScript.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ScriptLine {
  int number = 0;
  std::string text;  // without outer blanks
};

class Runner final : public win::Desktop {
 public:
  Runner(std::istream& script, std::ostream& transcript, const ScriptSetup& setup);
  ~Runner() override;
  ScriptResult Run();

  // ---- the desktop ----
  int MessageBox(win::Hwnd owner, std::string_view text, std::string_view caption,
                 unsigned flags) override;
  bool GetOpenFileName(const win::OpenFileRequest& request, std::string& dos_path) override;
  bool GetSaveFileName(const win::SaveFileRequest& request, std::string& dos_path) override;
  void PrintTable(const win::PrintedTable& table, const win::FileRefusal& refusal) override;
  void PrintReportCards(const win::ReportCards& cards, const win::FileRefusal& refusal) override;
  win::LResult DialogBox(win::Hwnd owner, const res::DialogTemplate& layout,
                         win::DlgProc proc) override;
  bool ShiftHeld() override { return shift_held_; }
  win::Hwnd LastActivePopup(win::Hwnd main) override;
  void SetPopupCaption(win::Hwnd popup, std::string_view caption) override;
  void DrawBigCountdown(win::Hwnd popup, std::string_view text) override;
  void PlaySound(std::string_view dos_path, unsigned flags) override;
  bool OpenUrl(std::string_view url) override;
  bool OpenTextFile(std::string_view dos_path) override;
  void OpenHelp() override;
  void CloseHelp() override;
  void OpenCharts(const win::ChartsContent& content) override;
  void RefreshCharts(const win::ChartsContent& content) override;
  bool ChartsOpen() override { return charts_open_; }
  bool ScreenSaverActive() override { return screen_saver_active_; }
  void SetScreenSaverActive(bool active) override;
  win::LocalTime Now() override { return clock_.Now(); }
  std::int64_t MonotonicMs() override { return clock_.MonotonicMs(); }
  void ProcessPendingInput() override;
  void Wake() override {}
  void WindowChanged(win::Hwnd hwnd) override;

 private:
  friend struct VerbHandlers;  // the verb table's side of each verb

  // Where the script's person is: at the main window, or in front of a modal pop-up.
  enum class Place { kMain, kBox, kDialog, kFileDialog };
  struct Modal {
    Place place = Place::kBox;
    win::Hwnd hwnd = 0;
    std::string caption;
    std::string text;   // a box's text; a dialog's template name
    unsigned flags = 0;  // a box's flags
    bool answered = false;
    int answer = 0;
    std::string chosen_path;  // a file dialog's answer
    const win::OpenFileRequest* request = nullptr;
    const win::SaveFileRequest* save_request = nullptr;  // set in the save-file dialog
    win::LResult dialog_result = 0;  // a dialog's result, kept as its window goes
  };

  static Modal MakeModal(Place place, win::Hwnd hwnd, std::string_view caption,
                         std::string_view text, unsigned flags = 0);

  // ---- runner.cpp: script, transcript, loop ----
  // The next action of the script; the comments on the way go into the transcript.
  bool NextLine(ScriptLine& line);
  [[noreturn]] void Fail(const std::string& message) const;
  void Emit(std::string_view text);
  void Echo(const ScriptLine& line, std::string_view prefix = "");
  void Drain();
  void NoteQuit();
  Place CurrentPlace() const { return modals_.empty() ? Place::kMain : modals_.back().place; }
  std::string DescribeModal(const Modal& m) const;
  // Runs one line where the person is; a line that answers the open pop-up marks it answered.
  // Returns the line's first word.
  std::string Execute(const ScriptLine& line, std::string_view echo_prefix = "");
  // Runs verb's line through the verb table (frontends/script/runner_verbs.h), or fails with
  // what the person did wrong where they are.
  void ExecuteWords(std::string_view verb, Words& args);
  static unsigned PlaceBit(Place place);
  bool ModalDone(std::size_t index) const;
  void WaitFor(std::size_t modal_index);
  // Opens modal (its window made) one level in, waits until the script closes it, then destroys
  // its window; returns the modal as it was closed.
  Modal RunModal(Modal modal);
  // The open-file (open set) or save-file (save set) dialog titled title, until the script answers
  // it; false when it was cancelled, else dos_path is the file chosen.
  bool RunFileDialog(const std::string& title, const win::OpenFileRequest* open,
                     const win::SaveFileRequest* save, std::string& dos_path);
  void DeliverQueued();
  void Advance(std::int64_t ms);

  // ---- runner_actions.cpp: controls ----
  win::Hwnd TargetWindow() const;
  win::Control& FindControl(win::Hwnd hwnd, const std::string& name) const;
  int FindEntry(const win::Control& control, const std::string& name) const;
  win::Control& ControlAgain(win::Hwnd hwnd, int id) const;
  void Focus(win::Hwnd hwnd, win::Control& control);
  bool ButtonDownDone();
  void Notify(win::Hwnd hwnd, const win::Control& control, int code);
  void Type(Words& args);
  void Pick(Words& args);
  void DropDown(Words& args);
  void Click(Words& args);
  void ClickControl(win::Hwnd hwnd, win::Control& control);
  void Select(Words& args, bool double_click);
  void Highlight(Words& args);
  void FocusAction(Words& args);
  void CloseAction();
  void Drop(Words& args);

  // ---- runner_keys.cpp: menus and keys ----
  void Menu(Words& args);
  void Press(Words& args);
  void PressInBox(const std::string& key);
  void PressInDialog(const std::string& key);
  void Answer(Words& args);
  void SendMenuSelect(unsigned item, unsigned flags);

  // ---- runner_print.cpp ----
  void Print(Words& args);
  void PrintWindow(win::Hwnd hwnd);
  void PrintControl(const win::Control& control, std::string_view indent);
  void PrintMenu();
  void PrintFile(const std::string& path);
  void PrintFolder(const std::string& path);

  // ---- runner_charts.cpp: the charts window ----
  void EmitCharts(const std::string& head, const win::ChartsContent& content);
  void EmitStatistics(const win::ChartsContent& content);
  void EmitChart(const win::BarChart& chart);
  void CloseCharts();

  // ---- runner_media.cpp ----
  void Insert(Words& args);
  void Eject(Words& args);
  void ChooseFile(Words& args);
  // The save-file dialog takes full, once a file that is there may be replaced.
  void ChooseSaveFile(std::string full);
  // name in the folder the save-file dialog opened in.
  static std::string InSaveFolder(const win::SaveFileRequest& request, const std::string& name);
  std::string DosFormOf(const std::string& path) const;

  std::istream& script_;
  std::ostream& out_;
  ScriptSetup setup_;
  VirtualClock clock_;
  int line_number_ = 0;
  ScriptLine current_;  // the line being run, for messages
  std::optional<ScriptLine> ahead_;  // the first action, read before the start with the comments above it
  int depth_ = 0;       // modal pop-ups open: the transcript's indentation
  std::vector<Modal> modals_;
  std::string unanswered_message_;  // the box that was open when the script ended
  int modals_opened_ = 0;  // pop-ups opened since the start, for a click that one interrupts
  std::deque<ScriptLine> queued_;  // input typed ahead, taken by the program's next pump
  bool shift_held_ = false;
  bool menu_open_ = false;
  bool ended_ = false;  // the program has ended (its quit message was seen)
  bool screen_saver_active_ = true;
  bool help_open_ = false;
  win::Hwnd big_countdown_on_ = 0;  // the pop-up the large type stands on, or 0
  bool charts_open_ = false;
  win::ChartsContent charts_;  // what the charts window shows
  // What the transcript last said of the main window.
  win::Hwnd seen_window_ = 0;
  std::string seen_caption_;
  win::Cursor seen_cursor_ = win::Cursor::kArrow;
  bool seen_visible_ = false;
  // Disks taken out of removable drives: drive letter -> the host folder they went to.
  std::vector<std::pair<char, std::string>> ejected_;
  std::vector<std::pair<char, std::string>> inserted_from_;
};

}  // namespace tw::headless
