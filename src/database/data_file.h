// The data file of the current mode: its path, and reading and writing its values.
//
// The path is formed anew from the data-file name and the mode at every read. A recording fixes it
// once at its start (FixDataFilePath) and writes only there, whatever happens to the boxes
// meanwhile.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/program_state.h"
#include "text/short_text.h"

namespace tw {

// The read size for values that hold one character per set number (score strings, check strings,
// "T"): 252 characters, enough for every set number up to the limit.
inline constexpr std::size_t kSetStringSize = 253;

// name + ".sco" (Vorendale) or ".qfo" (Quillfen), with folder in front when the result holds
// neither "\" nor ":".
Text DataFilePath(std::string_view name, Mode mode, std::string_view folder);
// The same from the program state: the data-file name, the mode and the program folder.
Text DataFilePath();

// A value of the data file (at most size - 1 characters), or default_value when it is missing.
Text ReadDataValue(std::string_view section, std::string_view key, std::string_view default_value,
                   std::size_t size);

// Fixes the path that WriteDataValue writes to, from the current name and mode.
void FixDataFilePath();
const Text& FixedDataFilePath();
// Writes to the fixed path; false when the file could not be written or the name cannot be stored.
bool WriteDataValue(std::string_view section, std::string_view key, std::string_view value);

// A key name that can be written without changing how the file reads (not empty, no "=", no line
// break, no NUL, not beginning with "[" or ";"). Names from student disks are checked with it
// before they become keys; others are passed over.
bool StorableName(std::string_view name);

}  // namespace tw
