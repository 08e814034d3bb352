// How much memory a piece of work takes at its peak, measured in a forked child so that the test
// process's own heap does not blur it. Not meaningful under the address sanitizer, whose
// bookkeeping hides the program's own use: tests skip there.
#pragma once

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <string>

namespace tw::testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif

inline long StatusFieldKiB(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  }
  return -1;
}

// How far the resident memory of this process rose above its current use while running work, in
// KiB; -1 when the system cannot tell. Meant for a child process of its own (see below).
inline long PeakGrowthKiBHere(const std::function<void()>& work) {
  malloc_trim(0);  // memory the parent freed would otherwise be used again unseen
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5" << std::flush;  // restarts the peak count from the current use
  if (!clear) {
    work();
    return -1;
  }
  const long start = StatusFieldKiB("VmRSS:");
  work();
  return StatusFieldKiB("VmHWM:") - start;
}

// How work ended in a child process of its own, and how far the child's memory rose meanwhile.
struct ChildRun {
  long growth_kib = -1;  // -1 when the system cannot tell
  bool ended = false;    // false: it crashed, or was still running after the watchdog's seconds
  bool hung = false;     // the watchdog ended it
};

// Runs work in a forked child, so that the test process's own heap does not blur the measure and a
// crash or hang of work cannot take the test down; watchdog_seconds 0 waits as long as it takes.
inline ChildRun RunInChild(const std::function<void()>& work, unsigned watchdog_seconds = 0) {
  ChildRun run;
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return run;
  const pid_t child = fork();
  if (child < 0) {
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    return run;
  }
  if (child == 0) {
    close(pipe_fds[0]);
    if (watchdog_seconds > 0) alarm(watchdog_seconds);
    const long growth = PeakGrowthKiBHere(work);
    (void)!write(pipe_fds[1], &growth, sizeof growth);
    _exit(0);
  }
  close(pipe_fds[1]);
  if (read(pipe_fds[0], &run.growth_kib, sizeof run.growth_kib) != sizeof run.growth_kib)
    run.growth_kib = -1;
  close(pipe_fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.hung = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
  run.ended = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

// How far the resident memory of a child process running work rose above its start, in KiB;
// -1 when the system cannot tell.
inline long PeakGrowthKiB(const std::function<void()>& work) { return RunInChild(work).growth_kib; }

}  // namespace tw::testing
