// The program's entry: the command line, start-up of the main window, and the end of the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tw {

struct DriveOption {
  char letter;
  std::string host_dir;
  bool removable = true;
  std::optional<std::uint64_t> free_space;  // ",free=BYTES": the free space the drive reports
};

// What the command line asked for.
struct LaunchOptions {
  bool help = false;
  bool version = false;
  std::string home;                       // --home DIR; empty: $TALLWICK_HOME or ~/Tallwick
  std::vector<DriveOption> drives;        // --drive L=DIR[,removable|fixed][,free=BYTES]
  std::optional<std::string> script;      // --script FILE, "-" for standard input
  std::optional<std::string> now;         // --now "YYYY-MM-DD HH:MM:SS": a virtual clock
  bool refuse_shortcut = false;           // --refuse-shortcut: the script's desktop opens no web address
  std::optional<std::string> export_csv;  // --export-csv OUT.csv: write the class of the data file
  std::optional<std::string> pdf;         // --pdf OUT.pdf: print the class of the data file to PDF
  std::optional<std::string> report_cards;  // --report-cards OUT.pdf: a page a student
  struct Gradebook {
    std::string gradebook, out;
  };
  std::optional<Gradebook> fill_gradebook;  // --fill-gradebook GRADEBOOK.csv OUT.csv
  std::vector<std::string> program_args;  // after "--" (or plain arguments): a data file
};

// Parses argv; on a bad option sets error and returns nullopt.
std::optional<LaunchOptions> ParseCommandLine(int argc, char** argv, std::string& error);
std::string UsageText();
// What --version prints: the version and its date, as the About text gives them.
std::string VersionText();

// Sets up the DOS namespace from the options (home, drives); a home made now gets the shipped
// insert-disk sound.
void SetUpDrives(const LaunchOptions& options);

// Start-up of the main window up to showing it (registering, creating, loading the settings,
// taking the data file from the arguments, filling the lists); false when the program must end.
// The front end then runs the loop until the quit message.
bool StartProgram(const std::vector<std::string>& program_args);

// The front ends a build has: each starts the program and runs its loop, and returns the exit
// code. main() names both; nothing else picks one.
using FrontEnd = int (*)(const LaunchOptions& options);
struct FrontEnds {
  FrontEnd script = nullptr;  // --script: the headless runner
  FrontEnd window = nullptr;  // real windows; nullptr in a build without them
  FrontEnd export_csv = nullptr;  // --export-csv: the class of a data file as CSV, no window
  FrontEnd pdf = nullptr;         // --pdf: the class as a PDF table; nullptr in a build without Qt
  FrontEnd fill_gradebook = nullptr;  // --fill-gradebook: a course system's gradebook filled in
  FrontEnd report_cards = nullptr;    // --report-cards: PDF; nullptr in a build without Qt
};

// Reads the command line, starts the chosen front end (the script front end for --script, else
// the window front end) and returns the exit code.
int RunProgram(int argc, char** argv, const FrontEnds& front_ends);

}  // namespace tw
