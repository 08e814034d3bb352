// A fresh home in a temporary folder for each test of the DOS namespace, with fake media sources
// (an empty mounts file), so no test sees the machine's real drives.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "dos/dos_fs.h"
#include "support/temp_dir.h"

namespace tw::dos::testing {

class DosFsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = temp_.path();
    home_ = root_ + "/home";
    WriteHost("mounts", "");
    SetMediaSources(root_ + "/mounts", root_ + "/sys");
    SetHome(home_);
  }
  void TearDown() override {
    if (home_env_changed_) {
      if (saved_home_env_) {
        setenv("HOME", saved_home_env_->c_str(), 1);
      } else {
        unsetenv("HOME");
      }
    }
  }

  // Points $HOME at host_path until the end of the test.
  void SetHomeEnvironment(const std::string& host_path) {
    if (!home_env_changed_) {
      if (const char* saved = std::getenv("HOME")) saved_home_env_ = saved;
      home_env_changed_ = true;
    }
    setenv("HOME", host_path.c_str(), 1);
  }

  // Paths relative to the temporary root.
  std::string Host(const std::string& relative) const { return root_ + "/" + relative; }
  void WriteHost(const std::string& relative, const std::string& bytes) const {
    temp_.Write(relative, bytes);
  }
  void MakeHostDir(const std::string& relative) const {
    std::filesystem::create_directories(Host(relative));
  }
  std::string ReadHost(const std::string& relative) const { return temp_.Read(relative); }
  bool HostExists(const std::string& relative) const {
    return std::filesystem::exists(std::filesystem::symlink_status(Host(relative)));
  }

  tw::testing::TempDir temp_;
  std::string root_;
  std::string home_;

 private:
  bool home_env_changed_ = false;
  std::optional<std::string> saved_home_env_;
};

}  // namespace tw::dos::testing
