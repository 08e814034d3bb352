#include "shell/menu_help.h"

#include <gtest/gtest.h>

#include "resources/templates.h"
#include "shell/main_window_fixture.h"
#include "win/window_engine.h"

namespace tw {
namespace {

class MenuHelpTest : public testing::MainWindowTest {
 protected:
  // Packs the message as this window layer takes it: the command id or popup handle goes in the
  // first parameter, all the flags in the second. The flags decide how the first number is read,
  // so a popup handle must come with MF_POPUP.
  void Select(unsigned item, unsigned flags) {
    win::SendMessage(main_, win::WM_MENUSELECT, item, static_cast<win::LParam>(flags));
  }
};

TEST_F(MenuHelpTest, HelpLinesOfItemsSeparatorsAndPopups) {
  ASSERT_TRUE(Start());
  // The status must be set before the selections: its caption, "Quillfen Score Processor", is what
  // the rows without help expect.
  SetStatus(Status::kNormal);
  // Item 0 with MF_SEPARATOR expects a single blank, not an empty caption and not the status. A
  // popup can lack help too: submenu 3 of menu 0 falls back to the status caption, just as a
  // control id does.
  struct Case {
    unsigned item;
    unsigned flags;
    const char* line;
  } cases[] = {
      {kRecordCommand, win::MF_HILITE, "Record scores from student disk [like button]"},
      {kExportCsvCommand, win::MF_HILITE, "Save the class as a CSV table for a spreadsheet"},
      {kPrintTableCommand, 0, "Print the class as a table, or save it as PDF"},
      {ExpectedPercentItem(70), win::MF_HILITE, "Set expected percentage for Vorendale exercises"},
      {ExpectedPercentItem(99), 0, "Set expected percentage for Vorendale exercises"},
      {static_cast<unsigned>(kExpectedPercent100Command), win::MF_HILITE,
       "Set expected percentage for Vorendale exercises"},
      {ExpectedLevelItem(9), 0, "Set expected level for Quillfen exercises"},
      {kAboutCommand, 0, "Display information about this version of Tallwick"},
      {0, win::MF_SEPARATOR, " "},
      {kStudentDiskRadio, 0, "Quillfen Score Processor"},  // no help of its own: the status caption
      {win::MenuPopupHandle(0), win::MF_POPUP, "File menu: record scores, print, or quit program"},
      {win::MenuPopupHandle(4), win::MF_POPUP, "Help menu: how to use or update Tallwick"},
      {win::SubMenuPopupHandle(1, 3), win::MF_POPUP | win::MF_HILITE,
       "Set expected percentage for Vorendale exercises"},
      {win::SubMenuPopupHandle(1, 4), win::MF_POPUP, "Set expected level for Quillfen exercises"},
      {win::SubMenuPopupHandle(0, 3), win::MF_POPUP, "Quillfen Score Processor"},
  };
  // The rows run against one window, so each caption must replace the one left by the row before.
  for (const Case& c : cases) {
    Select(c.item, c.flags);
    EXPECT_EQ(Caption(), c.line) << c.item;
  }
}

TEST_F(MenuHelpTest, EveryCommandHasItsHelpLine) {
  ASSERT_TRUE(Start());
  // Busy gives a fallback text that differs from all the help lines, so an id that wrongly falls
  // through, or wrongly finds help, shows up.
  SetStatus(Status::kBusy);
  // The item for 100 percent has an id outside the first-to-last percent range, so it needs a row
  // of its own.
  const unsigned hundred = static_cast<unsigned>(kExpectedPercent100Command);
  // Both ends of a row are included: a single command has first equal to last, and 98 to 100 tests
  // three ids.
  const struct {
    unsigned first, last;
    const char* line;
  } cases[] = {
      {kRecordCommand, kRecordCommand, "Record scores from student disk [like button]"},
      {kBrowseCommand, kBrowseCommand, "Browse for student scores on disk [like button]"},
      {kDeleteStudentCommand, kDeleteStudentCommand,
       "Delete student's scores from the score data file"},
      {kPrintCommand, kPrintCommand, "Put score-list into Notepad (print from there)"},
      {kExportCsvCommand, kExportCsvCommand, "Save the class as a CSV table for a spreadsheet"},
      {kPrintTableCommand, kPrintTableCommand, "Print the class as a table, or save it as PDF"},
      {kChartsCommand, kChartsCommand, "Show the scores as charts in a window of their own"},
      {kUndoDataFileChangeCommand, kUndoDataFileChangeCommand,
       "Put the data file back as it was before its last change"},
      {kSetOralTimerCommand, kSetOralTimerCommand, "Time an oral exam while record scores"},
      {kBeginOralTimerCommand, kBeginOralTimerCommand,
       "Begin oral exam timer while not recording scores"},
      {kCancelOralTimerCommand, kCancelOralTimerCommand,
       "Cancels an oral exam timer that is running"},
      {kExitCommand, kExitCommand, "Exit from the score processor program"},
      {kVorendaleModeCommand, kVorendaleModeCommand, "Set to process scores from Vorendale"},
      {kQuillfenModeCommand, kQuillfenModeCommand, "Set to process scores from Quillfen"},
      {kExpectedPercentFirstCommand, kExpectedPercentLastCommand,
       "Set expected percentage for Vorendale exercises"},
      {hundred, hundred, "Set expected percentage for Vorendale exercises"},
      {kExpectedLevelFirstCommand, kExpectedLevelLastCommand,
       "Set expected level for Quillfen exercises"},
      {kUpdateDirectoriesCommand, kUpdateDirectoriesCommand,
       "Set directories for exercise files (to update disks)"},
      {kUpdateOnCommand, kUpdateOnCommand, "Set whether update files on exercise disk when record"},
      {kNoisyCommand, kNoisyCommand, "Set whether get voice message when update files"},
      {kComcomCommand, kComcomCommand, "Use this if student disks are boot disks"},
      {kErazeCommand, kErazeCommand, "This erases only if you update w/o recording"},
      {kMtCommand, kMtCommand, "Use this to check that the disks are initially empty"},
      {kUpdateDisksNowCommand, kUpdateDisksNowCommand,
       "Use this to copy exercise files to student disks"},
      {kHelpCommand, kHelpCommand, "Display help file about how to use Tallwick"},
      {kWebUpdateCommand, kWebUpdateCommand, "Get most recent version of Tallwick from the Web"},
      {kAboutCommand, kAboutCommand, "Display information about this version of Tallwick"},
      // Any other: the status caption. Neighbours of the ranges included.
      {98, 100, "Processing score information ..."},
      {449, 449, "Processing score information ..."},
      {460, 468, "Processing score information ..."},
      {kAutorecordCheck, kAutorecordCheck, "Processing score information ..."},
      {kStopCopyingCommand, kStopCopyingCommand, "Processing score information ..."},
  };
  for (const auto& c : cases)
    for (unsigned command = c.first; command <= c.last; ++command) {
      EXPECT_EQ(MenuHelpLine(command, win::MF_HILITE), c.line) << command;
      // A check mark on the item must not change its help line; flags are combined bits, so they
      // can't be compared as one whole value.
      EXPECT_EQ(MenuHelpLine(command, win::MF_HILITE | win::MF_CHECKED), c.line) << command;
    }
}

TEST_F(MenuHelpTest, EveryPopupHasItsHelpLine) {
  ASSERT_TRUE(Start());
  SetStatus(Status::kNormal);
  // A submenu is addressed by its menu and its position there, both from 0: (1, 3) is the percent
  // submenu of the Options menu. It gives the same line as the items inside it.
  const struct {
    unsigned handle;
    const char* line;
  } cases[] = {
      {win::MenuPopupHandle(0), "File menu: record scores, print, or quit program"},
      {win::MenuPopupHandle(1), "Options menu: switch modes or set expected level"},
      {win::MenuPopupHandle(2), "Update menu: copy files to student disks"},
      {win::MenuPopupHandle(3), "Timer menu: timing oral exams"},
      {win::MenuPopupHandle(4), "Help menu: how to use or update Tallwick"},
      {win::SubMenuPopupHandle(1, 3), "Set expected percentage for Vorendale exercises"},
      {win::SubMenuPopupHandle(1, 4), "Set expected level for Quillfen exercises"},
  };
  for (const auto& c : cases) {
    // MF_HILITE accompanies MF_POPUP here, while other tests send MF_POPUP alone; both must be
    // taken as a popup.
    Select(c.handle, win::MF_POPUP | win::MF_HILITE);
    EXPECT_EQ(Caption(), c.line) << c.handle;
  }
}

TEST_F(MenuHelpTest, ClosingTheMenuBringsBackTheStatusCaption) {
  ASSERT_TRUE(Start());
  // Updating has a caption of its own, so the text that returns at the end can't be mistaken for a
  // default.
  SetStatus(Status::kUpdating);
  Select(win::MenuPopupHandle(2), win::MF_POPUP);
  EXPECT_EQ(Caption(), "Update menu: copy files to student disks");
  Select(kUpdateDisksNowCommand, win::MF_HILITE);
  EXPECT_EQ(Caption(), "Use this to copy exercise files to student disks");
  // Closing also sends item 0, as a separator does; only the flags tell the two apart, and here
  // the status caption must return instead of a blank.
  Select(0, win::kMenuClosedFlags);
  EXPECT_EQ(Caption(), "Hit ESC to cancel. Updating the disk ...");
  // The help lines shown in between must not have overwritten the stored status caption, or there
  // would be nothing to go back to.
  EXPECT_EQ(StatusCaption(), "Hit ESC to cancel. Updating the disk ...");
}

TEST_F(MenuHelpTest, BeforeAnyStatusTheCaptionComesBackAsScoreProcessor) {
  // No window is started and no status is set, so the plain default is what remains. The reset
  // keeps a status from an earlier test out of the result.
  ResetStatusCaption();
  EXPECT_EQ(MenuHelpLine(0, win::kMenuClosedFlags), "Score Processor");
}

TEST_F(MenuHelpTest, CheckMarksFollowTheModeOptionsLevelAndPercent) {
  ASSERT_TRUE(Start());
  // The fields are written through a reference with no command sent, so the marks can only catch
  // up when the next menu message arrives.
  ProgramState& s = State();
  s.mode = Mode::kVorendale;
  s.noisy = true;
  s.expected_level = 6;
  s.expected_percent = 100;
  Select(win::MenuPopupHandle(1), win::MF_POPUP);
  EXPECT_TRUE(win::MenuItemChecked(main_, kVorendaleModeCommand));
  EXPECT_FALSE(win::MenuItemChecked(main_, kQuillfenModeCommand));
  EXPECT_TRUE(win::MenuItemChecked(main_, kNoisyCommand));
  // These options are never set here; the test counts on them being off in a freshly started
  // program.
  for (int id : {kUpdateOnCommand, kComcomCommand, kErazeCommand, kMtCommand})
    EXPECT_FALSE(win::MenuItemChecked(main_, id)) << id;
  // Exactly one of the ten levels may be marked: a mark on any item but 6 fails as surely as a
  // missing mark on 6.
  for (int n = 0; n <= 9; ++n)
    EXPECT_EQ(win::MenuItemChecked(main_, ExpectedLevelItem(n)), n == 6) << n;
  // With 100 percent chosen, no item of the ordinary percent range may keep a mark.
  for (int id = kExpectedPercentFirstCommand; id <= kExpectedPercentLastCommand; ++id)
    EXPECT_FALSE(win::MenuItemChecked(main_, id)) << id;
  EXPECT_TRUE(win::MenuItemChecked(main_, kExpectedPercent100Command));

  // The second round moves percent and mode the other way, to prove that old marks are removed as
  // well as new ones set. This time the closing message brings the marks up to date, not the
  // opening of a popup.
  s.expected_percent = 85;
  s.mode = Mode::kQuillfen;
  Select(0, win::kMenuClosedFlags);
  EXPECT_TRUE(win::MenuItemChecked(main_, ExpectedPercentItem(85)));
  EXPECT_FALSE(win::MenuItemChecked(main_, kExpectedPercent100Command));
  EXPECT_TRUE(win::MenuItemChecked(main_, kQuillfenModeCommand));
  EXPECT_FALSE(win::MenuItemChecked(main_, kVorendaleModeCommand));
}

}  // namespace
}  // namespace tw
