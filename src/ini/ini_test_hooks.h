// Test-only controls of the ini engine.
#pragma once

#include <string>

namespace tw::ini {

// Forgets every parsed file that no batch holds, as a new process would start.
void DropCacheForTests();

// While on, every file stamped within a second of the clock is looked at as if the clock still
// stood in the tick of its stamp, as happens on a fast machine to a look right after a write.
void KeepClockInStampTickForTests(bool on);

// How many times the engine read and parsed the whole file at host_path since start.
unsigned long FileReadsForTests(const std::string& host_path);

// The steps of an atomic write, for fault injection.
enum class WriteStep { kNone, kCreate, kWrite, kFlush, kClose, kRename };
// Makes the next atomic write (of host_path only, when given) fail at step with error (for
// example ENOSPC or EROFS); kWrite fails after half of the bytes went out. The fault is used once.
void FailNextWriteForTests(WriteStep step, int error, const std::string& host_path = "");

// Makes the file at host_path read as a file this process may not read (as mode 000 does for a
// user other than root) while it exists; "" turns it off.
void MakeUnreadableForTests(const std::string& host_path);

// The name of this host's temporary file of process pid, counter n.
std::string TempFileNameForTests(int pid, int counter);

}  // namespace tw::ini
