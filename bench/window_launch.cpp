/*
 * Runs a private Xvfb as a child process and measures, over one Xlib connection to it, how long a
 * program takes to get a window mapped. The constructor reads the display number from a pipe and
 * connects; a failure on the way leaves display null, which ready() reports. LaunchToMap uses that
 * connection and name, so it needs a server that is ready.
 */
#include "window_launch.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace tw {

struct OwnXServer::State {
  pid_t pid = -1;
  std::string name;
  Display* display = nullptr;
};

OwnXServer::OwnXServer() : state_(std::make_unique<State>()) {
  int fds[2];
  if (pipe(fds) != 0) return;
  state_->pid = fork();
  if (state_->pid == 0) {
    close(fds[0]);
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  // With the parent's write end closed, read returns 0 when the child exits without writing, as
  // after a failed exec, instead of blocking.
  close(fds[1]);
  char number[16] = {};
  const ssize_t n = read(fds[0], number, sizeof number - 1);
  close(fds[0]);
  if (n <= 0) return;
  state_->name = ":" + std::string(number, static_cast<std::size_t>(n));
  while (!state_->name.empty() && state_->name.back() == '\n') state_->name.pop_back();
  state_->display = XOpenDisplay(state_->name.c_str());
}

OwnXServer::~OwnXServer() {
  // Closed while the server still runs: by default Xlib ends the whole process on a broken
  // connection.
  if (state_->display) XCloseDisplay(state_->display);
  if (state_->pid > 0) {
    kill(state_->pid, SIGTERM);
    waitpid(state_->pid, nullptr, 0);
  }
}

bool OwnXServer::ready() const { return state_->display != nullptr; }

double LaunchToMap(OwnXServer& x, const std::string& program, const std::string& home) {
  using Clock = std::chrono::steady_clock;
  const auto ms_since = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  Display* d = x.state_->display;
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  XSync(d, True);  // drops what came before
  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    setenv("DISPLAY", x.state_->name.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    execl(program.c_str(), program.c_str(), "--home", home.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  double ms = -1;
  pollfd watch{ConnectionNumber(d), POLLIN, 0};
  while (ms < 0 && ms_since(start) < 60000) {
    // Drained before poll, as Xlib may already have queued events that the socket no longer shows.
    while (XPending(d) > 0) {
      XEvent event;
      XNextEvent(d, &event);
      if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(d)) {
        ms = ms_since(start);
        break;
      }
    }
    // The 100 ms timeout lets the loop check its 60 s limit even when no event comes.
    if (ms < 0) poll(&watch, 1, 100);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return ms;
}

}  // namespace tw
