// Crash test of the disk update: the program is killed (SIGKILL) while it updates a student disk
// from the update directory, at random moments and just after the k-th temporary file of a copy
// appears. After every kill each file of the disk must be as it was before the update or the
// complete new copy with its source's date and time (on a disk with room only once the older copy
// is gone, also missing), never cut; and a new update must end normally with every file complete
// and no temporary file left.
//
//   tallwick_crash_update_test TALLWICK_BIN [--kills N] [--seed S] [--files F]
//
// Prints its figures and, last, "N passed, N failed" (one case per kill).
#include <signal.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "crash/crash_support.h"

namespace {

using namespace tw::crash;

struct Options {
  std::string tallwick;
  int kills = 40;
  int seed = 1;
  int files = 24;
};

// The two kinds of disk: one with room for a copy beside the older one, one whose free space is
// less than any file, so that only the older copy's room makes room.
struct DiskKind {
  const char* name;
  bool tight;
};
constexpr DiskKind kKinds[] = {{"roomy", false}, {"tight", true}};

constexpr std::time_t kOldTime = 1704103200;  // 2024-01-01 10:00:00 UTC
constexpr std::time_t kNewTime = 1706781600;  // 2024-02-01 10:00:00 UTC

std::string FileName(int i) {
  return std::string("LESSON") + (i < 10 ? "0" : "") + std::to_string(i) + ".EXE";
}

void SetTime(const fs::path& path, std::time_t t) {
  const timespec times[2] = {{t, 0}, {t, 0}};
  utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::time_t TimeOf(const fs::path& path) {
  struct stat st{};
  return stat(path.c_str(), &st) == 0 ? st.st_mtime : 0;
}

std::string Bytes(std::size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
  return bytes;
}

class CrashTest {
 public:
  explicit CrashTest(Options options)
      : options_(std::move(options)),
        rng_(static_cast<unsigned>(options_.seed)),
        folder_("tallwick-crash-update"),
        work_(folder_.path()) {}

  int Run() {
    Prepare();
    int passed = 0, failed = 0;
    for (const DiskKind& kind : kKinds) {
      const TimedRun reference = RunTimed(options_.tallwick, Fresh(kind), Drive(kind),
                                          work_ / "update.tws", {work_ / "killed" / "floppy"});
      if (reference.status != 0 || !Complete(kind)) {
        std::fprintf(stderr, "the uninterrupted update of the %s disk failed\n", kind.name);
        return 2;
      }
      std::printf("%s disk: %d files, an uninterrupted update takes %.2f s and makes %d "
                  "temporary files\n",
                  kind.name, options_.files, reference.seconds, reference.temporaries);
      int inside = 0, cut_short = 0;
      for (int k = 0; k < options_.kills; ++k) {
        // Half the kills come just after a copy's temporary file appears, where there are any.
        const bool at_temporary = k % 2 == 0 && reference.temporaries > 0;
        const bool ok = KillOnce(kind, reference, at_temporary, inside, cut_short);
        (ok ? passed : failed)++;
      }
      std::printf("%s disk: %d kills, %d with a copy under way, %d left files not yet updated\n",
                  kind.name, options_.kills, inside, cut_short);
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
  }

 private:
  // The update directory of files from 4 KB to 1 MB, newer than the disk's older copies of the
  // same size and other bytes; the roomy disk lacks every third file.
  void Prepare() {
    const fs::path initial = work_ / "initial";
    Write(initial / "home" / "TALLWICK.INI",
          "[Tallwick]\r\nQuillfen=0\r\nUpdate directory=C:\\UPD\r\nStudent disk=A:\\\r\n");
    std::uniform_int_distribution<int> size(4000, 1000000);
    for (int i = 0; i < options_.files; ++i) {
      const std::size_t bytes = static_cast<std::size_t>(size(rng_));
      const fs::path source = initial / "home" / "UPD" / FileName(i);
      Write(source, Bytes(bytes, 2 * i + 1));
      new_[FileName(i)] = Read(source);
      old_[FileName(i)] = Bytes(bytes, 2 * i + 2);
    }
    // The student's own file, which no update touches.
    old_["vd.vd"] = "[Names]\r\nSmith, Ann=abc\r\n";
    Write(work_ / "update.tws", "menu Update student disks now w/o recording\nanswer No\n");
  }

  bool Present(const DiskKind& kind, const std::string& name) const {
    if (kind.tight || name == "vd.vd") return true;
    return std::stoi(name.substr(6, 2)) % 3 != 0;
  }

  // A fresh home and its disk, as before the update.
  fs::path Fresh(const DiskKind& kind) {
    const fs::path dir = work_ / "killed";
    fs::remove_all(dir);
    fs::copy(work_ / "initial", dir, fs::copy_options::recursive);
    // A copy of a file is dated now: the sources get their own date again.
    for (const auto& entry : new_) SetTime(dir / "home" / "UPD" / entry.first, kNewTime);
    fs::create_directories(dir / "floppy");
    for (const auto& [name, bytes] : old_) {
      if (!Present(kind, name)) continue;
      Write(dir / "floppy" / name, bytes);
      SetTime(dir / "floppy" / name, kOldTime);
    }
    return dir / "home";
  }

  std::vector<std::string> Drive(const DiskKind& kind) const {
    return {"--drive", "A=" + Floppy().string() + (kind.tight ? ",free=1000" : "")};
  }

  fs::path Floppy() const { return work_ / "killed" / "floppy"; }

  // Every file complete, with its source's time, and no temporary file.
  bool Complete(const DiskKind& kind) const {
    bool ok = !HasTemporary(Floppy());
    for (const auto& [name, bytes] : new_) {
      const fs::path file = Floppy() / name;
      if (Read(file) != bytes || TimeOf(file) != kNewTime) {
        std::printf("%s disk: %s is not complete after a whole update\n", kind.name, name.c_str());
        ok = false;
      }
    }
    return ok && Read(Floppy() / "vd.vd") == old_.at("vd.vd");
  }

  // Each file as it was, or complete; missing only where it was missing, or on the tight disk.
  bool CheckStates(const DiskKind& kind, int& not_yet) const {
    bool ok = true;
    for (const auto& [name, old_bytes] : old_) {
      const fs::path file = Floppy() / name;
      const bool exists = fs::exists(file);
      const bool was_there = Present(kind, name);
      const std::string bytes = exists ? Read(file) : "";
      const bool as_it_was =
          exists ? was_there && bytes == old_bytes && TimeOf(file) == kOldTime : !was_there;
      const auto fresh = new_.find(name);
      const bool complete =
          exists && fresh != new_.end() && bytes == fresh->second && TimeOf(file) == kNewTime;
      const bool missing_on_tight = !exists && kind.tight && fresh != new_.end();
      if (!as_it_was && !complete && !missing_on_tight) {
        std::printf("%s disk: %s is neither as it was nor complete (%zu bytes)\n", kind.name,
                    name.c_str(), bytes.size());
        ok = false;
      }
      if (!complete && fresh != new_.end()) ++not_yet;
    }
    return ok;
  }

  bool KillOnce(const DiskKind& kind, const TimedRun& reference, bool at_temporary, int& inside,
                int& cut_short) {
    const fs::path home = Fresh(kind);
    std::uniform_int_distribution<int> nth(1, std::max(1, reference.temporaries));
    std::uniform_real_distribution<double> moment(0, reference.seconds);
    const int target = nth(rng_);
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(moment(rng_)));
    if (StartAndKill(options_.tallwick, home, Drive(kind), work_ / "update.tws", {Floppy()},
                     at_temporary, target, deadline) &&
        HasTemporary(Floppy()))
      ++inside;
    int not_yet = 0;
    bool ok = CheckStates(kind, not_yet);
    if (not_yet > 0) ++cut_short;
    // The next update of the disk ends normally and leaves it complete. On the tight disk a file
    // left missing needs the room of the copy it replaced: the drive then reports enough.
    std::vector<std::string> drive = Drive(kind);
    if (kind.tight) drive.back() = "A=" + Floppy().string();
    const int status = Wait(Start(options_.tallwick, home, drive, work_ / "update.tws"));
    if (status != 0) std::printf("the update after the kill ended with status %d\n", status);
    return ok && status == 0 && Complete(kind);
  }

  Options options_;
  std::mt19937 rng_;
  WorkFolder folder_;
  const fs::path& work_;
  std::map<std::string, std::string> new_;  // the update directory's files
  std::map<std::string, std::string> old_;  // the disk's files before the update
};

bool ParseOptions(int argc, char** argv, Options& options) {
  return ReadArguments(argc, argv, options.tallwick,
                       {{"--kills", &options.kills},
                        {"--seed", &options.seed},
                        {"--files", &options.files}}) &&
         options.kills > 0 && options.files > 0 && options.files < 100;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s TALLWICK_BIN [--kills N] [--seed S] [--files F]\n", argv[0]);
    return 2;
  }
  signal(SIGPIPE, SIG_IGN);
  return CrashTest(options).Run();
}
