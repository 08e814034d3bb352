// A fresh Tallwick home for tests of data files and student disks: C: is a temporary folder, the
// program folder is C:\, and the program-wide records start from their built-in values.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/profile.h"
#include "core/program_state.h"
#include "database/view_state.h"
#include "dos/dos_fs.h"
#include "ini/ini_test_hooks.h"
#include "recording/record_state.h"
#include "support/program_records.h"
#include "support/temp_dir.h"

namespace tw::testing {

class ScoreFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dos::SetHome(home_.path());
    ResetProgramRecords();
    State().program_folder = "C:\\";
  }
  void TearDown() override { ResetProgramRecords(); }

  // The bytes of a file of the home, by its path below C:\ ("DISK/vd.vd").
  std::string Bytes(std::string_view relative) const { return home_.Read(relative); }
  void Put(std::string_view relative, std::string_view bytes) const {
    home_.Write(relative, bytes);
  }
  bool Exists(std::string_view relative) const {
    return std::filesystem::exists(home_.File(relative));
  }

  TempDir home_;
};

}  // namespace tw::testing
