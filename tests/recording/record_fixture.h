// The program started on a class data file with a student disk folder C:\DISK (or another path),
// ready to record: tests write the disk's files and press Record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/main_lists.h"
#include "database/view_state.h"
#include "platform/ini_test_hooks.h"
#include "recording/quillfen_line.h"
#include "recording/record_state.h"
#include "shell/main_window_fixture.h"
#include "shell/profile.h"

namespace tw::testing {

class RecordTest : public MainWindowTest {
 protected:
  // Starts in the mode given, data file CLASS, student disk C:\DISK.
  void StartIn(Mode mode, std::string_view disk = "C:\\DISK") {
    ResetRecordState();
    WriteSettings(std::string("Student disk=") + std::string(disk) + "\r\nQuillfen=" +
                  (mode == Mode::kQuillfen ? "1" : "0") +
                  "\r\nData file=CLASS\r\nQF Data file=CLASS\r\nExpected=3\r\n");
    ASSERT_TRUE(Start());
    ASSERT_TRUE(desktop_.boxes.empty()) << desktop_.boxes.front().text;
  }
  void TearDown() override {
    FreeKeyListBuffer();
    ini::DropCacheForTests();
    ResetRecordState();
    MainWindowTest::TearDown();
  }

  // A score.qf of the tutor's lines: {name as the tutor writes it, code, level, faked}.
  struct QfLine {
    std::string name, code;
    char level;
    bool fake = false;
  };
  void WriteScoreQf(const std::vector<QfLine>& lines, std::string_view file = "DISK/score.qf") {
    std::string bytes;
    for (const QfLine& l : lines) bytes += MakeQuillfenLine(l.name, l.code, l.level, l.fake) + "\r\n";
    WriteHome(file, bytes);
  }

  // Presses Record and answers its boxes in order; returns the texts of the boxes shown.
  std::vector<std::string> Record(std::vector<int> answers = {win::IDOK}) {
    desktop_.answers.assign(answers.begin(), answers.end());
    Command(305);
    return TakeBoxTexts();
  }

  std::string DataValue(std::string_view file, std::string_view section, std::string_view key) {
    return ProfileRead(file, section, key, "", 253).str();
  }
  std::vector<std::string> Exercises() { return ListEntries(ExercisesList()); }
  std::vector<std::string> Students() { return ListEntries(StudentsList()); }
  std::string Label(int id) { return win::GetControl(main_, id)->text(); }
};

}  // namespace tw::testing
