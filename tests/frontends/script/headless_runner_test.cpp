// The script runner driving a small window of its own, so that the runner is tested apart from
// the program's window procedure.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "dos/dos_fs.h"
#include "frontends/script/script_runner.h"
#include "frontends/script/script_text.h"
#include "frontends/script/virtual_clock.h"
#include "resources/templates.h"
#include "support/temp_dir.h"
#include "win/window_engine.h"

namespace tw::headless {
namespace {

using namespace tw::win;

// The ids, captions and styles here are what the scripts below address, so a changed one breaks
// the expected transcripts. The variety is needed: 171 takes one selection and 172 several, 203
// gets an entry while 202 stays empty, and the sorted style decides the order in which entries are
// printed.
constexpr res::ControlTemplate kControls[] = {
    {202, res::ControlKind::kComboBox, "", 0, 0, 10, 10, res::kSorted},
    {203, res::ControlKind::kComboBox, "", 0, 20, 10, 10, res::kSorted},
    {171, res::ControlKind::kListBox, "", 0, 40, 10, 10, res::kSorted | res::kNotify},
    {172, res::ControlKind::kListBox, "", 0, 60, 10, 10, res::kSorted | res::kNotify | res::kExtendedSel},
    {305, res::ControlKind::kPushButton, "&Record", 0, 80, 10, 10, 0},
    {30, res::ControlKind::kPushButton, "Dialog", 20, 0, 10, 10, 0},
    {40, res::ControlKind::kPushButton, "Long", 20, 10, 10, 10, 0},
    {50, res::ControlKind::kPushButton, "Browse", 20, 20, 10, 10, 0},
    {51, res::ControlKind::kPushButton, "Save", 20, 50, 10, 10, 0},
    {60, res::ControlKind::kPushButton, "Busy", 20, 30, 10, 10, 0},
    {70, res::ControlKind::kPushButton, "Ask", 20, 40, 10, 10, 0},
    {-1, res::ControlKind::kStatic, "View", 0, 90, 10, 10, 0},
};
constexpr res::DialogTemplate kWindow{"T", "Test", "Test", "Arial", 10, 100, 100, true, kControls};

// Ids 1 and 2 are IDOK and IDCANCEL, which TestDialogProc waits for. The order of the entries
// counts too: after a click on 104, Tab and then Enter must close the dialog with 1.
constexpr res::ControlTemplate kDialogControls[] = {
    {100, res::ControlKind::kEdit, "", 0, 0, 10, 10, res::kTabStop | res::kBorder},
    {104, res::ControlKind::kCheckBox, "Auto", 0, 10, 10, 10, res::kTabStop | res::kAutoCheck},
    {1, res::ControlKind::kDefPushButton, "OK", 0, 20, 10, 10, res::kTabStop},
    {2, res::ControlKind::kPushButton, "Cancel", 0, 30, 10, 10, res::kTabStop},
};
constexpr res::DialogTemplate kDialog{"D", "A dialog", "", "System", 10, 100, 50, false, kDialogControls};

// Entries are appended in the order the messages arrive, and most tests compare them by position.
// SetUp empties the log once per test, so a test that reads it after a second run has to clear it
// itself.
std::vector<std::string> g_log;  // what the test window saw
std::string g_dialog_text;       // field 100 when the dialog was accepted
// SetUp leaves this as the last test set it, so a test that clicks "Ask" sets it first.
unsigned g_ask_flags = MB_OK;     // the buttons of the box that "Ask" shows
bool g_dialog_check = false;

// Answers true for what it has dealt with and false for the rest. A click on the check box 104
// falls through to false, and the box is marked all the same because of its auto-check style.
bool TestDialogProc(Hwnd hwnd, unsigned msg, WParam w, LParam) {
  if (msg == WM_INITDIALOG) {
    // Five characters are fewer than the test types, so the cut can be seen: C:\UPDATES arrives as
    // C:\UP.
    GetControl(hwnd, 100)->SetTextLimit(5);
    return true;
  }
  if (msg != WM_COMMAND) return false;
  if (CommandId(w) == IDOK) {
    // Both fields are read before EndDialog, while the dialog and its controls still exist; the
    // test can look only after the run, when they are gone.
    g_dialog_text = GetControl(hwnd, 100)->text();
    g_dialog_check = GetControl(hwnd, 104)->checked();
    EndDialog(hwnd, IDOK);
    return true;
  }
  if (CommandId(w) == IDCANCEL) {
    EndDialog(hwnd, IDCANCEL);
    return true;
  }
  return false;
}

// Writes down each message the tests care about before acting on it, so a command stands in the
// log ahead of whatever it causes. Boxes, dialogs and pumps call back into this procedure while a
// WM_COMMAND is still being handled, which is why entries such as "command 7/0" can stand between
// a command and its answer.
LResult TestProc(Hwnd hwnd, unsigned msg, WParam w, LParam l) {
  switch (msg) {
    case WM_CREATE:
      // One tick per second of the virtual clock, not of real time. A script that lets less than a
      // second pass therefore has no timer entry in its log.
      SetTimer(hwnd, 1, 1000);
      return 0;
    case WM_TIMER: {
      g_log.push_back("timer at " + std::to_string(Services().MonotonicMs()));
      // Over an open pop-up, ticks write a countdown on it, as the oral timer does.
      const Hwnd popup = Services().LastActivePopup(hwnd);
      // With nothing open over the window, LastActivePopup gives back the window itself, and the
      // tick is only logged.
      if (popup != hwnd) {
        static const char* const kTexts[] = {"0:59", "7:00", "Time is up!"};
        // The count lives as long as the test process and is not set back between runs. Three
        // ticks over a pop-up bring it round to "0:59" again, so a test that ticks over one should
        // do so in threes, or the texts expected elsewhere shift.
        static int tick = 0;
        const char* text = kTexts[tick++ % 3];
        Services().SetPopupCaption(popup, text);
        Services().DrawBigCountdown(popup, text);
      }
      return 0;
    }
    case WM_MENUSELECT:
      g_log.push_back("menuselect " + std::to_string(w) + " " + std::to_string(l));
      return 0;
    case WM_DROPFILES:
      g_log.push_back("drop " + DragQueryFile(w, 0, 250));
      // The file name has been fetched by now; the drop handle is not to be used after this call.
      DragFinish(w);
      return 0;
    case WM_DESTROY:
      g_log.push_back("destroy");
      // This 0 is the exit code in the transcript's last line, "program ended (exit code 0)".
      PostQuitMessage(0);
      return 0;
    case WM_COMMAND: {
      const int id = CommandId(w);
      // The number behind the slash tells the source: 0 for a button or menu item, 1 for an
      // accelerator, and for lists and combo boxes their notification code. So "command 98/1
      // shift" is an accelerator's command that arrived while Shift was held.
      g_log.push_back("command " + std::to_string(id) + "/" + std::to_string(NotifyCode(w)) +
                      (Services().ShiftHeld() ? " shift" : ""));
      if (id == 305) {
        // Posted before the box opens and therefore still waiting when MessageBox starts its own
        // loop. The log order "command 305/0", "command 7/0", "answer 2" shows that the box hands
        // out posted messages before it is answered.
        PostCommand(hwnd, 7);  // runs while the box is open
        const int answer = Services().MessageBox(hwnd, "Record?\n\r\n\rNext disk", "Test", MB_OKCANCEL);
        g_log.push_back("answer " + std::to_string(answer));
      }
      if (id == 30) Services().DialogBox(hwnd, kDialog, TestDialogProc);
      if (id == 40) {
        // A long operation: pumps until Esc (command 998) arrives or a second has passed.
        const std::int64_t start = Services().MonotonicMs();
        g_log.push_back("long start");
        // The clock moves only because PumpMessages lets virtual time pass; without the pump this
        // loop would never end. Esc is noticed when its command is the last entry after a pump.
        // Typed ahead, it is met by the first pump and the wait ends after 10 ms; otherwise it
        // ends at 1000.
        while (Services().MonotonicMs() - start < 1000) {
          PumpMessages();
          if (!g_log.empty() && g_log.back() == "command 998/1") break;
        }
        g_log.push_back("long end after " + std::to_string(Services().MonotonicMs() - start));
      }
      if (id == 50) {
        std::string path;
        OpenFileRequest request{hwnd, "VD score files", "score.vd", "Browse", "C:\\", 128};
        // The path is read only when the dialog was accepted; a cancelled one logs the bare word.
        g_log.push_back(Services().GetOpenFileName(request, path) ? "chose " + path : "cancelled");
      }
      if (id == 51) {
        std::string path;
        // The folder, the offered name and the filter each matter to the save test: Enter alone
        // gives C:\OUT\class.csv, and a name typed without an extension takes .csv from the
        // filter.
        const SaveFileRequest request{
            hwnd, "CSV files", "*.csv", "Save", "C:\\OUT\\", "class.csv", {}};
        g_log.push_back(Services().GetSaveFileName(request, path) ? "save " + path : "cancelled");
      }
      if (id == 60) SetCaption(hwnd, "Busy ...");
      if (id == 70)
        g_log.push_back("answer " + std::to_string(Services().MessageBox(hwnd, "Sure?", "Ask", g_ask_flags)));
      return 0;
    }
    default:
      // The Close at the end of a script is not handled above and ends up here; the default
      // handling destroys the window, which brings WM_DESTROY and the "destroy" entry.
      return DefWindowProc(hwnd, msg, w, l);
  }
}

// The runner calls this through ScriptSetup::start. The lists are filled before the window is
// shown, so a script's first action finds them complete. 202 is left without entries on purpose,
// for the pick that must fail.
bool StartTestWindow() {
  const Hwnd main = CreateFromTemplate(kWindow, TestProc);
  DragAcceptFiles(main, true);
  GetControl(main, 171)->AddString("Bob");
  GetControl(main, 171)->AddString("Ann");
  for (const char* e : {"one", "two", "three"}) GetControl(main, 172)->AddString(e);
  GetControl(main, 203)->AddString("hist");
  ShowWindow(main, true);
  return true;
}

// Gives each test a fresh engine, an empty log and a temporary folder as the home, which the
// scripts see as drive C:. The engine is reset again in TearDown, before the members go and the
// home folder with them.
class HeadlessRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    g_log.clear();
    dos::SetHome(home.path());
  }
  void TearDown() override { ResetEngine(); }

  // Runs one script from start to end on a fixed date and time. Only the transcript is emptied
  // here: a second run in the same test needs ResetEngine first, and g_log.clear() if the log is
  // read afterwards.
  ScriptResult Run(const std::string& script) {
    std::istringstream in(script);
    transcript.str("");
    ScriptSetup setup;
    setup.start = StartTestWindow;
    setup.now = ParseLocalTime("2024-03-14 09:30:00");
    return RunScript(in, transcript, setup);
  }
  // Looks for an entry at any place, for tests where the exact position among ticks and other
  // commands does not matter.
  bool LogHas(const std::string& entry) const {
    return std::find(g_log.begin(), g_log.end(), entry) != g_log.end();
  }

  tw::testing::TempDir home;
  std::ostringstream transcript;
};

TEST_F(HeadlessRunnerTest, BoxIsShownPostedCommandsRunBeforeTheAnswerAndTheEndCloses) {
  const ScriptResult r = Run("# a comment\n\nclick 305\nanswer Cancel\n");
  ASSERT_EQ(r.exit_code, 0) << r.error;
  EXPECT_EQ(transcript.str(),
            "# a comment\n"
            "window shown \"Test\"\n"
            "> click 305\n"
            "box \"Test\" [OK Cancel]: \"Record?\\n\\r\\n\\rNext disk\"\n"
            "  > answer Cancel\n"
            "end of script: Close\n"
            "program ended (exit code 0)\n");
  EXPECT_EQ(g_log, (std::vector<std::string>{"command 305/0", "command 7/0", "answer 2", "destroy"}));
}

// The script's comments stand where they stand: those above the first action before the start-up,
// one read while a box is open inside it. Set-up lines of scenarios ("#!") and blank lines show
// nothing.
TEST_F(HeadlessRunnerTest, CommentsStandInTheTranscriptWhereTheyStandInTheScript) {
  const ScriptResult r = Run(
      "#! --now 2024-01-01 00:00:00\n# Record asks first.\n#\n\nclick 305\n"
      "   # Cancel ends it.\nanswer Cancel\n# The end.\n");
  ASSERT_EQ(r.exit_code, 0) << r.error;
  EXPECT_EQ(transcript.str(),
            "# Record asks first.\n"
            "#\n"
            "window shown \"Test\"\n"
            "> click 305\n"
            "box \"Test\" [OK Cancel]: \"Record?\\n\\r\\n\\rNext disk\"\n"
            "  # Cancel ends it.\n"
            "  > answer Cancel\n"
            "# The end.\n"
            "end of script: Close\n"
            "program ended (exit code 0)\n");
}

// Esc answers Cancel where the box has it and OK on a box with OK alone; a box with Yes and No
// but no Cancel ignores it, as the window's boxes do, and waits for its answer.
TEST_F(HeadlessRunnerTest, EscAnswersCancelOrALoneOkAndAYesNoBoxIgnoresIt) {
  // The logged numbers are the standard box answers: 1 OK, 2 Cancel, 6 Yes, 7 No. In the last case
  // Esc comes twice, so that being ignored once does not use it up.
  const struct {
    unsigned flags;
    const char* answers;
    const char* logged;
  } cases[] = {
      {MB_OK, "press Esc\n", "answer 1"},
      {MB_OKCANCEL, "press Esc\n", "answer 2"},
      {MB_YESNOCANCEL, "press Escape\n", "answer 2"},
      {MB_YESNO, "press Esc\nanswer Yes\n", "answer 6"},
      {MB_YESNO, "press Esc\npress Esc\nanswer No\n", "answer 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("flags ") + std::to_string(c.flags) + ": " + c.answers);
    ResetEngine();
    g_log.clear();
    g_ask_flags = c.flags;
    const ScriptResult r = Run(std::string("click Ask\n") + c.answers);
    ASSERT_EQ(r.exit_code, 0) << r.error;
    // The whole log is compared, which also shows that Esc in a box does not reach the main window
    // as its accelerator, command 998.
    EXPECT_EQ(g_log, (std::vector<std::string>{"command 70/0", c.logged, "destroy"}));
  }
  // Left unanswered after Esc, the Yes/No box is still open when the script ends.
  ResetEngine();
  g_ask_flags = MB_YESNO;
  const ScriptResult r = Run("click Ask\npress Esc\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.error.find("while the message box \"Ask\" [Yes No]"), std::string::npos) << r.error;
}

TEST_F(HeadlessRunnerTest, UnansweredBoxesAndMissingThingsEndTheRunNamingTheLine) {
  // Each script must fail, and error_part is only a piece of the message. Line numbers in it count
  // the script's lines from 1, as in the second case, where the second click meets the box the
  // first one opened.
  struct Case {
    const char* script;
    const char* error_part;
  } cases[] = {
      {"click 305\n", "the script ended (after line 1) while the message box \"Test\" [OK Cancel]"},
      {"click 305\nclick 305\n", "line 2 (click 305): this does not answer the message box \"Test\""},
      {"click 305\nanswer Yes\n", "has no button \"Yes\""},
      {"click 999\n", "line 1 (click 999): the window \"Test\" has no control 999"},
      {"select 171 Zed\n", "control 171 has no entry \"Zed\""},
      {"select 171 #3\n", "control 171 has 2 entries, not an entry #3"},
      {"click 171\n", "cannot be clicked (use select for a list box)"},
      {"highlight 171 Ann\n", "no multiple-selection list"},
      {"menu Nothing such\n", "the menu has no item \"Nothing such\""},
      {"menu Options\n", "that is a pop-up"},
      {"press Alt+Z\n", "no accelerator for Alt+Z"},
      {"frobnicate\n", "unknown action \"frobnicate\""},
      {"answer OK\n", "no message box or file dialog is open"},
      {"advance soon\n", "advance needs a duration"},
      {"type 203 \"open\n", "a quoted text is not closed"},
      {"close\nclick 305\n", "line 2 (click 305): the program has ended"},
  };
  for (const Case& c : cases) {
    ResetEngine();
    const ScriptResult r = Run(c.script);
    EXPECT_EQ(r.exit_code, 1) << c.script;
    EXPECT_NE(r.error.find(c.error_part), std::string::npos) << c.script << " gave: " << r.error;
  }
}

TEST_F(HeadlessRunnerTest, TypingPickingAndFocusSendTheComboNotifications) {
  const ScriptResult r = Run("type 203 Class1.sco\npick 202 #1\n");
  // 202 has no entries: the pick fails after the typing was done.
  EXPECT_EQ(r.exit_code, 1);
  // The ten letters typed give one notification, not ten. There is no "destroy" either: a run that
  // fails stops where it is, without the Close that ends a script read to its end.
  EXPECT_EQ(g_log, (std::vector<std::string>{"command 203/6"}));
  ResetEngine();
  g_log.clear();
  // The codes are those of Windows combo boxes: 6 for edited text, 1 for a new selection, 8 for
  // the list closing, 4 for the focus leaving. The entry was added as "hist", so picking HIST also
  // shows that case does not count.
  ASSERT_EQ(Run("focus 202\ntype 203 x\npick 203 HIST\nfocus 171\n").exit_code, 0);
  // Typing in 203 takes the focus from 202; picking keeps it; leaving 203 tells it.
  EXPECT_EQ(g_log, (std::vector<std::string>{"command 202/4", "command 203/6", "command 203/1",
                                             "command 203/8", "command 203/4", "destroy"}));
}

TEST_F(HeadlessRunnerTest, DropDownOpensAndClosesAListWithoutChoosing) {
  // 202 has no entries to pick, yet its list opens and closes.
  ASSERT_EQ(Run("type 203 x\ndrop-down 203\ndrop-down 202\nprint 203\n").exit_code, 0);
  // Opening and closing sends 8 without the 1 of a choice, and the typed "x" stays in the box.
  // Moving on to 202 first takes the focus from 203, hence the 4 before 202's own 8.
  EXPECT_EQ(g_log, (std::vector<std::string>{"command 203/6", "command 203/8", "command 203/4",
                                             "command 202/8", "destroy"}));
  EXPECT_NE(transcript.str().find("combo 203 \"x\": 1 entry\n"), std::string::npos) << transcript.str();
  ResetEngine();
  const ScriptResult r = Run("drop-down 171\n");
  EXPECT_NE(r.error.find("line 1 (drop-down 171): control 171 is no combo box"), std::string::npos)
      << r.error;
}

TEST_F(HeadlessRunnerTest, ListSelectionHighlightAndDoubleClick) {
  ASSERT_EQ(Run("select 171 ann\ndouble-click 172 two\nhighlight 172 one three\nprint 172\nprint 171\n")
                .exit_code,
            0);
  // A double click sends the selection change (1) and then the double click (2). Highlighting two
  // entries sends one change for each, and adds to what is selected: "two" is still marked from
  // the double click, which makes three.
  EXPECT_EQ(g_log, (std::vector<std::string>{"command 171/1", "command 172/1", "command 172/2",
                                             "command 172/1", "command 172/1", "destroy"}));
  const std::string t = transcript.str();
  EXPECT_NE(t.find("list 172: 3 entries, 3 highlighted\n  * \"one\"\n  * \"three\"\n  * \"two\"\n"),
            std::string::npos) << t;
  EXPECT_NE(t.find("list 171: 2 entries\n  * \"Ann\"\n    \"Bob\"\n"), std::string::npos) << t;
}

TEST_F(HeadlessRunnerTest, MenuChoiceHighlightsPostsAndClosesBeforeTheCommandRuns) {
  ASSERT_EQ(Run("menu Exit\n").exit_code, 0);
  const unsigned file = MenuPopupHandle(0);
  // The order is the point: the pop-up is highlighted, then the item, then the menu reports that
  // it has closed, and only then does the command run. The procedure does nothing on 350, so the
  // "destroy" comes from the end of the script.
  EXPECT_EQ(g_log, (std::vector<std::string>{
                       "menuselect " + std::to_string(file) + " " + std::to_string(MF_POPUP | MF_HILITE),
                       "menuselect 350 " + std::to_string(MF_HILITE),
                       "menuselect 0 " + std::to_string(kMenuClosedFlags), "command 350/0",
                       "destroy"}));
  ResetEngine();
  g_log.clear();
  // The item "100" sits in a pop-up inside Options; a separator is highlighted by its place.
  ASSERT_EQ(Run("menu 100\nmenu open File\nmenu highlight File 2\nmenu close\n").exit_code, 0);
  // The first script line fills entries 0 to 4: the Options pop-up, the pop-up inside it, the
  // item, the closing and the command. Entry 5 is the File menu opening, 6 the separator and 7 the
  // closing.
  EXPECT_EQ(g_log[1], "menuselect " + std::to_string(SubMenuPopupHandle(1, 3)) + " " +
                          std::to_string(MF_POPUP | MF_HILITE));
  EXPECT_EQ(g_log[2], "menuselect " + std::to_string(kExpectedPercent100Command) + " " +
                          std::to_string(MF_HILITE));
  EXPECT_EQ(g_log[4], "command " + std::to_string(kExpectedPercent100Command) + "/0");
  EXPECT_EQ(g_log[6], "menuselect 0 " + std::to_string(MF_SEPARATOR | MF_HILITE));
  EXPECT_EQ(g_log[7], "menuselect 0 " + std::to_string(kMenuClosedFlags));
}

TEST_F(HeadlessRunnerTest, AcceleratorsShiftAndCaptions) {
  ASSERT_EQ(Run("press Alt+L\npress alt-q\npress Esc\npress Shift+Tab\nshift click 305\nanswer OK\n"
                "click Busy\n")
                .exit_code,
            0);
  // Only the first five entries are compared, since the box opened by 305 adds its posted command
  // and its answer behind them.
  EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 5),
            (std::vector<std::string>{"command 101/1", "command 102/1", "command 998/1",
                                      "command 98/1 shift", "command 305/0 shift"}));
  EXPECT_NE(transcript.str().find("> click Busy\ncaption \"Busy ...\"\n"), std::string::npos)
      << transcript.str();
}

TEST_F(HeadlessRunnerTest, ShiftChangesWhichAcceleratorAKeyMeets) {
  // With Shift, Alt+R types a capital that no character entry takes, Esc and F1 have no entry
  // with Shift, and Tab becomes Shift+Tab.
  const ScriptResult r = Run("shift press Alt+R\nshift press Esc\nshift press F1\nshift press Tab\n"
                             "shift press Shift+Tab\nshift press Alt+Z\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.error.find("line 6 (shift press Alt+Z): the main window has no accelerator for Alt+Z"),
            std::string::npos)
      << r.error;
  // Of the six keys just two give a command, both 98: Tab under a held Shift, and Shift+Tab
  // itself. The first three lines pass silently, while Alt+Z, which no accelerator has at all, is
  // an error and ends the run.
  EXPECT_EQ(g_log, (std::vector<std::string>{"command 98/1 shift", "command 98/1 shift"}));
}

TEST_F(HeadlessRunnerTest, DialogFieldsKeysAndTheDialogLines) {
  const ScriptResult r =
      Run("click Dialog\ntype 100 C:\\UPDATES\nclick Auto\nprint window\npress Tab\npress Enter\n");
  ASSERT_EQ(r.exit_code, 0) << r.error;
  EXPECT_EQ(g_dialog_text, "C:\\UP");  // the field takes 5 characters
  EXPECT_TRUE(g_dialog_check);          // an auto check box marks itself
  const std::string t = transcript.str();
  EXPECT_NE(t.find("dialog \"D\" opened: \"A dialog\"\n  > type 100 C:\\UPDATES\n"), std::string::npos) << t;
  EXPECT_NE(t.find("  window \"A dialog\", focus 104, cursor arrow\n    edit 100 \"C:\\\\UP\"\n"
                   "    check 104 [x] \"Auto\"\n"),
            std::string::npos)
      << t;
  EXPECT_NE(t.find("  > press Enter\ndialog \"D\" closed: 1\n"), std::string::npos) << t;
  // Inside the dialog the main window cannot be reached.
  ResetEngine();
  const ScriptResult blocked = Run("click Dialog\nmenu Exit\n");
  EXPECT_NE(blocked.error.find("\"menu\" does not reach the dialog \"D\""), std::string::npos) << blocked.error;
}

TEST_F(HeadlessRunnerTest, ClockTimersAndPumpsInsideALongOperation) {
  // 2500 ms hold two whole seconds, so there are two ticks and the remaining 500 ms give none.
  ASSERT_EQ(Run("advance 2500ms\n").exit_code, 0);
  EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 2),
            (std::vector<std::string>{"timer at 1000", "timer at 2000"}));
  EXPECT_EQ(g_log.size(), 3u);  // and the destroy at the end

  // Each pump of the program lets a little virtual time pass, so the wait ends and timers tick.
  ResetEngine();
  g_log.clear();
  ASSERT_EQ(Run("click Long\n").exit_code, 0);
  EXPECT_TRUE(LogHas("long end after 1000"));
  EXPECT_TRUE(LogHas("timer at 1000"));
}

TEST_F(HeadlessRunnerTest, TimersRunWhileABoxIsOpenAndDrawOnIt) {
  // Three seconds make three ticks, one for each text of the procedure's table. The advance is
  // carried out while the box waits for its answer, so its lines stand indented under the box.
  ASSERT_EQ(Run("click 305\nadvance 3s\nanswer OK\n").exit_code, 0);
  const std::string t = transcript.str();
  EXPECT_NE(t.find("  > advance 3s\n"
                   "  pop-up caption \"0:59\"\n"
                   "  big countdown \"0:59\"\n"
                   "  pop-up caption \"7:00\"\n"  // a text beginning with 7 takes the type away
                   "  big countdown cleared\n"
                   "  pop-up caption \"Time is up!\"\n"
                   "  big countdown cleared\n"
                   "  > answer OK\n"),
            std::string::npos)
      << t;
}

TEST_F(HeadlessRunnerTest, TypedAheadInputReachesTheNextPumpOrTheLoop) {
  // The key is held back until the program pumps. Had it been sent at once, command 998 would
  // stand before command 40, and the wait would last its full second.
  ASSERT_EQ(Run("queue press Esc\nclick Long\n").exit_code, 0);
  EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 4),
            (std::vector<std::string>{"command 40/0", "long start", "command 998/1", "long end after 10"}));
  EXPECT_NE(transcript.str().find("> (typed ahead) press Esc\n"), std::string::npos);

  // Nothing pumps during a plain click: the loop takes the keys right after it, in order.
  ResetEngine();
  g_log.clear();
  ASSERT_EQ(Run("queue press Esc\nqueue press Alt+L\nclick Busy\n").exit_code, 0);
  EXPECT_EQ(std::vector<std::string>(g_log.begin(), g_log.begin() + 3),
            (std::vector<std::string>{"command 60/0", "command 998/1", "command 101/1"}));
}

TEST_F(HeadlessRunnerTest, DropTurnsNativePathsIntoDosPaths) {
  const std::string native = home.path() + "/CLASSES/HIST.QFO";
  // The home folder is drive C:, so the part of the native path below it becomes
  // C:\CLASSES\HIST.QFO. A path already in DOS form goes through unchanged, and neither file has
  // to exist.
  ASSERT_EQ(Run("drop " + native + "\ndrop C:\\B.SCO\n").exit_code, 0);
  EXPECT_EQ(g_log[0], "drop C:\\CLASSES\\HIST.QFO");
  EXPECT_EQ(g_log[1], "drop C:\\B.SCO");
}

TEST_F(HeadlessRunnerTest, DisksGoInAndOutOfARemovableDrive) {
  tw::testing::TempDir media;
  const std::string drive = media.path() + "/a";
  dos::MapDrive('A', drive, dos::kDriveRemovable);
  media.Write("disk2/score.vd", "x");
  const ScriptResult r = Run(
      "insert A:\nprint folder A:\\\neject A:\ninsert A: " + media.path() +
      "/disk2\nprint folder A:\\\neject A\nprint folder A:\\\ninsert A:\neject A:\neject A:\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.error.find("line 10 (eject A:): drive A: holds no disk"), std::string::npos) << r.error;
  const std::string t = transcript.str();
  EXPECT_NE(t.find("folder \"A:\\\\\": no entries\n"), std::string::npos) << t;
  EXPECT_NE(t.find("folder \"A:\\\\\": 1 entry\n  \"score.vd\" 1\n"), std::string::npos) << t;
  EXPECT_NE(t.find("folder \"A:\\\\\": not there\n"), std::string::npos) << t;
  // The named disk went back where it came from, with its file.
  EXPECT_TRUE(std::filesystem::exists(media.File("disk2/score.vd")));
}

TEST_F(HeadlessRunnerTest, OpenFileDialogTakesAPathInAnExistingFolderOrCancel) {
  std::filesystem::create_directories(home.File("STUDENTS/ANN"));
  // The folder exists as STUDENTS\ANN and is found whatever the case typed. The answer keeps the
  // typed spelling behind the request's C:\, and the file itself need not exist, only its folder.
  const ScriptResult r = Run("click Browse\nfile students\\ann\\SCORE.QF\nclick Browse\ncancel\n"
                             "click Browse\nfile C:\\NOWHERE\\score.vd\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.error.find("line 6 (file C:\\NOWHERE\\score.vd): the folder \"C:\\\\NOWHERE\\\\\" does not exist"),
            std::string::npos)
      << r.error;
  EXPECT_TRUE(LogHas("chose C:\\students\\ann\\SCORE.QF"));
  EXPECT_TRUE(LogHas("cancelled"));
  EXPECT_NE(transcript.str().find("open-file dialog \"Browse\": \"VD score files\" \"score.vd\" in \"C:\\\\\"\n"),
            std::string::npos);
}

TEST_F(HeadlessRunnerTest, SaveFileDialogTakesANameInItsFolderAndAsksBeforeReplacing) {
  std::filesystem::create_directories(home.File("OUT"));
  home.Write("OUT/old.csv", "x");
  const ScriptResult r = Run(
      "click Save\npress Enter\n"            // the offered name in the request's folder
      "click Save\nfile marks\n"             // no extension: the filter's
      "click Save\nfile C:\\notes.txt\n"     // an extension of its own stays
      "click Save\nfile old.csv\nanswer No\nfile old.csv\nanswer Yes\n"
      "click Save\npress Esc\n"
      "click Save\nfile C:\\OUT\n");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.error.find("line 15 (file C:\\OUT): \"C:\\\\OUT\" is a folder"),
            std::string::npos) << r.error;
  // Answering No leaves no entry, because the dialog stays open and takes another name; only the
  // later Yes gives "save C:\OUT\old.csv". The last "command 51/0" has no result behind it, as
  // naming a folder ends the run.
  EXPECT_EQ(g_log, (std::vector<std::string>{
                       "command 51/0", "save C:\\OUT\\class.csv", "command 51/0",
                       "save C:\\OUT\\marks.csv", "command 51/0", "save C:\\notes.txt",
                       "command 51/0", "save C:\\OUT\\old.csv", "command 51/0", "cancelled",
                       "command 51/0"}));
  const std::string t = transcript.str();
  EXPECT_NE(t.find("save-file dialog \"Save\": \"CSV files\" \"*.csv\" in \"C:\\\\OUT\\\\\" "
                   "offering \"class.csv\"\n"),
            std::string::npos) << t;
  EXPECT_NE(t.find("  box \"Save\" [Yes No] exclamation: \"old.csv already exists.\\nDo you want "
                   "to replace it?\"\n    > answer No\n  > file old.csv\n"),
            std::string::npos) << t;
}

TEST(ScriptText, QuoteEscapesControlBytesQuotesAndBackslashes) {
  struct Case {
    std::string text, quoted;
  } cases[] = {
      {"plain", "\"plain\""},
      {"A:\\", "\"A:\\\\\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"\n\r\n\r", "\"\\n\\r\\n\\r\""},
      {"a\tb", "\"a\\tb\""},
      {std::string("\x01\x7F\xE9", 3), "\"\\x01\\x7F\\xE9\""},
      {"", "\"\""},
  };
  // Quoting and reading are checked against each other, so an escape added to one has to be added
  // to the other. Control bytes without a letter of their own, and bytes from 7F up, are written
  // as \x and two capital hex digits.
  for (const Case& c : cases) {
    EXPECT_EQ(Quote(c.text), c.quoted);
    // A quoted text reads back as the text.
    Words w(c.quoted);
    std::string back;
    ASSERT_TRUE(w.Next(back)) << c.quoted;
    EXPECT_EQ(back, c.text);
  }
}

TEST(ScriptText, WordsRestAndDurations) {
  Words w("type 203   C:\\CLASS 1  ");
  std::string verb, id;
  ASSERT_TRUE(w.Next(verb));
  ASSERT_TRUE(w.Next(id));
  // Rest drops the blanks around the remaining text but keeps those within it, so a path with a
  // space needs no quotes. Only quotes keep blanks at the ends, as the next case shows.
  EXPECT_EQ(w.Rest(), "C:\\CLASS 1");
  Words q("type 203 \"  \"");
  q.Next(verb);
  q.Next(id);
  EXPECT_EQ(q.Rest(), "  ");
  Words bad("x \"a\\q\"");
  bad.Next(verb);
  EXPECT_FALSE(bad.Next(id));
  EXPECT_NE(bad.error().find("unknown escape"), std::string::npos);

  struct D {
    const char* text;
    // A number without a unit counts as milliseconds. An empty text, an unknown unit and a
    // negative number give no value rather than zero.
    std::optional<std::int64_t> ms;
  } durations[] = {{"500ms", 500}, {"5s", 5000}, {"2m", 120000}, {"1h", 3600000}, {"250", 250},
                   {"", std::nullopt}, {"5x", std::nullopt}, {"-1s", std::nullopt}};
  for (const D& d : durations) EXPECT_EQ(ParseDuration(d.text), d.ms) << d.text;
}

TEST(VirtualClockTest, ParsesAndAdvancesAcrossMidnightAndMonths) {
  // A day the month does not have, the hour 24, a missing time and anything after the time are
  // each refused, not rounded or ignored.
  EXPECT_FALSE(ParseLocalTime("2024-02-30 10:00:00"));
  EXPECT_FALSE(ParseLocalTime("2024-03-14 24:00:00"));
  EXPECT_FALSE(ParseLocalTime("2024-03-14"));
  EXPECT_FALSE(ParseLocalTime("2024-03-14 10:00:00 extra"));
  const auto start = ParseLocalTime("2024-02-28 23:59:58");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->day_of_week, 3);  // a Wednesday
  VirtualClock clock(*start);
  // From 23:59:58, 1999 ms reach 23:59:59.999, so the second is still 59. The one millisecond more
  // crosses midnight into 29 February, and the weekday, counted from Sunday as 0, goes from 3 to
  // 4.
  clock.Advance(1999);
  EXPECT_EQ(clock.Now().second, 59);
  clock.Advance(1);
  const LocalTime t = clock.Now();
  EXPECT_EQ(t.month, 2);
  EXPECT_EQ(t.day, 29);  // a leap year
  EXPECT_EQ(t.hour, 0);
  EXPECT_EQ(t.day_of_week, 4);
  // The monotonic time starts at 0 with the clock, whatever the start date, and is the sum of the
  // advances: 1999 + 1.
  EXPECT_EQ(clock.MonotonicMs(), 2000);
}

}  // namespace
}  // namespace tw::headless
