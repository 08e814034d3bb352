// The registry of the desktop services. Until a front end sets its own, a stand-in answers: it
// tells the time from the real clocks and does nothing visible, and a modal call (which only a
// front end can answer) ends the program with a message, so that a missing front end is found at
// once instead of being answered by a guess.
#include "win/desktop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tw::win {

namespace {

[[noreturn]] void NoFrontEnd(const char* what) {
  std::fprintf(stderr, "tallwick: %s without a front end (no desktop services set)\n", what);
  std::abort();
}

class NoDesktop final : public Desktop {
 public:
  int MessageBox(Hwnd, std::string_view, std::string_view, unsigned) override {
    NoFrontEnd("a message box");
  }
  bool GetOpenFileName(const OpenFileRequest&, std::string&) override {
    NoFrontEnd("the open-file dialog");
  }
  bool GetSaveFileName(const SaveFileRequest&, std::string&) override {
    NoFrontEnd("the save-file dialog");
  }
  void PrintTable(const PrintedTable&, const FileRefusal&) override {
    NoFrontEnd("the print preview");
  }
  void PrintReportCards(const ReportCards&, const FileRefusal&) override {
    NoFrontEnd("the print preview");
  }
  LResult DialogBox(Hwnd, const res::DialogTemplate&, DlgProc) override { NoFrontEnd("a dialog"); }
  bool ShiftHeld() override { return false; }
  Hwnd LastActivePopup(Hwnd main) override { return main; }
  void SetPopupCaption(Hwnd, std::string_view) override {}
  void DrawBigCountdown(Hwnd, std::string_view) override {}
  void PlaySound(std::string_view, unsigned) override {}
  bool OpenUrl(std::string_view) override { return false; }
  bool OpenTextFile(std::string_view) override { return false; }
  void OpenHelp() override {}
  void CloseHelp() override {}
  void OpenCharts(const ChartsContent&) override {}
  void RefreshCharts(const ChartsContent&) override {}
  bool ChartsOpen() override { return false; }
  bool ScreenSaverActive() override { return false; }
  void SetScreenSaverActive(bool) override {}
  LocalTime Now() override { return RealLocalTime(); }
  std::int64_t MonotonicMs() override { return RealMonotonicMs(); }
  void ProcessPendingInput() override {}
  void Wake() override {}
  void WindowChanged(Hwnd) override {}
};

Desktop* g_desktop = nullptr;

}  // namespace

LocalTime RealLocalTime() {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                   tm.tm_min,         tm.tm_sec,     tm.tm_wday};
}

std::int64_t RealMonotonicMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

Desktop& Services() {
  static NoDesktop stand_in;
  return g_desktop ? *g_desktop : stand_in;
}

void SetServices(Desktop* desktop) { g_desktop = desktop; }

}  // namespace tw::win
