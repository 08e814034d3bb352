// What a disk update costs: 200 exercise files of 100 KB (20 MB in all) copied from the update
// directory to an empty student disk, against cp -p of the same files followed by a flush of
// each copy (sync FILE...); and the second update of the same disk, which copies nothing, against
// a bare listing of both folders (every entry read and looked at, as ls -l does). The *Against*
// cases run the two in turn and give the median of their ratios, pair by pair, so that a machine
// whose load drifts during the run still compares like with like; BM_UpdateGrowth puts the cost a
// file of 2000 small files against that of 200. BM_OneFirstUpdateTraced is one first update between
// two marks for a system-call trace (bench/disk_update_calls.sh counts the calls between them).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/window_services.h"
#include "diskservice/update_student_disk.h"
#include "dos/dos_fs.h"
#include "dos/dos_test_hooks.h"
#include "paired_runs.h"
#include "shell/startup.h"
#include "win/window_engine.h"

namespace tw {
namespace {

constexpr int kFiles = 200;
constexpr std::size_t kFileBytes = 100 * 1000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Files of bytes each in folder, LESSON100.EXE on, of bytes pseudo-random bytes.
void MakeFiles(const std::string& folder, int files, std::size_t bytes_each) {
  std::filesystem::create_directories(folder);
  std::string bytes(bytes_each, '\0');
  unsigned seed = 7;
  for (int f = 0; f < files; ++f) {
    for (char& c : bytes) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    std::ofstream(folder + "/LESSON" + std::to_string(100 + f) + ".EXE", std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
}

// A home with the update directory C:\UPD, a removable drive A: (the student disk) and a folder
// for cp; made once, removed at exit.
struct Fixture {
  std::string root, home, updates, floppy, cp_target;
  Fixture() {
    char pattern[] = "/tmp/tallwick-bench-XXXXXX";
    root = mkdtemp(pattern);
    home = root + "/home";
    updates = home + "/UPD";
    floppy = root + "/floppy";
    cp_target = root + "/cp";
    MakeFiles(updates, kFiles, kFileBytes);
    std::ofstream(home + "/TALLWICK.INI", std::ios::binary)
        << "[Tallwick]\r\nQuillfen=0\r\nUpdate directory=C:\\UPD\r\nStudent disk=A:\\\r\n";
    dos::SetHome(home);
    dos::MapDrive('A', floppy, dos::kDriveRemovable);
    StartProgram({});
  }
  ~Fixture() {
    win::DestroyWindow(win::MainWindow());
    std::filesystem::remove_all(root);
  }
  // The update directory of the mode (Vorendale) set to a DOS folder.
  static void UpdateFrom(const char* dos_folder) {
    State().vorendale_update_dir = Text(dos_folder);
  }
  void EmptyDisks() const {
    std::filesystem::remove_all(floppy);
    std::filesystem::remove_all(cp_target);
    std::filesystem::create_directories(floppy);
    std::filesystem::create_directories(cp_target);
  }
};

Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

// The measured updates, apart from those that set a disk up, so that a count of instructions
// can take them alone: valgrind --tool=callgrind --toggle-collect='*MeasuredUpdate*'.
[[gnu::noinline]] void MeasuredUpdate() { UpdateStudentDisk(); }

void BM_FirstUpdate(benchmark::State& state) {
  Fixture& f = TheFixture();
  int flushes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.EmptyDisks();
    const int before = dos::FlushCountForTests();
    state.ResumeTiming();
    MeasuredUpdate();
    flushes = dos::FlushCountForTests() - before;
  }
  state.counters["flushes"] = flushes;
  state.SetBytesProcessed(state.iterations() * kFiles * kFileBytes);
}
BENCHMARK(BM_FirstUpdate)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// User and system time of the child processes that ended so far, in milliseconds.
double ChildrenCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void BM_CpPreserveAndFlush(benchmark::State& state) {
  Fixture& f = TheFixture();
  const std::string command = "cp -p '" + f.updates + "'/* '" + f.cp_target + "'/ && sync '" +
                              f.cp_target + "'/* '" + f.cp_target + "'";
  double children_ms = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f.EmptyDisks();
    state.ResumeTiming();
    const double before = ChildrenCpuMs();
    if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
    children_ms += ChildrenCpuMs() - before;
  }
  // The CPU column is this process's alone: the copying is done in the children.
  state.counters["children_cpu_ms"] = children_ms / static_cast<double>(state.iterations());
  state.SetBytesProcessed(state.iterations() * kFiles * kFileBytes);
}
BENCHMARK(BM_CpPreserveAndFlush)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

void BM_SecondUpdate(benchmark::State& state) {
  Fixture& f = TheFixture();
  f.EmptyDisks();
  UpdateStudentDisk();
  int flushes = 0;
  for (auto _ : state) {
    const int before = dos::FlushCountForTests();
    MeasuredUpdate();
    flushes = dos::FlushCountForTests() - before;
  }
  state.counters["files_copied"] = flushes;  // a copy flushes its file: none means none copied
}
BENCHMARK(BM_SecondUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

std::string CpCommand(const Fixture& f) {
  return "cp -p '" + f.updates + "'/* '" + f.cp_target + "'/ && sync '" + f.cp_target + "'/* '" +
         f.cp_target + "'";
}

// A first update and cp -p with its flushes, in turn; the ratio of their wall times.
void BM_FirstUpdateAgainstCp(benchmark::State& state) {
  Fixture& f = TheFixture();
  const std::string command = CpCommand(f);
  bench::PairedRuns runs;
  for (auto _ : state) {
    f.EmptyDisks();
    const Clock::time_point a = Clock::now();
    MeasuredUpdate();
    const Clock::time_point b = Clock::now();
    f.EmptyDisks();
    const Clock::time_point c = Clock::now();
    if (std::system(command.c_str()) != 0) state.SkipWithError("cp failed");
    const Clock::time_point d = Clock::now();
    runs.Add(Seconds(b - a), Seconds(d - c));
    state.SetIterationTime(Seconds(b - a));
  }
  runs.Report(state, "update_ms", "cp_ms", 1e3);
}
BENCHMARK(BM_FirstUpdateAgainstCp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

std::size_t ListFolder(const std::string& folder) {
  std::size_t seen = 0;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return 0;
  while (const dirent* entry = readdir(dir)) {
    struct stat st;
    if (stat((folder + "/" + entry->d_name).c_str(), &st) == 0) ++seen;
  }
  closedir(dir);
  return seen;
}

void BM_BareListingOfBothFolders(benchmark::State& state) {
  Fixture& f = TheFixture();
  f.EmptyDisks();
  UpdateStudentDisk();
  for (auto _ : state) benchmark::DoNotOptimize(ListFolder(f.updates) + ListFolder(f.floppy));
}
BENCHMARK(BM_BareListingOfBothFolders)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The second update and the bare listing, in turn, 20 of each a round; the ratio of their times.
void BM_SecondUpdateAgainstListing(benchmark::State& state) {
  Fixture& f = TheFixture();
  f.EmptyDisks();
  UpdateStudentDisk();
  constexpr int kEach = 20;
  bench::PairedRuns runs;
  for (auto _ : state) {
    const Clock::time_point a = Clock::now();
    for (int i = 0; i < kEach; ++i) MeasuredUpdate();
    const Clock::time_point b = Clock::now();
    for (int i = 0; i < kEach; ++i)
      benchmark::DoNotOptimize(ListFolder(f.updates) + ListFolder(f.floppy));
    const Clock::time_point c = Clock::now();
    runs.Add(Seconds(b - a) / kEach, Seconds(c - b) / kEach);
    state.SetIterationTime(Seconds(b - a) / kEach);
  }
  runs.Report(state, "update_us", "listing_us", 1e6);
}
BENCHMARK(BM_SecondUpdateAgainstListing)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50);

// User and system time of this process so far, in seconds.
double OwnCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return s(usage.ru_utime) + s(usage.ru_stime);
}

// The first update of 2000 small files against one of 200, in turn: the CPU time a file of each
// (user and system: the flushes' waits for the disk, which grow with the load of the machine, are
// left out), and their ratio (1 where the update is linear in the files, 10 where it grows with
// their square).
void BM_UpdateGrowth(benchmark::State& state) {
  Fixture& f = TheFixture();
  const std::string small = f.home + "/SMALL", large = f.home + "/LARGE";
  MakeFiles(small, 200, 1000);
  MakeFiles(large, 2000, 1000);
  bench::PairedRuns runs;
  const auto update = [&](const char* folder, int files) {
    Fixture::UpdateFrom(folder);
    f.EmptyDisks();
    const double before = OwnCpuSeconds();
    MeasuredUpdate();
    return (OwnCpuSeconds() - before) / files;
  };
  for (auto _ : state) {
    const double small_file = update("C:\\SMALL", 200);
    const double large_file = update("C:\\LARGE", 2000);
    runs.Add(large_file, small_file);
    state.SetIterationTime(large_file * 2000);
  }
  Fixture::UpdateFrom("C:\\UPD");
  std::filesystem::remove_all(small);
  std::filesystem::remove_all(large);
  runs.Report(state, "cpu_us_a_file_of_2000", "cpu_us_a_file_of_200", 1e6);
}
BENCHMARK(BM_UpdateGrowth)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// One first update between two marks that a system-call trace shows: a failing access() of a
// name of their own before and after.
void BM_OneFirstUpdateTraced(benchmark::State& state) {
  Fixture& f = TheFixture();
  for (auto _ : state) {
    f.EmptyDisks();
    access("/tallwick-bench-mark-begin", F_OK);
    MeasuredUpdate();
    access("/tallwick-bench-mark-end", F_OK);
  }
}
BENCHMARK(BM_OneFirstUpdateTraced)->Iterations(1);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
