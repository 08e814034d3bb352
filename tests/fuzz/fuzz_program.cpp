/*
 * Runs a script of user actions against the program inside a temporary folder private to the
 * process. A full run rebuilds the home and writes the given files before the script starts, while
 * a repeat run skips that step and so sees what the previous one saved. Both reset the in-memory
 * records and point the DOS layer at the sandbox first. The script filter is separate: the run
 * functions don't call it, so a caller with untrusted scripts has to.
 */
#include "fuzz_program.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/profile.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "database/view_state.h"
#include "dos/dos_fs.h"
#include "frontends/script/script_runner.h"
#include "frontends/script/script_text.h"
#include "ini/ini_test_hooks.h"
#include "recording/record_state.h"
#include "shell/startup.h"
#include "support/program_records.h"
#include "win/window_engine.h"

namespace tw::fuzz {

namespace {

namespace fs = std::filesystem;

// Made once per process: a folder of its own, holding the home and the fake media tables.
const fs::path& Sandbox() {
  static const fs::path sandbox = [] {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string.
    std::string pattern = (fs::temp_directory_path() / "tallwick-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    const fs::path path = pattern;
    std::ofstream(path / "mounts");  // no removable volumes
    fs::create_directories(path / "sys");
    // Relative paths resolve against the working directory, which holds for the whole process.
    if (chdir(path.c_str()) != 0) std::abort();
    return path;
  }();
  return sandbox;
}

fs::path Home() { return Sandbox() / "home"; }

void ResetProgram() {
  testing::ResetProgramRecords();
  dos::SetMediaSources((Sandbox() / "mounts").string(), (Sandbox() / "sys").string());
  dos::SetHome(Home().string());
}

// Resetting on both sides keeps records from leaking into or out of a run; files in the home stay.
// The clock is fixed so that results don't depend on the real date.
void Run(std::string_view script) {
  ResetProgram();
  std::istringstream in{std::string(script)};
  std::ostringstream transcript;
  headless::ScriptSetup setup;
  setup.start = [] { return StartProgram({}); };
  setup.now = win::LocalTime{2024, 3, 14, 9, 30, 0, 4};
  headless::RunScript(in, transcript, setup);
  ResetProgram();
}

// Matches "z:" anywhere, so "xyz:1" is refused too. Dots count only together with a slash: "a..b"
// passes, "../x" doesn't.
bool WordStaysInSandbox(std::string_view word) {
  for (std::size_t i = 0; i + 1 < word.size(); ++i)
    if ((word[i] == 'Z' || word[i] == 'z') && word[i + 1] == ':') return false;
  // A path of the computer: absolute, from a home, or climbing out of the working directory.
  const std::size_t start = word.find_first_not_of(' ');
  if (start != std::string_view::npos && (word[start] == '/' || word[start] == '~')) return false;
  return word.find("..") == std::string_view::npos || word.find('/') == std::string_view::npos;
}

}  // namespace

void RunProgram(const HomeFiles& files, std::string_view script) {
  std::error_code ignored;
  fs::remove_all(Home(), ignored);
  fs::create_directories(Home());
  for (const auto& [name, bytes] : files) {
    const fs::path path = Home() / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
  }
  Run(script);
}

void RunAgain(std::string_view script) { Run(script); }

std::string ReadHomeFile(const std::string& name) {
  std::ifstream file(Home() / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool StaysInSandbox(std::string_view script) {
  std::istringstream lines{std::string(script)};
  std::string line;
  while (std::getline(lines, line)) {
    headless::Words words(line);
    std::string word;
    bool first = true, advance = false;
    while (words.Next(word)) {
      if (!WordStaysInSandbox(word)) return false;
      if (first) advance = word == "advance";
      if (!first && advance) {
        // On an "advance" line each later word must parse as a duration; 60000 ms passes, 60001
        // doesn't.
        const auto ms = headless::ParseDuration(word);
        if (!ms || *ms > 60'000) return false;
      }
      first = false;
    }
    // The rest of a line may also be read as one text.
    headless::Words rest(line);
    // Catches what single words hide: "a.. b/c" passes word by word but fails as one text.
    if (!WordStaysInSandbox(rest.Rest())) return false;
  }
  return true;
}

}  // namespace tw::fuzz
