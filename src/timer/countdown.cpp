#include "timer/countdown.h"

#include "core/program_state.h"
#include "core/window_services.h"
#include "resources/ids.h"
#include "text/text_ops.h"
#include "timer/oral_timer_state.h"
#include "win/desktop.h"
#include "win/window_engine.h"

namespace tw {

namespace {

constexpr unsigned kTickMs = 1000;
constexpr std::int32_t kSecondsPerDay = 86400;
constexpr char kTimeIsUp[] = "Time is up!";

std::int32_t SecondsSinceMidnight(const win::LocalTime& t) {
  return t.hour * 3600 + t.minute * 60 + t.second;
}

// Held once per countdown: a restart keeps the state read when the countdown first started.
void HoldScreenSaver() {
  OralTimerState& t = OralTimer();
  if (t.holds_screen_saver) return;
  t.screen_saver_was_active = win::Services().ScreenSaverActive();
  if (t.screen_saver_was_active) win::Services().SetScreenSaverActive(false);
  t.holds_screen_saver = true;
}

void GiveBackScreenSaver() {
  OralTimerState& t = OralTimer();
  if (!t.holds_screen_saver) return;
  if (t.screen_saver_was_active) win::Services().SetScreenSaverActive(true);
  t.holds_screen_saver = false;
}

// The captions of the main window and of its last active pop-up, and the large type on that one.
void ShowCountdown(std::string_view display, std::string_view caption) {
  const win::Hwnd main = win::MainWindow();
  win::SetCaption(main, caption);
  const win::Hwnd popup = win::Services().LastActivePopup(main);
  if (popup == 0 || popup == main) return;
  win::Services().SetPopupCaption(popup, caption);
  DrawBigCountdown(popup, display);
}

}  // namespace

bool CountdownAnnounced(int previous_left, int left) {
  if (left < 1) return false;
  if (previous_left <= 0) return true;  // the first tick of a start
  // A told time t lies in [left, previous_left): the last whole minute at or above left, or 30
  // or 10 seconds.
  const int minute = (left + 59) / 60 * 60;
  if (minute < previous_left) return true;
  for (const int t : {30, 10})
    if (left <= t && t < previous_left) return true;
  return false;
}

Text CountdownText(int seconds_left) {
  const int seconds = seconds_left % 60;
  Text text = IntToText(seconds_left / 60);
  text += ":";
  if (seconds < 10) text += "0";
  text += IntToText(seconds);
  return text;
}

int SecondsLeft(std::int32_t end_time, std::int32_t now) {
  // A countdown lasts at most 99 minutes, so a difference of more than half a day is the same
  // instant seen across midnight.
  std::int32_t left = (end_time - now) % kSecondsPerDay;
  if (left > kSecondsPerDay / 2) left -= kSecondsPerDay;
  if (left < -kSecondsPerDay / 2) left += kSecondsPerDay;
  return left;
}

void StartOralTimer() {
  OralTimerState& t = OralTimer();
  if (!t.running || State().mode != Mode::kVorendale) return;
  HoldScreenSaver();
  win::SetTimer(win::MainWindow(), kOralTimer, kTickMs);
  t.end_time = 0;
  t.last_left = 0;  // the fresh start is told
  OralTimerTick();
}

void OralTimerTick() {
  OralTimerState& t = OralTimer();
  const std::int32_t now = SecondsSinceMidnight(win::Services().Now());
  if (t.end_time == 0) t.end_time = now + State().oral_minutes * 60;
  const int left = SecondsLeft(t.end_time, now);
  if (left >= 1) {
    const Text display = CountdownText(left);
    const Text caption = display + " left for the oral exam";
    ShowCountdown(display, caption);
    if (CountdownAnnounced(t.last_left, left)) win::Services().AnnounceCountdown(caption);
    t.last_left = left;
    return;
  }
  // The caption keeps "Time is up!" until something else replaces it.
  t.end_time = 0;
  win::Services().PlaySound(State().oral_sound_file, win::SND_ASYNC | win::SND_NODEFAULT);
  win::KillTimer(win::MainWindow(), kOralTimer);
  GiveBackScreenSaver();
  t.running = false;
  t.last_left = 0;
  ShowCountdown(kTimeIsUp, kTimeIsUp);
  win::Services().AnnounceCountdown(kTimeIsUp);
}

void StopOralTimer() {
  win::KillTimer(win::MainWindow(), kOralTimer);
  GiveBackScreenSaver();
  SetStatus(Status::kNormal);
  OralTimer().running = false;
}

void BeginOralTimer() {
  OralTimer().running = true;
  StartOralTimer();
}

void CancelOralTimer() {
  if (OralTimer().running) StopOralTimer();
}

void StartOralTimerForRecording() {
  if (State().orals) OralTimer().running = true;
  StartOralTimer();
}

bool OralCountdownWanted() { return OralTimer().running && State().mode == Mode::kVorendale; }

void EndOralTimerWithWindow(win::Hwnd main) {
  win::KillTimer(main, kOralTimer);
  GiveBackScreenSaver();
}

void DrawBigCountdown(win::Hwnd popup, std::string_view text) {
  // The desktop keeps the rule of the quiet minutes ("8" and "7") and of the clean repaint.
  win::Services().DrawBigCountdown(popup, text);
}

}  // namespace tw
