// What a teacher types where the program takes a path or a number: a host path ("/home/...")
// becomes the DOS path of that place wherever a path is typed, as a dropped file does, and the
// oral minutes take decimal digits only.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/window_services.h"
#include "dos/dos_fs.h"
#include "resources/ids.h"
#include "shell/main_window_fixture.h"
#include "timer/oral_timer_dialog.h"
#include "win/window_engine.h"

namespace tw {
namespace {

class TypedInputTest : public testing::MainWindowTest {
 protected:
  // Runs the oral timer's dialog, typing into its fields and pressing the buttons in order.
  void InTimerDialog(std::function<void(win::Hwnd)> fill) {
    desktop_.dialog_fillers.push_back(std::move(fill));
    Command(kSetOralTimerCommand);
  }
  static void TypeIn(win::Hwnd dialog, int field, const std::string& text) {
    win::GetControl(dialog, field)->SetText(text);
  }
};

TEST_F(TypedInputTest, AHostPathBecomesItsDosFormAndTheRestStaysAsTyped) {
  const std::string home = temp_.File("home");
  struct Case {
    std::string typed;
    std::string dos;
  } cases[] = {
      {home + "/DISKS/ANN", "C:\\DISKS\\ANN"},
      {"  " + home + "/bell.wav ", "C:\\bell.wav"},  // the blanks around a host path go
      {home, "C:\\"},
      {"C:\\DISKS", "C:\\DISKS"},
      {" A:\\ ", " A:\\ "},  // a DOS path stays as typed, blanks and all
      {"DISKS/ANN", "DISKS/ANN"},  // only a path from the root or home is the host's
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(dos::TypedPathToDos(c.typed), c.dos) << c.typed;
}

TEST_F(TypedInputTest, AHostPathTypedWhereAPathIsTakenNamesThatPlace) {
  WriteSettings("Quillfen=0\r\n");
  WriteHome("BELL.WAV", "RIFF");
  ASSERT_TRUE(Start());
  const std::string home = temp_.File("home");

  // The student-disk box, as Record and the lists read it, and as it is kept at exit.
  Type(kStudentDiskBox, home + "/DISKS/ANN/");
  ReadStudentDisk();
  EXPECT_EQ(State().student_disk, "C:\\DISKS\\ANN");

  // The update directories.
  desktop_.dialog_fillers.push_back([&](win::Hwnd dialog) {
    win::GetControl(dialog, kVorendaleDirField)->SetText(home + "/VD");
    win::GetControl(dialog, kQuillfenDirField)->SetText(home + "/QF");
    win::SendCommand(dialog, win::IDOK);
  });
  Command(kUpdateDirectoriesCommand);
  EXPECT_EQ(State().vorendale_update_dir, "C:\\VD");
  EXPECT_EQ(State().quillfen_update_dir, "C:\\QF");

  // The oral sound file: its Test sounds the file, and OK keeps it.
  InTimerDialog([&](win::Hwnd dialog) {
    TypeIn(dialog, kOralSoundFileField, home + "/BELL.WAV");
    win::SendCommand(dialog, kOralTestButton);
    win::SendCommand(dialog, win::IDOK);
  });
  EXPECT_EQ(desktop_.sounds, std::vector<std::string>{"C:\\BELL.WAV"});
  EXPECT_EQ(State().oral_sound_file, "C:\\BELL.WAV");
  EXPECT_EQ(ReadSetting("Oral sound file", "?"), "C:\\BELL.WAV");
}

TEST_F(TypedInputTest, TheOralMinutesTakeDecimalDigitsOnly) {
  struct Case {
    const char* typed;
    int minutes;  // -1: refused with the box, the old 8 put back
  } cases[] = {{"7", 7},   {"07", 7},  {"99", 99}, {"0", 0},   {" 5", 5},
               {"$F", -1}, {"$1", -1}, {"+5", -1}, {"-1", -1}, {"7x", -1}};
  WriteSettings("Quillfen=0\r\n");
  ASSERT_TRUE(Start());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    State().oral_minutes = 8;
    TakeBoxTexts();
    if (c.minutes < 0) desktop_.answers.push_back(win::IDOK);
    std::string left_in_box;
    InTimerDialog([&](win::Hwnd dialog) {
      TypeIn(dialog, kOralMinutesField, c.typed);
      win::SendCommand(dialog, win::IDOK);
      left_in_box = win::GetControl(dialog, kOralMinutesField)->text();
      if (!win::GetWindow(dialog)->dialog_ended) win::SendCommand(dialog, win::IDCANCEL);
    });
    if (c.minutes < 0) {
      ASSERT_EQ(desktop_.boxes.size(), 1u);
      EXPECT_EQ(desktop_.boxes[0].text, "You need to give a valid number of minutes!");
      EXPECT_EQ(desktop_.boxes[0].caption, "Enter a number between 0 and 99");
      EXPECT_EQ(left_in_box, "8");
      EXPECT_EQ(State().oral_minutes, 8);
    } else {
      EXPECT_TRUE(desktop_.boxes.empty());
      EXPECT_EQ(State().oral_minutes, c.minutes);
    }
  }
}

}  // namespace
}  // namespace tw
