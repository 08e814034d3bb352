// Which file a student-disk path stands for, and whether a viewed file is a Quillfen score file.
#pragma once

#include <string_view>

#include "core/program_state.h"
#include "text/short_text.h"

namespace tw {

enum class DiskPathKind {
  kFileNamed,   // holds ".": a score file named directly
  kDataFile,    // a bare name of at most 8 characters without ":" stands for the data file
  kDiskFolder,  // a drive or folder: the tutor's file in it
};
DiskPathKind KindOfDiskPath(std::string_view disk_path);

// The file read for a student-disk path: the path itself, the data file (DataFilePath()), or
// path + "\score.qf" in Quillfen mode and path + "\vd.vd" in Vorendale mode.
Text StudentDiskFile(std::string_view disk_path, Mode mode);

// A viewed file that the Quillfen score-file view reads instead of an ini file: in Quillfen mode,
// a path longer than 2 characters ending in ".QF" in any letter case.
bool IsQuillfenScoreFile(std::string_view viewed_file, Mode mode);

}  // namespace tw
