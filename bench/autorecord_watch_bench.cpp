// What watching the drives costs, on the real clock with the poll driven by timer 2 as the
// window's loop drives it:
//   Watch/60s         CPU time of a minute of Autorecord with no disk in any drive, against the
//                     kernel's own mounts table and its change signal (goal: under 0.5 % of a core)
//   MountToSearch     from a stick appearing in the mounts table to its search starting
//                     (goal: within one poll, 0.5 s)
//   FloppyToSearch    the same for drive A, which is looked at every other poll (goal: 1 s)
// TALLWICK_WATCH_SECONDS shortens the minute for a quick run.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "../tests/support/program_records.h"
#include "dos/dos_fs.h"
#include "resources/ids.h"
#include "shell/startup.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {
namespace {

namespace fs = std::filesystem;

// The desktop of a window with nobody at it: real clocks, no boxes expected, and a note of the
// moment a search first repaints.
class RealClockDesktop final : public win::Desktop {
 public:
  std::int64_t search_started_ms = -1;

  int MessageBox(win::Hwnd, std::string_view, std::string_view, unsigned) override {
    return win::IDOK;
  }
  bool GetOpenFileName(const win::OpenFileRequest&, std::string&) override { return false; }
  bool GetSaveFileName(const win::SaveFileRequest&, std::string&) override { return false; }
  void PrintTable(const win::PrintedTable&, const win::FileRefusal&) override {}
  void PrintReportCards(const win::ReportCards&, const win::FileRefusal&) override {}
  win::LResult DialogBox(win::Hwnd, const res::DialogTemplate&, win::DlgProc) override {
    return win::IDCANCEL;
  }
  bool ShiftHeld() override { return false; }
  win::Hwnd LastActivePopup(win::Hwnd main) override { return main; }
  void SetPopupCaption(win::Hwnd, std::string_view) override {}
  void DrawBigCountdown(win::Hwnd, std::string_view) override {}
  void PlaySound(std::string_view, unsigned) override {}
  bool OpenUrl(std::string_view) override { return false; }
  bool OpenTextFile(std::string_view) override { return false; }
  void OpenHelp() override {}
  void CloseHelp() override {}
  void OpenCharts(const win::ChartsContent&) override {}
  void RefreshCharts(const win::ChartsContent&) override {}
  bool ChartsOpen() override { return false; }
  bool ScreenSaverActive() override { return true; }
  void SetScreenSaverActive(bool) override {}
  win::LocalTime Now() override { return win::RealLocalTime(); }
  std::int64_t MonotonicMs() override { return win::RealMonotonicMs(); }
  void ProcessPendingInput() override { win::RunDueTimers(MonotonicMs()); }
  void Wake() override {}
  void WindowChanged(win::Hwnd) override {}
  void RepaintHoldingInput() override {
    if (search_started_ms < 0) search_started_ms = MonotonicMs();
  }
};

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void SleepMs(std::int64_t ms) {
  if (ms <= 0) return;
  const timespec t{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
  nanosleep(&t, nullptr);
}

// The window's loop: sleeps until the next timer is due, then runs what came due.
void RunLoopFor(std::int64_t ms, const std::function<bool()>& done = nullptr) {
  const std::int64_t end = win::RealMonotonicMs() + ms;
  while (win::RealMonotonicMs() < end && !(done && done())) {
    const std::int64_t now = win::RealMonotonicMs();
    const std::int64_t delay = win::NextTimerDelay(now);
    SleepMs(std::min<std::int64_t>(delay < 0 ? end - now : delay, end - now));
    win::RunDueTimers(win::RealMonotonicMs());
    win::Message m;
    while (win::PeekMessage(m)) win::DispatchMessage(m);
  }
}

// A home, drive A: a floppy drive with no disk, and the program's window with Autorecord on.
// Each case starts from the program's start-up records and leaves none behind: command 500 flips
// the switch, so a case that found it left on by the one before would switch Autorecord off.
class Watching {
 public:
  Watching() {
    testing::ResetProgramRecords();
    std::string pattern = (fs::temp_directory_path() / "tallwick-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    root_ = pattern;
    fs::create_directories(root_ + "/home");
    std::ofstream(root_ + "/home/TALLWICK.INI", std::ios::binary)
        << "[Tallwick]\r\nQuillfen=0\r\nData file=CLASS\r\n";
    win::SetServices(&desktop_);
    dos::SetHome(root_ + "/home");
    dos::MapDrive('A', root_ + "/floppy", dos::kDriveRemovable);
  }
  ~Watching() {
    testing::ResetProgramRecords();
    win::SetServices(nullptr);
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  void Start() {
    dos::RefreshRemovableMedia();
    StartProgram({});
    win::SendCommand(win::MainWindow(), kAutorecordCheck);
  }
  const std::string& root() const { return root_; }
  RealClockDesktop& desktop() { return desktop_; }

 private:
  std::string root_;
  RealClockDesktop desktop_;
};

void BM_Watch(benchmark::State& state) {
  const char* env = std::getenv("TALLWICK_WATCH_SECONDS");
  const std::int64_t seconds = env ? std::atoll(env) : 60;
  for (auto _ : state) {
    Watching watching;
    dos::SetMediaSources("/proc/self/mounts", "/sys/class/block");
    watching.Start();
    const double cpu_before = ProcessCpuSeconds();
    RunLoopFor(seconds * 1000);
    const double cpu = ProcessCpuSeconds() - cpu_before;
    state.SetIterationTime(cpu);
    state.counters["watched_s"] = static_cast<double>(seconds);
    state.counters["cpu_ms"] = cpu * 1000;
    state.counters["core_percent"] = cpu / static_cast<double>(seconds) * 100;
  }
}
BENCHMARK(BM_Watch)
    ->Name("Watch/60s")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A change signal that the bench fires itself.
class FiredSignal final : public dos::MountChangeSignal {
 public:
  explicit FiredSignal(std::shared_ptr<bool> pending) : pending_(std::move(pending)) {}
  bool Changed() override { return std::exchange(*pending_, false); }

 private:
  std::shared_ptr<bool> pending_;
};

// Times from a disk appearing at a random moment of the poll's period to its search starting.
// insert makes the disk appear; eject takes it away again.
template <typename Insert, typename Eject>
void TimeInsertions(benchmark::State& state, Watching& watching, Insert insert, Eject eject) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> phase(0, 999);
  double worst = 0;
  for (auto _ : state) {
    RunLoopFor(phase(random));
    watching.desktop().search_started_ms = -1;
    const std::int64_t appeared = win::RealMonotonicMs();
    insert();
    RunLoopFor(3000, [&] { return watching.desktop().search_started_ms >= 0; });
    if (watching.desktop().search_started_ms < 0) {
      state.SkipWithError("the search did not begin within 3 s");
      return;
    }
    const double latency =
        static_cast<double>(watching.desktop().search_started_ms - appeared) / 1000;
    state.SetIterationTime(latency);
    worst = std::max(worst, latency);
    eject();
    RunLoopFor(1100);  // both kinds of poll see the disk gone
  }
  state.counters["worst_ms"] = worst * 1000;
}

void BM_MountToSearch(benchmark::State& state) {
  Watching watching;
  const std::string& root = watching.root();
  fs::create_directories(root + "/sys/sdb");
  std::ofstream(root + "/sys/sdb/removable") << "1\n";
  fs::create_directories(root + "/media/stick");
  std::ofstream(root + "/mounts") << "";
  auto pending = std::make_shared<bool>(false);
  dos::SetMediaSources(root + "/mounts", root + "/sys", std::make_unique<FiredSignal>(pending));
  watching.Start();
  const auto write_table = [&](const std::string& text) {
    std::ofstream(root + "/mounts", std::ios::out | std::ios::trunc) << text;
    *pending = true;
  };
  TimeInsertions(
      state, watching, [&] { write_table("/dev/sdb1 " + root + "/media/stick vfat rw 0 0\n"); },
      [&] { write_table(""); });
}
BENCHMARK(BM_MountToSearch)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FloppyToSearch(benchmark::State& state) {
  Watching watching;
  std::ofstream(watching.root() + "/mounts") << "";
  dos::SetMediaSources(watching.root() + "/mounts", watching.root() + "/sys");
  watching.Start();
  const std::string floppy = watching.root() + "/floppy";
  TimeInsertions(
      state, watching, [&] { fs::create_directory(floppy); }, [&] { fs::remove(floppy); });
}
BENCHMARK(BM_FloppyToSearch)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
