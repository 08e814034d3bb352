// What the window costs with a large class, side by side in one run:
//
//  - BM_LaunchToMappedWindow: the program started with an empty class and with 4000 students x
//    249 exercises, in turn, each timed from its start to the map of its window on a virtual X
//    server of the bench's own (Xvfb); the figure is the ratio of the two, pair by pair.
//  - BM_CommandInWindow/delete and /record: Delete of a student, and Record of a student disk
//    followed by the class listed again, on that class in the Qt window (offscreen, in this
//    process), each to the end of its list update, with the lists shown in their widgets and, in
//    turn, with the widgets left unchanged (the control models alone): the ratio is what showing
//    the lists adds.
//
//   build/bench/window_bench                 TALLWICK_BIN=... for another program than the build's
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "paired_runs.h"
#include "window_launch.h"
#include "database/lists.h"
#include "database/main_lists.h"
#include "dos/dos_fs.h"
#include "frontends/qt/qt_desktop.h"
#include "win/window_engine.h"
#include "resources/ids.h"
#include "shell/startup.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kStudents = 4000;
constexpr int kExercises = 249;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A Vorendale data file: "Exercise 101" ... at sets 1 ..., students S0000 ... with a score at every
// set (codes 50 to 150), as bench/file_reads.sh makes it.
std::string ClassFile(int students, int exercises) {
  std::string out = "[Misc]\r\nNumber of sets=" + std::to_string(exercises) + "\r\n[Sets]\r\n";
  for (int k = 1; k <= exercises; ++k)
    out += "Exercise " + std::to_string(100 + k) + "=" + std::to_string(k) + "\r\n";
  out += "[Names]\r\n";
  std::uint32_t seed = 1;
  char name[8];
  for (int s = 0; s < students; ++s) {
    std::snprintf(name, sizeof name, "S%04d=", s);
    out += name;
    for (int k = 0; k < exercises; ++k) {
      seed = seed * 69069u + 1u;
      out += static_cast<char>(50 + (seed / 65536) % 101);
    }
    out += "\r\n";
  }
  return out;
}

void Write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string ProgramDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// A home of a class: the settings, the data file and a student disk folder C:\DISK.
void MakeHome(const fs::path& home, int students) {
  fs::create_directories(home);
  Write(home / "TALLWICK.INI",
        "[Tallwick]\r\nQuillfen=0\r\nData file=class\r\nStudent disk=C:\\DISK\r\n");
  Write(home / "class.sco", ClassFile(students, students > 0 ? kExercises : 0));
  const std::string tutor = ProgramDir() + "/tools/tallwick-tutor";
  const std::string disk = (home / "DISK").string();
  std::string command = "'" + tutor + "' vd-info '" + disk + "' Ann Smith WINDOWS";
  for (int line = 0; line < 30; ++line)
    command += " && '" + tutor + "' vd '" + disk + "' Ann Smith 'Exercise " +
               std::to_string(101 + line) + "' " + std::to_string(line * 3);
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "making the student disk failed\n");
}

struct Homes {
  fs::path root, empty, large;
  Homes() {
    char pattern[] = "/tmp/tallwick-bench-XXXXXX";
    root = mkdtemp(pattern);
    empty = root / "empty";
    large = root / "large";
    MakeHome(empty, 0);
    MakeHome(large, kStudents);
  }
  ~Homes() { fs::remove_all(root); }
};

Homes& TheHomes() {
  static Homes homes;
  return homes;
}

// ---- launch to the mapped window ----------------------------------------------------------------

void BM_LaunchToMappedWindow(benchmark::State& state) {
  Homes& homes = TheHomes();
  OwnXServer x;
  if (!x.ready()) {
    state.SkipWithError("no virtual X server (Debian package xvfb)");
    return;
  }
  const fs::path copy = homes.root / "launched";
  const std::string program =
      std::getenv("TALLWICK_BIN") ? std::getenv("TALLWICK_BIN") : ProgramDir() + "/src/tallwick";
  const auto launch = [&](const fs::path& home) {
    fs::remove_all(copy);
    fs::copy(home, copy, fs::copy_options::recursive);
    return LaunchToMap(x, program, copy.string());
  };
  launch(homes.empty);  // the first start warms the caches
  bench::PairedRuns runs;
  for (auto _ : state) {
    const double e = launch(homes.empty);
    const double l = launch(homes.large);
    if (e < 0 || l < 0) {
      state.SkipWithError("the window did not show");
      return;
    }
    runs.Add(l, e);
    state.SetIterationTime(l / 1000);
  }
  runs.Report(state, "class_ms", "empty_ms");
}
BENCHMARK(BM_LaunchToMappedWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

// ---- commands in the window -----------------------------------------------------------------

// Answers every message box with its default button (Yes, OK) as soon as it is open.
class BoxAnswerer {
 public:
  BoxAnswerer() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) return;
      QAbstractButton* button = box->defaultButton();
      if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().front();
      if (button != nullptr) button->click();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

// The program started once in a copy of the large home, with the Qt desktop.
struct Window {
  fs::path home;
  std::unique_ptr<qt::QtDesktop> desktop;
  win::Hwnd main = 0;
  std::string class_bytes, vd_bytes, score_bytes;

  Window() {
    home = TheHomes().root / "window";
    fs::copy(TheHomes().large, home, fs::copy_options::recursive);
    class_bytes = Read(home / "class.sco");
    vd_bytes = Read(home / "DISK" / "vd.vd");
    score_bytes = Read(home / "DISK" / "score.vd");
    dos::SetHome(home.string());
    desktop = std::make_unique<qt::QtDesktop>();
    StartProgram({});
    main = win::MainWindow();
    Settle();
  }
  ~Window() {
    win::DestroyWindow(main);
    desktop.reset();
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  // The class and the disk as they were, listed.
  void Restore() {
    Write(home / "class.sco", class_bytes);
    Write(home / "DISK" / "vd.vd", vd_bytes);
    Write(home / "DISK" / "score.vd", score_bytes);
    ShowDataFile();
    Settle();
  }
  // The change hooks of the main window's controls: the Qt views' only way to learn of a change.
  std::vector<std::function<void(const win::Control&)>> TakeHooks() {
    std::vector<std::function<void(const win::Control&)>> hooks;
    for (auto& control : win::GetWindow(main)->controls) {
      hooks.push_back(std::move(control->on_change));
      control->on_change = nullptr;
    }
    return hooks;
  }
  void PutHooks(std::vector<std::function<void(const win::Control&)>> hooks) {
    auto& controls = win::GetWindow(main)->controls;
    for (std::size_t i = 0; i < controls.size() && i < hooks.size(); ++i)
      controls[i]->on_change = std::move(hooks[i]);
  }
};

Window& TheWindow() {
  static Window window;
  return window;
}

void Delete(Window& w) {
  win::Control& students = *win::GetControl(w.main, kStudentsList);
  students.SetCurSel(students.FindStringExact(-1, "S0500"));
  win::SendMessage(w.main, win::WM_COMMAND, win::MakeCommand(kDeleteStudentCommand, 0), 0);
}

// Record lists the disk's student; the class, one student more, is listed when the view turns back
// to the data file.
void Record(Window& w) {
  win::GetControl(w.main, kStudentDiskBox)->SetText("C:\\DISK");
  win::SendMessage(w.main, win::WM_COMMAND, win::MakeCommand(kRecordCommand, win::BN_CLICKED), 0);
  ShowDataFile();
}

void BM_CommandInWindow(benchmark::State& state, void (*command)(Window&), int expected_count) {
  Window& w = TheWindow();
  const BoxAnswerer answerer;
  bench::PairedRuns runs;
  const auto timed = [&](bool show) {
    w.Restore();
    auto hooks = show ? decltype(w.TakeHooks()){} : w.TakeHooks();
    const Clock::time_point start = Clock::now();
    command(w);
    Window::Settle();
    const double ms = Ms(Clock::now() - start);
    if (!show) w.PutHooks(std::move(hooks));
    return ms;
  };
  for (auto _ : state) {
    const double a = timed(true);
    const int count = win::GetControl(w.main, kStudentsList)->Count();
    if (count != expected_count) {
      const std::string error = "the list holds " + std::to_string(count) + " students, not " +
                                std::to_string(expected_count);
      state.SkipWithError(error.c_str());
      return;
    }
    const double b = timed(false);
    runs.Add(a, b);
    state.SetIterationTime(a / 1000);
  }
  runs.Report(state, "window_ms", "models_ms");
}
BENCHMARK_CAPTURE(BM_CommandInWindow, delete, &Delete, kStudents - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_CommandInWindow, record, &Record, kStudents + 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
}  // namespace tw

int main(int argc, char** argv) {
  // The commands' window is drawn off screen; the launched programs get the virtual X server.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int qt_argc = 1;
  static char name[] = "window_bench";
  static char* qt_argv[] = {name, nullptr};
  QApplication app(qt_argc, qt_argv);
  QApplication::setQuitOnLastWindowClosed(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
