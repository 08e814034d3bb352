// What a report and a recording cost on a data file of 1000 students and 249 exercise sets,
// next to the floors: one parse of the file and one atomic write of it.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/profile.h"
#include "dos/dos_fs.h"
#include "ini/ini_disk.h"
#include "ini/ini_document.h"
#include "ini/ini_file.h"
#include "ini/ini_test_hooks.h"
#include "text/text_ops.h"

namespace tw {
namespace {

constexpr int kStudents = 1000;
constexpr int kSets = 249;
constexpr const char* kData = "C:\\CLASS.SCO";

std::string StudentName(int i) { return "Student Number " + std::to_string(1000 + i); }
std::string ExerciseName(int i) { return "Exercise " + std::to_string(100 + i); }

std::string MakeDataFile() {
  std::string file = "[Names]\r\n";
  unsigned seed = 1;
  for (int s = 0; s < kStudents; ++s) {
    std::string scores;
    for (int k = 0; k < kSets; ++k) {
      seed = seed * 1103515245u + 12345u;
      scores += static_cast<char>(33 + (seed >> 16) % 118);
    }
    file += StudentName(s) + "=" + scores + "\r\n";
  }
  file += "[Sets]\r\n";
  for (int k = 1; k <= kSets; ++k) file += ExerciseName(k) + "=" + std::to_string(k) + "\r\n";
  file += "[Misc]\r\nNumber of sets=" + std::to_string(kSets) + "\r\nS=" + std::string(250, '0') +
          "\r\nVersion=1.0\r\n";
  return file;
}

// The data file's bytes: the file named by TALLWICK_BENCH_DATA_FILE (bench/file_reads.sh measures
// one parse of each class it makes), else the class of kStudents and kSets above.
std::string DataFileBytes() {
  const char* given = std::getenv("TALLWICK_BENCH_DATA_FILE");
  if (given == nullptr || *given == '\0') return MakeDataFile();
  std::ifstream in(given, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A home folder holding the data file, made once and removed at exit.
struct Fixture {
  std::string home;
  std::string host_file;
  std::string bytes;
  Fixture() {
    char pattern[] = "/tmp/tallwick-bench-XXXXXX";
    home = mkdtemp(pattern);
    dos::SetHome(home);
    host_file = home + "/CLASS.SCO";
    bytes = DataFileBytes();
    Restore();
  }
  ~Fixture() { std::filesystem::remove_all(home); }
  void Restore() const {
    std::ofstream(host_file, std::ios::binary | std::ios::trunc) << bytes;
    ini::DropCacheForTests();
  }
};

Fixture& Data() {
  static Fixture fixture;
  return fixture;
}

void BM_ParseInMemory(benchmark::State& state) {
  const std::string& bytes = Data().bytes;
  for (auto _ : state) {
    ini::Document doc{std::string(bytes)};
    benchmark::DoNotOptimize(doc.Find("Misc", "Version"));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseInMemory)->Unit(benchmark::kMicrosecond);

// The floor of every operation: the file read from the page cache and parsed once.
void BM_OneParse(benchmark::State& state) {
  Data().Restore();
  for (auto _ : state) {
    ini::DropCacheForTests();
    benchmark::DoNotOptimize(ProfileRead(kData, "Misc", "Version", "", 253));
  }
}
BENCHMARK(BM_OneParse)->Unit(benchmark::kMicrosecond);

void BM_OneAtomicWrite(benchmark::State& state) {
  const Fixture& data = Data();
  ini::FileIdentity identity;
  for (auto _ : state) ini::WriteFileAtomically(data.host_file, data.bytes, identity);
}
BENCHMARK(BM_OneAtomicWrite)->Unit(benchmark::kMicrosecond);

// A report: both key lists, then every student's score string and, for each of the student's
// columns, the exercise's set number.
void Report() {
  const std::vector<Text> students = ProfileListKeys(kData, "Names");
  const std::vector<Text> exercises = ProfileListKeys(kData, "Sets");
  for (const Text& student : students) {
    benchmark::DoNotOptimize(ProfileRead(kData, "Names", student, "", 253));
    for (const Text& exercise : exercises) {
      benchmark::DoNotOptimize(ProfileRead(kData, "Sets", exercise, "", 253));
    }
  }
}

void BM_ReportEachReadChecksTheFile(benchmark::State& state) {
  Data().Restore();
  for (auto _ : state) Report();
  state.counters["reads"] = kStudents * (kSets + 1.0);
}
BENCHMARK(BM_ReportEachReadChecksTheFile)->Unit(benchmark::kMillisecond);

// The same reads through the engine on the host path: what remains of a read without the DOS
// path lookup, one look at the file's identity each.
void BM_ReportEachReadChecksTheFileHostPath(benchmark::State& state) {
  const Fixture& data = Data();
  data.Restore();
  for (auto _ : state) {
    const std::vector<std::string> students = ini::ListKeys(data.host_file, "Names");
    const std::vector<std::string> exercises = ini::ListKeys(data.host_file, "Sets");
    for (const std::string& student : students) {
      benchmark::DoNotOptimize(ini::ReadValue(data.host_file, "Names", student));
      for (const std::string& exercise : exercises) {
        benchmark::DoNotOptimize(ini::ReadValue(data.host_file, "Sets", exercise));
      }
    }
  }
}
BENCHMARK(BM_ReportEachReadChecksTheFileHostPath)->Unit(benchmark::kMillisecond);

void BM_ReportInOneBatch(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Data().Restore();  // the report starts with a parse of its own
    state.ResumeTiming();
    ProfileBatch batch(kData);
    Report();
  }
}
BENCHMARK(BM_ReportInOneBatch)->Unit(benchmark::kMillisecond);

// A recording of one disk: the count of sets, 30 exercises looked up of which 3 are new, and
// one student's merge, written once at the end.
void BM_Recording(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Data().Restore();  // from a file not yet parsed, as after a disk change
    state.ResumeTiming();
    ProfileBatch batch(kData);
    int count = WholeNumberIn(ProfileRead(kData, "Misc", "Number of sets", "0", 100), 1, 250, 0);
    for (int k = 1; k <= 30; ++k) {
      const std::string exercise =
          k <= 27 ? ExerciseName(k * 9) : "New exercise " + std::to_string(k);
      if (ProfileRead(kData, "Sets", exercise, "", 200).empty()) {
        ++count;
        ProfileWrite(kData, "Misc", "Number of sets", std::to_string(count));
        ProfileWrite(kData, "Sets", exercise, std::to_string(count));
      }
    }
    std::string scores(ProfileRead(kData, "Names", StudentName(500), "", 253).view());
    scores.resize(static_cast<std::size_t>(count), '!');
    scores[100] = static_cast<char>(150);
    ProfileWrite(kData, "Names", StudentName(500), scores);
    benchmark::DoNotOptimize(batch.Finish());
  }
}
BENCHMARK(BM_Recording)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw

BENCHMARK_MAIN();
