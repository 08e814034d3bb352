// A desktop for unit tests: answers message boxes, the file dialogs and dialogs from queues
// the test fills, records every box, sound, opened file and address, and keeps a virtual clock.
//
//   tw::testing::FakeDesktop desktop;          // installs itself; the destructor uninstalls it
//   desktop.answers.push_back(tw::win::IDYES);
//   RunTheCode();
//   EXPECT_EQ(desktop.boxes.at(0).text, "...");
//
// A box or dialog without a queued answer fails the test (ADD_FAILURE) and gets IDCANCEL, so a
// missing answer never hangs or passes silently.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw::testing {

class FakeDesktop : public win::Desktop {
 public:
  struct Box {
    win::Hwnd owner;
    std::string text;
    std::string caption;
    unsigned flags;
    int answer;
  };
  struct Dialog {
    std::string name;  // the template's name: "N", "O"
    win::LResult result;
  };
  // Fills in a dialog that is open: sets fields, sends commands (ending it with EndDialog).
  using DialogFiller = std::function<void(win::Hwnd dialog)>;

  FakeDesktop() { win::SetServices(this); }
  ~FakeDesktop() override { win::SetServices(nullptr); }
  FakeDesktop(const FakeDesktop&) = delete;
  FakeDesktop& operator=(const FakeDesktop&) = delete;

  // ---- what the test sets ----
  std::deque<int> answers;                    // for MessageBox, in order
  // Answers the boxes once the queue is empty, for tests that do not know how many come (a
  // hostile disk): no failure then. It gets the box's flags.
  std::function<int(unsigned flags)> unqueued_answer;
  std::deque<std::string> open_file_answers;  // GetOpenFileName: a DOS path, or "" for Cancel
  std::deque<std::string> save_file_answers;  // GetSaveFileName: a DOS path, or "" for Cancel
  std::deque<DialogFiller> dialog_fillers;    // DialogBox: run once the dialog is initialised
  bool shift_held = false;
  // No program takes text files or web addresses: every OpenUrl and OpenTextFile fails.
  bool opens_nothing = false;
  // Runs as each message box opens, before it is answered: what the teacher finds at that moment.
  std::function<void()> on_box;
  bool screen_saver_active = true;
  win::LocalTime now{2024, 3, 14, 9, 30, 0, 4};
  std::int64_t monotonic_ms = 1000;
  // Run posted messages while a box or dialog is open, as a real modal wait does.
  bool pump_in_modal_waits = true;
  // Virtual time that passes at each PumpMessages of the code under test (due timers then
  // tick), as in the headless runner: a loop that pumps until some time has passed ends.
  std::int64_t pump_step_ms = 10;

  // ---- what the code did ----
  std::vector<Box> boxes;
  std::vector<win::OpenFileRequest> open_file_requests;
  std::vector<win::SaveFileRequest> save_file_requests;
  std::vector<win::PrintedTable> printed_tables;  // shown in the print preview
  std::vector<win::ReportCards> printed_cards;  // shown in the print preview
  std::vector<Dialog> dialogs;
  std::vector<std::string> sounds;  // DOS paths played
  std::vector<std::string> urls;
  std::vector<std::string> text_files;
  int help_opened = 0;
  int help_closed = 0;
  // The charts window: what each OpenCharts (raised or opened) and RefreshCharts showed, in order;
  // a test closes the window as a person would by setting charts_open to false.
  struct ChartsShown {
    bool opened;  // OpenCharts; false: RefreshCharts
    win::ChartsContent content;
  };
  std::vector<ChartsShown> charts;
  bool charts_open = false;
  std::vector<std::string> big_countdowns;  // texts drawn on pop-ups
  std::vector<std::string> announcements;   // countdown times told to assistive technology
  std::vector<std::string> popup_captions;

  // Moves both clocks on and runs the timers that fall due, tick by tick, pumping after each.
  void Advance(std::int64_t ms) {
    const std::int64_t end = monotonic_ms + ms;
    for (;;) {
      const std::int64_t delay = win::NextTimerDelay(monotonic_ms);
      if (delay < 0 || monotonic_ms + delay > end) break;
      Step(delay);
      win::RunDueTimers(monotonic_ms);
      DrainQueue();
    }
    Step(end - monotonic_ms);
  }

  // ---- the interface ----
  int MessageBox(win::Hwnd owner, std::string_view text, std::string_view caption,
                 unsigned flags) override {
    if (on_box) on_box();
    const win::Hwnd box = win::CreatePopupWindow(caption);
    open_popups_.push_back(box);
    if (pump_in_modal_waits) DrainQueue();
    int answer = win::IDCANCEL;
    if (answers.empty() && unqueued_answer) {
      answer = unqueued_answer(flags);
    } else if (answers.empty()) {
      ADD_FAILURE() << "message box without a queued answer: \"" << caption << "\" \"" << text << "\"";
    } else {
      answer = answers.front();
      answers.pop_front();
    }
    open_popups_.pop_back();
    win::DestroyWindow(box);
    boxes.push_back(Box{owner, std::string(text), std::string(caption), flags, answer});
    return answer;
  }

  bool GetOpenFileName(const win::OpenFileRequest& request, std::string& dos_path) override {
    open_file_requests.push_back(request);
    if (open_file_answers.empty()) {
      ADD_FAILURE() << "open-file dialog without a queued answer: \"" << request.title << "\"";
      return false;
    }
    std::string answer = open_file_answers.front();
    open_file_answers.pop_front();
    if (answer.empty()) return false;
    if (request.buffer_size > 0 && answer.size() > request.buffer_size - 1)
      answer.resize(request.buffer_size - 1);
    dos_path = answer;
    return true;
  }

  bool GetSaveFileName(const win::SaveFileRequest& request, std::string& dos_path) override {
    save_file_requests.push_back(request);
    if (save_file_answers.empty()) {
      ADD_FAILURE() << "save-file dialog without a queued answer: \"" << request.title << "\"";
      return false;
    }
    const std::string answer = save_file_answers.front();
    save_file_answers.pop_front();
    if (answer.empty()) return false;
    dos_path = answer;
    return true;
  }

  void PrintTable(const win::PrintedTable& table, const win::FileRefusal&) override {
    printed_tables.push_back(table);
  }
  void PrintReportCards(const win::ReportCards& cards, const win::FileRefusal&) override {
    printed_cards.push_back(cards);
  }

  win::LResult DialogBox(win::Hwnd, const res::DialogTemplate& layout, win::DlgProc proc) override {
    const win::Hwnd dialog = win::CreateDialogWindow(layout, proc);
    open_popups_.push_back(dialog);
    if (dialog_fillers.empty()) {
      ADD_FAILURE() << "dialog \"" << layout.name << "\" without a queued filler";
      win::EndDialog(dialog, win::IDCANCEL);
    } else {
      DialogFiller fill = std::move(dialog_fillers.front());
      dialog_fillers.pop_front();
      fill(dialog);
      if (pump_in_modal_waits) DrainQueue();
    }
    win::LResult result = win::IDCANCEL;
    if (const win::Window* w = win::GetWindow(dialog)) {
      if (!w->dialog_ended) ADD_FAILURE() << "dialog \"" << layout.name << "\" left open by its filler";
      result = w->dialog_result;
    }
    open_popups_.pop_back();
    win::DestroyWindow(dialog);
    dialogs.push_back(Dialog{layout.name, result});
    return result;
  }

  bool ShiftHeld() override { return shift_held; }
  win::Hwnd LastActivePopup(win::Hwnd main) override {
    return open_popups_.empty() ? main : open_popups_.back();
  }
  void SetPopupCaption(win::Hwnd popup, std::string_view caption) override {
    win::SetCaption(popup, caption);
    popup_captions.emplace_back(caption);
  }
  void DrawBigCountdown(win::Hwnd, std::string_view text) override { big_countdowns.emplace_back(text); }
  void AnnounceCountdown(std::string_view text) override { announcements.emplace_back(text); }
  void PlaySound(std::string_view dos_path, unsigned) override { sounds.emplace_back(dos_path); }
  bool OpenUrl(std::string_view url) override {
    urls.emplace_back(url);
    return !opens_nothing;
  }
  bool OpenTextFile(std::string_view dos_path) override {
    text_files.emplace_back(dos_path);
    return !opens_nothing;
  }
  void OpenHelp() override { ++help_opened; }
  void CloseHelp() override { ++help_closed; }
  void OpenCharts(const win::ChartsContent& content) override {
    charts_open = true;
    charts.push_back({true, content});
  }
  void RefreshCharts(const win::ChartsContent& content) override {
    if (charts_open) charts.push_back({false, content});
  }
  bool ChartsOpen() override { return charts_open; }
  bool ScreenSaverActive() override { return screen_saver_active; }
  void SetScreenSaverActive(bool active) override { screen_saver_active = active; }
  win::LocalTime Now() override { return now; }
  std::int64_t MonotonicMs() override { return monotonic_ms; }
  void ProcessPendingInput() override {
    if (pump_step_ms <= 0) return;
    Step(pump_step_ms);
    win::RunDueTimers(monotonic_ms);
  }
  void Wake() override {}
  void WindowChanged(win::Hwnd) override {}

 private:
  // Dispatches what waits in the queue without letting time pass.
  static void DrainQueue() {
    win::Message m;
    while (!win::QuitPosted() && win::PeekMessage(m)) win::DispatchMessage(m);
  }

  // Moves the clocks on by ms; the time of day wraps within the day (enough for unit tests).
  void Step(std::int64_t ms) {
    monotonic_ms += ms;
    carry_ms_ += ms;
    std::int64_t seconds = now.hour * 3600 + now.minute * 60 + now.second + carry_ms_ / 1000;
    carry_ms_ %= 1000;
    seconds %= 86400;
    now.hour = static_cast<int>(seconds / 3600);
    now.minute = static_cast<int>(seconds / 60 % 60);
    now.second = static_cast<int>(seconds % 60);
  }

  std::int64_t carry_ms_ = 0;
  std::vector<win::Hwnd> open_popups_;
};

}  // namespace tw::testing
