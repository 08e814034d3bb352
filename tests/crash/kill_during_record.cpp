// Crash test: the program is killed (SIGKILL) while it records many student disks into a large
// class file, at random moments and just after the k-th temporary file of an atomic write appears.
// After every kill each file must be in a state that an uninterrupted run passes through (the class
// file as it was before or after some disk, each vd.vd as before or folded), and a new run of the
// program must end normally.
//
//   tallwick_crash_test TALLWICK_BIN [--kills N] [--seed S] [--disks D] [--students P]
//
// Prints its figures and, last, "N passed, N failed" (one case per kill).
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "crash/crash_support.h"
#include "recording/vorendale_line.h"

namespace {

using namespace tw::crash;

struct Options {
  std::string tallwick;
  int kills = 40;
  int seed = 1;
  int disks = 12;      // disks recorded by the script that is killed
  int students = 300;  // students already in the class file
  int exercises = 40;
};

std::string DiskName(const std::string& prefix, int i) {
  char name[16];
  std::snprintf(name, sizeof name, "%s%03d", prefix.c_str(), i);
  return name;
}

// A student disk of the Vorendale tutor: a score.vd of one student's lines, for exercises from
// first to last.
void MakeDisk(const fs::path& home, const std::string& disk, int student, int first, int last) {
  std::string bytes = Read(home / disk / "score.vd");
  for (int e = first; e <= last; ++e) {
    const int percent = (student * 7 + e * 13) % 101;
    bytes += tw::MakeVorendaleLine("First" + std::to_string(student),
                                   "Last" + std::to_string(student), "Exercise " + std::to_string(e),
                                   percent, false) +
             "\r\n";
  }
  Write(home / disk / "score.vd", bytes);
}

std::string RecordScript(const std::string& prefix, int first, int last) {
  std::string script;
  for (int i = first; i <= last; ++i)
    script += "type 202 C:\\" + DiskName(prefix, i) + "\nclick 305\nanswer OK\n";
  return script;
}

const std::vector<std::string> kClock = {"--now", "2024-03-14 09:30:00"};

int RunToEnd(const Options& options, const fs::path& home, const std::string& script) {
  const fs::path file = home.parent_path() / "script.tws";
  Write(file, script);
  return Wait(Start(options.tallwick, home, kClock, file));
}

// The states an uninterrupted run passes through.
struct Reference {
  std::vector<std::string> class_states;       // before the first disk, after each disk
  std::map<std::string, std::string> before;   // each disk's vd.vd before the run
  std::map<std::string, std::string> folded;   // and after its fold
  double seconds = 0;                          // how long the whole script runs
  int temporaries = 0;                         // temporary files it makes
};

class CrashTest {
 public:
  explicit CrashTest(Options options)
      : options_(std::move(options)),
        rng_(static_cast<unsigned>(options_.seed)),
        folder_("tallwick-crash"),
        work_(folder_.path()) {}

  int Run() {
    if (!Prepare()) return 2;
    if (!MakeReference()) return 2;
    std::printf("class of %d students, %d disks recorded per run; an uninterrupted run takes %.2f s "
                "and makes %d temporary files\n",
                options_.students, options_.disks, reference_.seconds, reference_.temporaries);
    int passed = 0, failed = 0;
    for (int k = 0; k < options_.kills; ++k) (KillOnce(k % 2 == 0) ? passed : failed)++;
    std::printf("kills: %d (%d inside a write), class states seen: %zu of %zu, other states: %d\n",
                options_.kills, kills_inside_write_, class_states_seen_.size(),
                reference_.class_states.size(), failed);
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
  }

 private:
  // The starting home: a class file of many students, and the disks that the killed runs record.
  bool Prepare() {
    const fs::path home = work_ / "initial" / "home";
    Write(home / "TALLWICK.INI",
          "[Tallwick]\r\nQuillfen=0\r\nData file=class\r\nStudent disk=C:\\\r\nExpected=3\r\n");
    for (int s = 1; s <= options_.students; ++s)
      MakeDisk(home, DiskName("OLD", s), s, 1, options_.exercises);
    if (RunToEnd(options_, home, RecordScript("OLD", 1, options_.students)) != 0) {
      std::fprintf(stderr, "making the class failed\n");
      return false;
    }
    for (int s = 1; s <= options_.students; ++s) fs::remove_all(home / DiskName("OLD", s));
    // The disks were folded once before, so each holds its integrity key (a fold makes a random
    // one for a disk without), and the folds of the killed runs are the same in every run.
    std::string view;
    for (int d = 1; d <= options_.disks; ++d) {
      MakeDisk(home, DiskName("NEW", d), options_.students + d, 1, options_.exercises / 2);
      view += "type 202 C:\\" + DiskName("NEW", d) + "\nclick 401\n";
    }
    if (RunToEnd(options_, home, view) != 0) {
      std::fprintf(stderr, "folding the disks failed\n");
      return false;
    }
    for (int d = 1; d <= options_.disks; ++d)
      MakeDisk(home, DiskName("NEW", d), options_.students + d, options_.exercises / 2 + 1,
               options_.exercises);
    Write(work_ / "kill.tws", RecordScript("NEW", 1, options_.disks));
    return true;
  }

  fs::path Fresh(const std::string& name) {
    const fs::path dir = work_ / name;
    fs::remove_all(dir);
    fs::copy(work_ / "initial", dir, fs::copy_options::recursive);
    return dir / "home";
  }

  bool MakeReference() {
    const fs::path home = Fresh("reference");
    reference_.class_states.push_back(Read(home / "class.sco"));
    for (int d = 1; d <= options_.disks; ++d) {
      if (RunToEnd(options_, home, RecordScript("NEW", d, d)) != 0) {
        std::fprintf(stderr, "the reference run failed at disk %d\n", d);
        return false;
      }
      reference_.class_states.push_back(Read(home / "class.sco"));
      reference_.before[DiskName("NEW", d)] = Read(work_ / "initial" / "home" / DiskName("NEW", d) / "vd.vd");
      reference_.folded[DiskName("NEW", d)] = Read(home / DiskName("NEW", d) / "vd.vd");
    }
    // The whole script once more, timed, counting the temporary files it makes.
    const fs::path timed = Fresh("timed");
    const TimedRun run =
        RunTimed(options_.tallwick, timed, kClock, work_ / "kill.tws", WatchedFolders(timed));
    reference_.seconds = run.seconds;
    reference_.temporaries = run.temporaries;
    return reference_.temporaries > 0;
  }

  // The home and the disk folders, where the temporary files appear.
  std::vector<fs::path> WatchedFolders(const fs::path& home) const {
    std::vector<fs::path> folders = {home};
    for (int d = 1; d <= options_.disks; ++d) folders.push_back(home / DiskName("NEW", d));
    return folders;
  }

  // One kill: at a random moment, or just after the k-th temporary file appears. True when every
  // file is in a state of the reference and a new run ends normally.
  bool KillOnce(bool at_temporary) {
    const fs::path home = Fresh("killed");
    std::uniform_int_distribution<int> nth(1, reference_.temporaries);
    std::uniform_real_distribution<double> moment(0, reference_.seconds);
    const int target = nth(rng_);
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(moment(rng_)));
    if (StartAndKill(options_.tallwick, home, kClock, work_ / "kill.tws", WatchedFolders(home),
                     at_temporary, target, deadline) &&
        HasTemporary(home))
      ++kills_inside_write_;
    return CheckStates(home) && CheckNewRun(home);
  }

  bool CheckStates(const fs::path& home) {
    const std::string data = Read(home / "class.sco");
    bool ok = false;
    for (std::size_t i = 0; i < reference_.class_states.size(); ++i)
      if (reference_.class_states[i] == data) {
        class_states_seen_.insert(i);
        ok = true;
      }
    if (!ok) std::printf("class.sco is in none of the states of an uninterrupted run\n");
    for (const auto& [disk, folded] : reference_.folded) {
      const std::string vd = Read(home / disk / "vd.vd");
      if (vd != folded && vd != reference_.before.at(disk)) {
        std::printf("%s\\vd.vd is neither as before nor folded\n", disk.c_str());
        ok = false;
      }
    }
    return ok;
  }

  // The program started again on what the kill left lists the class and ends normally.
  bool CheckNewRun(const fs::path& home) {
    const int status = RunToEnd(options_, home, "click 402\ntype 202 C:\\NEW001\nclick 305\nanswer OK\n");
    if (status != 0) std::printf("the run after the kill ended with status %d\n", status);
    return status == 0;
  }

  Options options_;
  std::mt19937 rng_;
  WorkFolder folder_;
  const fs::path& work_;
  Reference reference_;
  int kills_inside_write_ = 0;
  std::set<std::size_t> class_states_seen_;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  return ReadArguments(argc, argv, options.tallwick,
                       {{"--kills", &options.kills},
                        {"--seed", &options.seed},
                        {"--disks", &options.disks},
                        {"--students", &options.students}}) &&
         options.kills > 0 && options.disks > 0 && options.students > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: %s TALLWICK_BIN [--kills N] [--seed S] [--disks D] [--students P]\n",
                 argv[0]);
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  return CrashTest(options).Run();
}
