// The program run in-process for fuzz targets: a sandbox home that is emptied before every input,
// the program's records back at their start-up state, and a script of a person's actions run by
// the headless runner. Message boxes the script does not answer end the run, as they end a script.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tw::fuzz {

// Files to lay into the home before the program starts: a path relative to the home, and bytes.
using HomeFiles = std::vector<std::pair<std::string, std::string>>;

// Empties the home, writes the files, starts the program and runs the script. The working
// directory is the sandbox, so relative folders of the script stay inside it.
void RunProgram(const HomeFiles& files, std::string_view script);
// Runs the script again on the home as the last run left it.
void RunAgain(std::string_view script);

// The bytes of a file of the home ("" when it is missing).
std::string ReadHomeFile(const std::string& name);

// True when a script may run in the sandbox: no word names drive Z: (the whole computer) or a
// path of the computer, so nothing outside the sandbox is read or written, and no wait is longer
// than a minute of virtual time.
bool StaysInSandbox(std::string_view script);

}  // namespace tw::fuzz
