// What a disk update costs: 200 exercise files of 100 KB (20 MB in all) copied from the update
// directory to an empty student disk, against cp -p of the same files followed by a flush of
// each copy (sync FILE...); and the second update of the same disk, which copies nothing, against
// a bare listing of both folders (every entry read and looked at, as ls -l does).
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "diskservice/update_student_disk.h"
#include "platform/dos_fs.h"
#include "platform/dos_test_hooks.h"
#include "platform/window_engine.h"
#include "shell/program_state.h"
#include "shell/startup.h"
#include "shell/window_services.h"

namespace tw {
namespace {

constexpr int kFiles = 200;
constexpr std::size_t kFileBytes = 100 * 1000;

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
    std::filesystem::create_directories(updates);
    std::string bytes(kFileBytes, '\0');
    unsigned seed = 7;
    for (int f = 0; f < kFiles; ++f) {
      for (char& c : bytes) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
      std::ofstream(updates + "/LESSON" + std::to_string(100 + f) + ".EXE", std::ios::binary)
          .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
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

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
