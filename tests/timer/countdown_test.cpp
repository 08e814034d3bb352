// The countdown's texts, its count of seconds across midnight, and the screen-saver hold.
#include "timer/countdown.h"

#include "shell/main_window_fixture.h"
#include "timer/oral_timer_state.h"

namespace tw::testing {
namespace {

// Minutes are neither padded nor turned into hours: 425 is 7 * 60 + 5, shown as "7:05", and 5940
// stays "99:00".
TEST(CountdownText, IsWholeMinutesAndTwoDigitsOfSeconds) {
  const struct {
    int seconds;
    const char* text;
  } cases[] = {{1, "0:01"},   {59, "0:59"},   {60, "1:00"},
               {425, "7:05"}, {600, "10:00"}, {5940, "99:00"}};
  for (const auto& c : cases) EXPECT_EQ(CountdownText(c.seconds), c.text) << c.seconds;
}

TEST(SecondsLeft, CountsOnAcrossMidnightAndGoesBelowZeroForALateTick) {
  // The end is 86700, beyond the 86400 seconds of a day, while the clock restarts at 0. At
  // midnight the plain difference would be 86700; less one day it is the expected 300.
  constexpr std::int32_t kEnd = 86100 + 600;  // started at 23:55:00 for 10 minutes
  const struct {
    std::int32_t now;
    int left;
  } cases[] = {{86100, 600}, {86399, 301}, {0, 300}, {299, 1}, {300, 0}, {303, -3}};
  for (const auto& c : cases) EXPECT_EQ(SecondsLeft(kEnd, c.now), c.left) << c.now;
  // An end within the same day needs no correction, and a tick five seconds late must give -5, not
  // almost a whole day.
  EXPECT_EQ(SecondsLeft(600, 0), 600);
  EXPECT_EQ(SecondsLeft(605, 610), -5);
}

// A mark is told when it lies below previous and at or above left, so a late tick that jumps over
// it still counts: 422 to 419 passes 420. A previous of 0 stands for a fresh start, which is told
// whatever time is left.
TEST(CountdownAnnounced, TellsTheStartEachMinuteHalfAMinuteAndTenSecondsOnly) {
  const struct {
    int previous, left;
    bool told;
  } cases[] = {
      {0, 480, true},    {0, 59, true},    {0, 1, true},      // the first tick of a start
      {480, 479, false}, {421, 420, true}, {420, 420, false},  // a second tick in one second
      {61, 60, true},    {60, 59, false},  {45, 44, false},   {31, 30, true},
      {30, 29, false},   {11, 10, true},   {10, 9, false},    {2, 1, false},
      {422, 419, true},  {33, 28, true},   {12, 8, true},     {62, 58, true},  // late ticks
      {125, 121, false}, {5, 0, false},    {1, -2, false},  // past the end: "Time is up!" says it
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountdownAnnounced(c.previous, c.left), c.told) << c.previous << " -> " << c.left;
}

// Clears the timer's state before and after each test, so that a countdown left running by one
// cannot colour the next.
class OralCountdown : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ResetOralTimerState();
    // One minute is what the "1:00" texts and the 61-second advances below rely on, so it must be
    // written before Start().
    WriteSettings("Quillfen=0\r\nOral time=1\r\n");
    ASSERT_TRUE(Start());
  }
  void TearDown() override {
    ResetOralTimerState();
    MainWindowTest::TearDown();
  }
};

TEST_F(OralCountdown, TellsAssistiveTechnologyTheMinuteTheLastSecondsAndTheEndOnly) {
  Command(kBeginOralTimerCommand);
  // One second more than the countdown, run timer by timer on the fake clock, so the final tick is
  // included and no real time is spent.
  desktop_.Advance(61000);
  EXPECT_EQ(desktop_.announcements,
            (std::vector<std::string>{"1:00 left for the oral exam", "0:30 left for the oral exam",
                                      "0:10 left for the oral exam", "Time is up!"}));
  // A restart is told afresh, whatever was told before.
  desktop_.announcements.clear();
  Command(kBeginOralTimerCommand);
  // Fifteen seconds leave 0:45, short of the 0:30 mark, so only the two starts are announced.
  desktop_.Advance(15000);
  Command(kBeginOralTimerCommand);
  EXPECT_EQ(desktop_.announcements, (std::vector<std::string>{"1:00 left for the oral exam",
                                                              "1:00 left for the oral exam"}));
}

// The end must restore the setting found at the start; simply switching the screen saver on would
// fail here.
TEST_F(OralCountdown, AScreenSaverThatWasOffStaysOffWhenTheCountdownEnds) {
  desktop_.screen_saver_active = false;
  Command(kBeginOralTimerCommand);
  desktop_.Advance(61000);
  EXPECT_EQ(Caption(), "Time is up!");
  EXPECT_FALSE(desktop_.screen_saver_active);
  EXPECT_FALSE(win::TimerExists(main_, kOralTimer));
}

TEST_F(OralCountdown, TheHoldOfTheFirstStartIsGivenBackOnceHoweverOftenItRestarts) {
  Command(kBeginOralTimerCommand);
  EXPECT_FALSE(desktop_.screen_saver_active);
  desktop_.Advance(5000);
  // With Shift held, Record starts the countdown; the full minute in the caption, five seconds on,
  // proves the restart.
  desktop_.shift_held = true;
  Command(kRecordCommand);  // starts afresh, and must not take "off" for the state to go back to
  desktop_.shift_held = false;
  EXPECT_EQ(Caption(), "1:00 left for the oral exam");
  Command(kBeginOralTimerCommand);
  EXPECT_FALSE(desktop_.screen_saver_active);
  // A single cancel after three starts has to bring back the "on" found by the first.
  Command(kCancelOralTimerCommand);
  EXPECT_TRUE(desktop_.screen_saver_active);
  EXPECT_EQ(Caption(), "Vorendale Score Processor");
  EXPECT_FALSE(win::TimerExists(main_, kOralTimer));
}

TEST_F(OralCountdown, ClosingTheWindowWhileItRunsGivesTheScreenSaverBack) {
  Command(kBeginOralTimerCommand);
  desktop_.Advance(2000);
  // Without this check that the hold is in place, the last expectation could pass with nothing
  // given back.
  ASSERT_FALSE(desktop_.screen_saver_active);
  // No cancel command comes first, so destroying the window must itself release the hold.
  win::DestroyWindow(main_);
  EXPECT_TRUE(desktop_.screen_saver_active);
}

}  // namespace
}  // namespace tw::testing
