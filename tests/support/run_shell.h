// Runs a command line through the shell, as a teacher would type it in a terminal.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace tw::testing {

// The command's exit status, or -1 when it did not exit (a signal ended it).
inline int RunShell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tw::testing
