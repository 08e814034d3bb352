// What the crash tests share: files read and written whole, the program started on a home with
// a script (and killed), and a watch for the temporary files that the program's writes make.
#pragma once

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw::crash {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A fresh folder under /tmp for one run of a crash test, removed with all in it at the end.
class WorkFolder {
 public:
  explicit WorkFolder(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
  }
  ~WorkFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Reads "TALLWICK_BIN [--NAME N]..." into tallwick and the numbers named; false for a name not
// among them or a missing binary.
inline bool ReadArguments(int argc, char** argv, std::string& tallwick,
                          std::initializer_list<std::pair<std::string_view, int*>> numbers) {
  if (argc < 2) return false;
  tallwick = argv[1];
  for (int i = 2; i + 1 < argc; i += 2) {
    bool known = false;
    for (const auto& [name, value] : numbers) {
      if (name != argv[i]) continue;
      *value = std::atoi(argv[i + 1]);
      known = true;
    }
    if (!known) return false;
  }
  return argc % 2 == 0;
}

inline std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void Write(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Starts tallwick --home HOME OPTIONS... --script SCRIPT, its output thrown away; returns its
// process id.
inline pid_t Start(const std::string& tallwick, const fs::path& home,
                   const std::vector<std::string>& options, const fs::path& script) {
  std::vector<std::string> args = {tallwick, "--home", home.string()};
  args.insert(args.end(), options.begin(), options.end());
  args.push_back("--script");
  args.push_back(script.string());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

// The exit status, or 128 + the signal that ended it.
inline int Wait(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A temporary file of the program's writes: ".tallwick-" ... ".tmp".
inline bool IsTemporary(const std::string& name) {
  return name.rfind(".tallwick-", 0) == 0 && name.size() > 4 &&
         name.compare(name.size() - 4, 4, ".tmp") == 0;
}

inline bool HasTemporary(const fs::path& dir) {
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (IsTemporary(entry.path().filename().string())) return true;
  return false;
}

// Temporary files appearing in some folders, by inotify.
class TemporaryWatch {
 public:
  explicit TemporaryWatch(const std::vector<fs::path>& folders) : fd_(inotify_init1(IN_NONBLOCK)) {
    for (const fs::path& folder : folders) inotify_add_watch(fd_, folder.c_str(), IN_CREATE);
  }
  ~TemporaryWatch() { close(fd_); }
  TemporaryWatch(const TemporaryWatch&) = delete;
  TemporaryWatch& operator=(const TemporaryWatch&) = delete;

  // Waits up to timeout for events; returns the count of temporary files seen so far.
  int CountFor(std::chrono::milliseconds timeout) {
    const auto end = Clock::now() + timeout;
    do {
      alignas(inotify_event) char buffer[4096];
      const ssize_t n = read(fd_, buffer, sizeof buffer);
      for (ssize_t at = 0; n > 0 && at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && IsTemporary(event->name)) ++count_;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
      if (n > 0) return count_;
    } while (Clock::now() < end);
    return count_;
  }
  int count() const { return count_; }

 private:
  int fd_;
  int count_ = 0;
};

// Runs the program to its end and times it, counting the temporary files it makes in folders.
struct TimedRun {
  int status = 0;
  double seconds = 0;
  int temporaries = 0;
};
inline TimedRun RunTimed(const std::string& tallwick, const fs::path& home,
                         const std::vector<std::string>& options, const fs::path& script,
                         const std::vector<fs::path>& folders) {
  TemporaryWatch watch(folders);
  const auto start = Clock::now();
  const pid_t pid = Start(tallwick, home, options, script);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) watch.CountFor(std::chrono::milliseconds(5));
  watch.CountFor(std::chrono::milliseconds(0));
  TimedRun run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.temporaries = watch.count();
  return run;
}

// Starts the program and kills it (SIGKILL) once the deadline passes or the target-th temporary
// file appears in folders, whichever the kill waits for; true when it was killed before it ended.
inline bool StartAndKill(const std::string& tallwick, const fs::path& home,
                         const std::vector<std::string>& options, const fs::path& script,
                         const std::vector<fs::path>& folders, bool at_temporary, int target,
                         Clock::time_point deadline) {
  TemporaryWatch watch(folders);
  const pid_t pid = Start(tallwick, home, options, script);
  for (;;) {
    if (waitpid(pid, nullptr, WNOHANG) != 0) return false;  // ended before the kill
    const int seen = watch.CountFor(std::chrono::milliseconds(1));
    if (at_temporary ? seen >= target : Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      Wait(pid);
      return true;
    }
  }
}

}  // namespace tw::crash
