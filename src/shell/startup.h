// The program's entry: the command line, start-up of the main window, and the end of the run.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tw {

struct DriveOption {
  char letter;
  std::string host_dir;
  bool removable = true;
};

// What the command line asked for.
struct LaunchOptions {
  bool help = false;
  bool version = false;
  std::string home;                       // --home DIR; empty: $TALLWICK_HOME or ~/Tallwick
  std::vector<DriveOption> drives;        // --drive L=DIR[,removable|fixed]
  std::optional<std::string> script;      // --script FILE, "-" for standard input
  std::optional<std::string> now;         // --now "YYYY-MM-DD HH:MM:SS": a virtual clock
  std::vector<std::string> program_args;  // after "--" (or plain arguments): a data file
};

// Parses argv; on a bad option sets error and returns nullopt.
std::optional<LaunchOptions> ParseCommandLine(int argc, char** argv, std::string& error);
std::string UsageText();
// What --version prints: the version and its date, as the About text gives them.
std::string VersionText();

// Sets up the DOS namespace from the options (home, drives).
void SetUpDrives(const LaunchOptions& options);

// Start-up of the main window up to showing it (registering, creating, loading the settings,
// taking the data file from the arguments, filling the lists); false when the program must end.
// The front end then runs the loop until the quit message.
bool StartProgram(const std::vector<std::string>& program_args);

// A front end that runs the program's loop with real windows; main() hands it in when the Qt front
// end is built.
using WindowFrontEnd = int (*)(const LaunchOptions& options);

// Reads the command line, starts the chosen front end (the headless runner for --script, else the
// window front end) and returns the exit code.
int RunProgram(int argc, char** argv, WindowFrontEnd window_front_end);

}  // namespace tw
