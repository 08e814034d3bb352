// Test-only controls of the ini engine.
#pragma once

namespace tw::ini {

// Forgets every parsed file that no batch holds, as a new process would start.
void DropCacheForTests();

// The steps of an atomic write, for fault injection.
enum class WriteStep { kNone, kCreate, kWrite, kFlush, kClose, kRename };
// Makes the next atomic write fail at step with error (for example ENOSPC or EROFS); kWrite
// fails after half of the bytes went out. The fault is used once.
void FailNextWriteForTests(WriteStep step, int error);

}  // namespace tw::ini
