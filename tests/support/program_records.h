// The one reset of every program-wide record for tests: the state record, the views, the
// recording's record, the status caption, the window engine, the key-list buffer, the ini cache,
// the disk-update hook, the data files' lock wait and Autorecord's record. Fixtures call it in
// SetUp and TearDown, so each test starts from the built-in values and leaves nothing behind; a
// new program-wide record adds its reset here.
#pragma once

#include "core/data_file_lock.h"
#include "core/profile.h"
#include "core/program_state.h"
#include "core/window_services.h"
#include "database/view_state.h"
#include "diskservice/autorecord_state.h"
#include "ini/ini_test_hooks.h"
#include "recording/disk_update_hook.h"
#include "recording/record_state.h"
#include "win/window_engine.h"

namespace tw::testing {

inline void ResetProgramRecords() {
  FreeKeyListBuffer();
  ini::DropCacheForTests();
  win::ResetEngine();
  ResetState();
  ResetViewState();
  ResetRecordState();
  ResetStatusCaption();
  SetDiskUpdate(nullptr);
  SetDataFileLockWaitMsForTests(-1);
  ResetAutorecord();
}

}  // namespace tw::testing
