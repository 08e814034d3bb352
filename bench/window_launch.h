// Starting the program on a virtual X server and timing it to its window's map, for the window's
// bench; apart from it, as Xlib's names clash with Qt's.
#pragma once

#include <memory>
#include <string>

namespace tw {

// A virtual X server (Xvfb) of its own while it lives, and a connection to it.
class OwnXServer {
 public:
  OwnXServer();
  ~OwnXServer();
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;
  bool ready() const;

  struct State;
  std::unique_ptr<State> state_;
};

// Starts program --home home on the server and waits for its first top-level window to be mapped,
// then kills it: the time from the start in milliseconds, negative when no window came in 60 s.
double LaunchToMap(OwnXServer& x, const std::string& program, const std::string& home);

}  // namespace tw
