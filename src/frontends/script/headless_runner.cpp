/*
 * Validates the launch options, then has RunScript start the program and play the script,
 * transcript to standard output and errors to standard error. A bad time or unreadable script
 * returns 2 before the drives are set up.
 */
#include "frontends/script/headless_runner.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "frontends/script/script_runner.h"
#include "frontends/script/virtual_clock.h"

namespace tw::headless {

int RunHeadless(const LaunchOptions& options) {
  std::optional<win::LocalTime> now;
  if (options.now) {
    now = ParseLocalTime(*options.now);
    if (!now) {
      std::fprintf(stderr, "tallwick: bad --now value \"%s\" (expected \"YYYY-MM-DD HH:MM:SS\")\n",
                   options.now->c_str());
      return 2;
    }
  }
  const std::string& name = *options.script;
  // Declared out here because script may refer to it until RunScript returns.
  std::ifstream file;
  if (name != "-") {
    file.open(name, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "tallwick: cannot read the script %s\n", name.c_str());
      return 2;
    }
  }
  std::istream& script = name == "-" ? std::cin : file;

  SetUpDrives(options);
  ScriptSetup setup;
  // Runs inside RunScript, once the script's opening comments are in the transcript; options
  // outlives that call.
  setup.start = [&options] { return StartProgram(options.program_args); };
  setup.now = now;
  setup.refuse_shortcut = options.refuse_shortcut;
  const ScriptResult result = RunScript(script, std::cout, setup);
  std::cout.flush();
  if (result.exit_code != 0)
    std::fprintf(stderr, "tallwick: script %s: %s\n", name == "-" ? "(standard input)" : name.c_str(),
                 result.error.c_str());
  return result.exit_code;
}

}  // namespace tw::headless
