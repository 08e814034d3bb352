// The program started in a fresh home with a fake desktop that counts how a long search lets the
// window repaint and take input, plus removable drives made of folders of the test and a mounts
// table whose change signal the test gives itself.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/window_services.h"
#include "database/main_lists.h"
#include "diskservice/autorecord_state.h"
#include "dos/dos_fs.h"
#include "shell/shell_test_home.h"
#include "shell/startup.h"
#include "support/fake_desktop.h"
#include "win/window_engine.h"

namespace tw::testing {

class CountingDesktop : public FakeDesktop {
 public:
  int repaints = 0;                // RepaintHoldingInput calls
  int input_turns = 0;             // ProcessPendingInput calls (every PumpMessages)
  std::function<void()> on_input;  // run at each input turn

  void RepaintHoldingInput() override { ++repaints; }
  void ProcessPendingInput() override {
    ++input_turns;
    if (on_input) on_input();
    FakeDesktop::ProcessPendingInput();
  }
};

// A change signal that reports a change once after each Fire().
class TestMountSignal final : public dos::MountChangeSignal {
 public:
  explicit TestMountSignal(std::shared_ptr<bool> pending) : pending_(std::move(pending)) {}
  bool Changed() override { return std::exchange(*pending_, false); }

 private:
  std::shared_ptr<bool> pending_;
};

class AutorecordTest : public ShellTestHome {
 protected:
  void SetUp() override {
    ShellTestHome::SetUp();
    dos::SetMediaSources(temp_.File("mounts"), temp_.File("sys"),
                         std::make_unique<TestMountSignal>(signal_));
    WriteSettings("Quillfen=0\r\nData file=CLASS\r\n");
  }

  void Start() {
    ASSERT_TRUE(StartProgram({}));
    main_ = win::MainWindow();
  }
  // Makes letter a removable drive of the folder name (inside the test's folder, not created).
  std::string RemovableDrive(char letter, const std::string& name) {
    dos::MapDrive(letter, temp_.File(name), dos::kDriveRemovable);
    return temp_.File(name);
  }
  // An empty score.vd (a disk that has nothing to record yet) at relative/score.vd.
  void ScoreFile(const std::string& relative, const char* name = "score.vd") {
    temp_.Write(relative + "/" + name, "");
  }
  void MakeDir(const std::string& relative) {
    std::filesystem::create_directories(temp_.File(relative));
  }
  // The mounts table becomes these lines; the signal fires only when asked.
  void WriteMounts(const std::string& lines, bool signal) {
    temp_.Write("mounts", lines);
    if (signal) *signal_ = true;
  }
  // A block device of the fake sysfs with its removable flag.
  void BlockDevice(const std::string& name, bool removable) {
    temp_.Write("sys/" + name + "/removable", removable ? "1\n" : "0\n");
  }

  void Command(int id) { win::SendCommand(main_, id); }
  void Tick() { desktop_.Advance(500); }
  std::string Text(int id) { return win::GetControl(main_, id)->text(); }
  // The folders the search put into the student-disk box's list.
  std::vector<std::string> Searched() {
    return ListEntries(*win::GetControl(main_, kStudentDiskBox));
  }

  CountingDesktop desktop_;
  win::Hwnd main_ = 0;
  std::shared_ptr<bool> signal_ = std::make_shared<bool>(false);
};

}  // namespace tw::testing
