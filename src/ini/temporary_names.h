// The names of the program's temporary files: a file written whole by the ini engine, and a copy
// of a disk update on its way, each made beside the file it is to replace and renamed over it
// once complete. A name says the host and the process that made it (".tallwick-HOST-PID-N.tmp",
// ".tallwick-HOST-copy-PID-N.tmp"), so that what a killed process left is told from the files of
// a process still writing, also of another host in a shared folder. It begins with "." (hidden),
// and no exercise or score file of the tutors has such a name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw::temporary {

enum class Kind { kWholeFile, kCopy };

// A new name of this process: no two calls give the same.
std::string NewName(Kind kind);
// True for a temporary name of this program, of any kind, host or process.
bool IsTemporaryName(std::string_view name);
// Removes from host_folder the temporary files of kind that processes of this host left behind:
// those of processes that are gone, and this process's own (it calls this only while it has none
// of that kind open there); gives their names. A folder in such a name's place stays.
std::vector<std::string> RemoveLeftOvers(const std::string& host_folder, Kind kind);

// The name of this host's temporary file of kind, of process pid, counter n.
std::string NameForTests(Kind kind, int pid, int counter);

}  // namespace tw::temporary
