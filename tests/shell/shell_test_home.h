// A fresh Tallwick home (drive C:) in a temporary folder for each test of the shell, no removable
// media, and every program-wide record back at its built-in value, the settings paths derived.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/program_state.h"
#include "core/settings.h"
#include "dos/dos_fs.h"
#include "support/program_records.h"
#include "support/temp_dir.h"

namespace tw::testing {

class ShellTestHome : public ::testing::Test {
 protected:
  void SetUp() override {
    temp_.Write("mounts", "");
    dos::SetMediaSources(temp_.File("mounts"), temp_.File("sys"));
    dos::SetHome(temp_.File("home"));
    ResetProgramRecords();
    DeriveSettingsPaths(kProgramFile);
  }
  void TearDown() override { ResetProgramRecords(); }

  // Writes bytes to name inside the home (drive C:).
  void WriteHome(std::string_view name, std::string_view bytes) {
    temp_.Write("home/" + std::string(name), bytes);
  }
  std::string ReadHome(std::string_view name) const {
    return temp_.Read("home/" + std::string(name));
  }
  // The settings file with section "Tallwick" and these lines (each "key=value").
  void WriteSettings(std::string_view lines) {
    WriteHome("TALLWICK.INI", "[Tallwick]\r\n" + std::string(lines));
  }

  TempDir temp_;
};

}  // namespace tw::testing
