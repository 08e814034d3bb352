/*
 * Checks the small window system the program runs on: messages, focus, timers, dialogs, menus and
 * dropped files, with a fake desktop in place of a real one. Sent messages call the window
 * procedure directly, while posted ones wait in a queue until they are pumped. The test procedures
 * write what they receive to a shared log, and most tests compare that log with the expected
 * order. Engine and log are global, so the fixture resets both before each test.
 */
#include "win/window_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_desktop.h"

namespace tw::win {
namespace {

// The edit, 100, is last and is the only tab stop, so a dialog that gives it the focus must have
// looked at the flag and not at the order. Two combos are needed to move the focus from one to the
// other.
constexpr res::ControlTemplate kControls[] = {
    {202, res::ControlKind::kComboBox, "", 0, 0, 10, 10, res::kSorted},
    {203, res::ControlKind::kComboBox, "", 0, 20, 10, 10, res::kSorted},
    {171, res::ControlKind::kListBox, "", 0, 40, 10, 10, res::kSorted | res::kNotify},
    {100, res::ControlKind::kEdit, "", 0, 60, 10, 10, res::kTabStop},
};
constexpr res::DialogTemplate kLayout{"T", "Test window", "Test", "Arial", 10, 100, 100, false,
                                      kControls};

// Every message the test procedures saw, as text.
std::vector<std::string> g_log;

// A command is shown as id/notification code, so "command 202/4" is code 4 from control 202.
std::string Describe(unsigned msg, WParam w) {
  switch (msg) {
    case WM_CREATE: return "create";
    case WM_DESTROY: return "destroy";
    case WM_CLOSE: return "close";
    case WM_SYSCOMMAND: return "syscommand";
    case WM_INITDIALOG: return "initdialog";
    case WM_TIMER: return "timer " + std::to_string(w);
    case WM_COMMAND:
      return "command " + std::to_string(CommandId(w)) + "/" + std::to_string(NotifyCode(w));
    default: return "msg " + std::to_string(msg);
  }
}

// Logs before it acts, so a message sent from inside appears after the one that caused it. Each
// message then goes on to DefWindowProc, which the closing test relies on for the way from the
// system command to the destruction.
LResult LoggingProc(Hwnd hwnd, unsigned msg, WParam w, LParam l) {
  g_log.push_back(Describe(msg, w));
  if (msg == WM_COMMAND && CommandId(w) == 1) {
    // Command 1 posts 2 and sends 3: the sent one runs inside, the posted one after.
    PostCommand(hwnd, 2);
    SendCommand(hwnd, 3);
    // Logged after the send has returned, which proves that command 3 ran to its end inside
    // command 1.
    g_log.push_back("end of 1");
  }
  if (msg == WM_COMMAND && CommandId(w) == 2) PostCommand(hwnd, 4);  // posted while draining
  if (msg == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProc(hwnd, msg, w, l);
}

class WindowEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEngine();
    g_log.clear();
  }
  void TearDown() override { ResetEngine(); }
  // The timers read their time from this desktop's clock, so a test can set or advance it.
  tw::testing::FakeDesktop desktop;
};

TEST_F(WindowEngineTest, SendRunsAtOncePostRunsFromThePumpInOrder) {
  const Hwnd w = CreateFromTemplate(kLayout, LoggingProc);
  EXPECT_EQ(g_log, std::vector<std::string>{"create"});
  g_log.clear();
  PostCommand(w, 5);
  // The log holds 1, 3 and the end of 1, but not 5, which has waited since before. Command 2 now
  // stands behind 5 in the queue.
  SendCommand(w, 1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"command 1/0", "command 3/0", "end of 1"}));
  g_log.clear();
  EXPECT_TRUE(PumpMessages());
  // 5 was posted first; 4, posted by 2 during the drain, still runs before the pump returns.
  EXPECT_EQ(g_log, (std::vector<std::string>{"command 5/0", "command 2/0", "command 4/0"}));
  // The pump emptied the queue, so there is nothing left to fetch.
  Message m;
  EXPECT_FALSE(PeekMessage(m));
}

TEST_F(WindowEngineTest, CloseDestroysMainWindowAndQuits) {
  const Hwnd w = CreateFromTemplate(kLayout, LoggingProc);
  EXPECT_EQ(MainWindow(), w);
  PostCommand(w, 5);
  // Sent, so close and destroy run before this call returns, without a pump.
  SendMessage(w, WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_EQ(g_log, (std::vector<std::string>{"create", "syscommand", "close", "destroy"}));
  EXPECT_EQ(GetWindow(w), nullptr);
  EXPECT_EQ(MainWindow(), 0);
  EXPECT_TRUE(QuitPosted());
  EXPECT_EQ(QuitCode(), 0);
  // False tells the caller to stop, because the procedure posted a quit when the window was
  // destroyed.
  EXPECT_FALSE(PumpMessages());
  // The command queued for the window that is gone was dropped with it.
  EXPECT_EQ(g_log.back(), "destroy");
}

TEST_F(WindowEngineTest, ControlsComeFromTheTemplateAndComboFocusLossNotifies) {
  const Hwnd w = CreateFromTemplate(kLayout, LoggingProc);
  ASSERT_NE(GetControl(w, 203), nullptr);
  EXPECT_EQ(GetControl(w, 999), nullptr);
  EXPECT_EQ(GetWindow(w)->caption, "Test window");
  g_log.clear();
  // No combo had the focus before, so this first step logs nothing.
  SetFocus(w, 202);
  SetFocus(w, 203);  // 202 loses the focus
  SetFocus(w, 171);  // 203 loses it
  SetFocus(w, 202);  // a list box tells nothing
  SetFocus(w, 202);  // no change
  // Code 4 is the notification of a combo that loses the focus. The five steps give two of them,
  // one for each combo that was left.
  EXPECT_EQ(g_log, (std::vector<std::string>{"command 202/4", "command 203/4"}));
  EXPECT_EQ(GetWindow(w)->focus, 202);
}

TEST_F(WindowEngineTest, TimersFireWhenDueAndCoalesce) {
  const Hwnd w = CreateFromTemplate(kLayout, LoggingProc);
  g_log.clear();
  // Timer 2 is due at 1500 and timer 1 at 2000, so the next delay from 1000 is 500 and nothing
  // fires at 1499.
  SetTimer(w, 2, 500);  // set at 1000
  SetTimer(w, 1, 1000);
  EXPECT_EQ(NextTimerDelay(1000), 500);
  RunDueTimers(1499);
  PumpMessages();
  EXPECT_TRUE(g_log.empty());
  // Long past both: each posts one tick, not one per missed period.
  RunDueTimers(4000);
  RunDueTimers(4001);  // the ticks still wait: no second ones
  PumpMessages();
  EXPECT_EQ(g_log, (std::vector<std::string>{"timer 2", "timer 1"}));
  // The next periods count from when they fired.
  EXPECT_EQ(NextTimerDelay(4000), 500);
  g_log.clear();
  // Queues a tick for timer 2, which the kill in the next line has to take out of the queue again.
  RunDueTimers(4500);
  KillTimer(w, 2);  // a waiting tick of a killed timer never arrives
  PumpMessages();
  EXPECT_TRUE(g_log.empty());
  EXPECT_FALSE(TimerExists(w, 2));
  EXPECT_TRUE(TimerExists(w, 1));
  // Setting a timer again starts its period afresh.
  desktop.monotonic_ms = 4900;
  SetTimer(w, 1, 1000);
  EXPECT_EQ(NextTimerDelay(4900), 1000);
  DestroyWindow(w);
  // The timers go with their window, and -1 means that none is left.
  EXPECT_EQ(NextTimerDelay(4900), -1);
}

TEST_F(WindowEngineTest, AdvancingTheFakeClockDeliversEveryTick) {
  const Hwnd w = CreateFromTemplate(kLayout, LoggingProc);
  g_log.clear();
  SetTimer(w, 1, 1000);
  // Unlike the single jump in the test above, Advance stops for each tick on the way: 3500 ms give
  // ticks at 1000, 2000 and 3000. It also delivers them, so no pump is needed here.
  desktop.Advance(3500);
  EXPECT_EQ(g_log, (std::vector<std::string>{"timer 1", "timer 1", "timer 1"}));
  EXPECT_EQ(desktop.now.second, 3);
}

// The procedure is a plain function without captures, so a test tells it through this global
// whether OK may close the dialog.
bool g_dialog_ok_ends = true;
bool TestDialogProc(Hwnd hwnd, unsigned msg, WParam w, LParam) {
  g_log.push_back("dialog " + Describe(msg, w));
  if (msg == WM_INITDIALOG) {
    GetControl(hwnd, 100)->SetTextLimit(3);
    return true;
  }
  if (msg == WM_COMMAND && (CommandId(w) == IDOK || CommandId(w) == IDCANCEL)) {
    // Cancel ends the dialog whatever the flag says, so a test that refuses OK still has a way
    // out.
    if (CommandId(w) == IDCANCEL || g_dialog_ok_ends) EndDialog(hwnd, CommandId(w));
    return true;
  }
  return false;
}

TEST_F(WindowEngineTest, DialogsInitialiseFocusTheFirstTabStopAndEnd) {
  const Hwnd d = CreateDialogWindow(kLayout, TestDialogProc);
  // A dialog gets the initialisation message and no create message.
  EXPECT_EQ(g_log, std::vector<std::string>{"dialog initdialog"});
  EXPECT_EQ(GetWindow(d)->focus, 100);
  EXPECT_EQ(MainWindow(), 0);  // a dialog is never the main window
  EXPECT_FALSE(GetWindow(d)->dialog_ended);
  SendCommand(d, IDOK);
  EXPECT_TRUE(GetWindow(d)->dialog_ended);
  EXPECT_EQ(GetWindow(d)->dialog_result, IDOK);
}

TEST_F(WindowEngineTest, ClosingADialogMeansCancel) {
  const Hwnd d = CreateDialogWindow(kLayout, TestDialogProc);
  // A main window is destroyed at once by this message; a dialog just has a Cancel posted, so it
  // ends during the pump.
  SendMessage(d, WM_SYSCOMMAND, SC_CLOSE);
  EXPECT_FALSE(GetWindow(d)->dialog_ended);  // the Cancel command is posted
  PumpMessages();
  EXPECT_TRUE(GetWindow(d)->dialog_ended);
  EXPECT_EQ(GetWindow(d)->dialog_result, IDCANCEL);
}

TEST_F(WindowEngineTest, FakeDesktopRunsDialogsWithTheirFillers) {
  CreateFromTemplate(kLayout, LoggingProc);
  g_dialog_ok_ends = false;
  // The filler plays the user while DialogBox runs. It has to end the dialog itself, and it does
  // so with Cancel after the refused OK.
  desktop.dialog_fillers.push_back([](Hwnd d) {
    GetControl(d, 100)->SetText("12345");
    SendCommand(d, IDOK);  // refused: stays open
    SendCommand(d, IDCANCEL);
  });
  EXPECT_EQ(desktop.DialogBox(MainWindow(), kLayout, TestDialogProc), IDCANCEL);
  // Put back because the flag outlives this test and others expect OK to close the dialog.
  g_dialog_ok_ends = true;
  ASSERT_EQ(desktop.dialogs.size(), 1u);
  EXPECT_EQ(desktop.dialogs[0].name, "T");
}

TEST_F(WindowEngineTest, RegisteredMessagesAreStableAndIgnoreCase) {
  const unsigned a = RegisterWindowMessage("QueryCancelAutoPlay");
  const unsigned b = RegisterWindowMessage("Other");
  EXPECT_GE(a, kFirstRegisteredMessage);
  EXPECT_NE(a, b);
  // The same name in another case must give the number already handed out, or sender and receiver
  // would not understand each other.
  EXPECT_EQ(RegisterWindowMessage("querycancelautoplay"), a);
  EXPECT_EQ(RegisterWindowMessage("Other"), b);
}

TEST_F(WindowEngineTest, MenuChecksPopupHandlesAndDrops) {
  const Hwnd w = CreateFromTemplate(kLayout, LoggingProc);
  EXPECT_FALSE(MenuItemChecked(w, 101));
  CheckMenuItem(w, 101, true);
  EXPECT_TRUE(MenuItemChecked(w, 101));
  CheckMenuItem(w, 101, false);
  EXPECT_FALSE(MenuItemChecked(w, 101));
  std::vector<unsigned> handles;
  for (int p = 0; p < 5; ++p) handles.push_back(MenuPopupHandle(p));
  handles.push_back(SubMenuPopupHandle(1, 3));
  handles.push_back(SubMenuPopupHandle(1, 4));
  // Compares each handle with those before it, so each pair is checked once. The bounds keep the
  // handles within 16 bits and above 0x1000.
  for (std::size_t i = 0; i < handles.size(); ++i) {
    EXPECT_GT(handles[i], 0x1000u);
    EXPECT_LE(handles[i], 0xFFFFu);
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(handles[i], handles[j]);
  }
  const WParam drop = CreateDrop({"C:\\CLASSES\\HIST.QFO", "C:\\B.SCO"});
  EXPECT_EQ(DragQueryFileCount(drop), 2);
  EXPECT_EQ(DragQueryFile(drop, 0, 250), "C:\\CLASSES\\HIST.QFO");
  // The size includes the terminating zero, so 5 leaves room for the four characters C:\C.
  EXPECT_EQ(DragQueryFile(drop, 0, 5), "C:\\C");
  // Index 2 is past the two files and gives an empty name.
  EXPECT_EQ(DragQueryFile(drop, 2, 250), "");
  DragFinish(drop);
  EXPECT_EQ(DragQueryFileCount(drop), 0);
}

TEST_F(WindowEngineTest, FakeDesktopPumpsWhileABoxIsOpen) {
  const Hwnd w = CreateFromTemplate(kLayout, LoggingProc);
  g_log.clear();
  PostCommand(w, 5);
  // The answer has to be queued first, because MessageBox returns without waiting for anyone.
  desktop.answers.push_back(IDOK);
  EXPECT_EQ(desktop.MessageBox(w, "text", "caption", MB_OK), IDOK);
  // Command 5 was posted before the box opened and has already run when MessageBox returns: the
  // program's messages go on while a box is open.
  EXPECT_EQ(g_log, std::vector<std::string>{"command 5/0"});
  ASSERT_EQ(desktop.boxes.size(), 1u);
  EXPECT_EQ(desktop.boxes[0].caption, "caption");
}

}  // namespace
}  // namespace tw::win
