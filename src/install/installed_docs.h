// The program's documentation as installed: share/doc/tallwick beside the folder that holds the
// program (prefix/bin and prefix/share/doc/tallwick; a build folder copies the docs into the same
// layout, build/src and build/share/doc/tallwick).
#pragma once

#include <string>
#include <string_view>

namespace tw {

// The folder that holds the running program file, or "" when it cannot be told.
std::string RunningProgramFolder();

// The host path of the documentation file name for a program in program_folder, or "" when the
// file is not there.
std::string InstalledDocPath(const std::string& program_folder, std::string_view name);

// The manual of the running program, or "" when it has none.
std::string ManualHostPath();

}  // namespace tw
