// The program started on a class data file with a student disk folder C:\DISK (or another path),
// ready to record: tests write the disk's files and press Record.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/profile.h"
#include "database/key_check.h"
#include "database/main_lists.h"
#include "database/view_state.h"
#include "ini/ini_test_hooks.h"
#include "recording/quillfen_line.h"
#include "recording/record_state.h"
#include "shell/main_window_fixture.h"

namespace tw::testing {

// A Vorendale score character: code 50 + p.
inline std::string Score(int p) { return std::string(1, static_cast<char>(50 + p)); }

// One score of a Vorendale student file: the exercise, its set number there, the percent, and
// whether its check character is right.
struct DiskScore {
  std::string exercise;
  int set, percent;
  bool genuine = true;
};

// An ini-named student file (the key check applies to it) with its integrity key, one student
// with these scores and check characters, and a second student "Jones, Bo" without scores. extra
// goes into "Misc" after the key.
inline std::string StudentIni(const std::string& student, const std::vector<DiskScore>& scores,
                              std::string_view extra = "") {
  const std::string key = "QZ7kw#pL";
  std::string names, verify, sets;
  for (const DiskScore& s : scores) {
    const auto set = static_cast<std::size_t>(s.set);
    if (names.size() < set) names.resize(set, '!');
    if (verify.size() < set) verify.resize(set, '!');
    names[set - 1] = static_cast<char>(50 + s.percent);
    const char check = ScoreCheckChar(student, s.exercise, key, s.percent, true);
    verify[set - 1] = s.genuine ? check : static_cast<char>(check == '#' ? '$' : '#');
    sets += s.exercise + "=" + std::to_string(s.set) + "\r\n";
  }
  return "[Misc]\r\nSKey=" + key + "\r\n" + std::string(extra) + "[Sets]\r\n" + sets +
         "[Names]\r\n" + student + "=" + names + "\r\nJones, Bo=\r\n[Verify]\r\n" + student +
         "=" + verify + "\r\n";
}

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
    Command(kRecordCommand);
    return TakeBoxTexts();
  }

  // Clicks a student of list 171, as the list notifies its window.
  void ClickStudent(std::string_view name) {
    win::Control& list = StudentsList();
    const int index = list.FindStringExact(-1, name);
    ASSERT_NE(index, win::LB_ERR) << name;
    list.SetCurSel(index);
    Command(kStudentsList, win::LBN_SELCHANGE);
  }
  // Highlights exercises of list 172 and chooses "selected exercises".
  void SelectExercises(const std::vector<std::string>& names) {
    win::Control& list = ExercisesList();
    for (const std::string& name : names) {
      const int index = list.FindStringExact(-1, name);
      ASSERT_NE(index, win::LB_ERR) << name;
      list.SetSel(true, index);
    }
    Command(kSelectedExercisesRadio);
  }

  std::string DataValue(std::string_view file, std::string_view section, std::string_view key) {
    return ProfileRead(file, section, key, "", 253).str();
  }
  std::vector<std::string> Exercises() { return ListEntries(ExercisesList()); }
  std::vector<std::string> Students() { return ListEntries(StudentsList()); }
  std::string Label(int id) { return win::GetControl(main_, id)->text(); }
};

}  // namespace tw::testing
