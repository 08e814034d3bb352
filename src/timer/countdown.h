// The oral exam countdown: the time left in the caption of the main window and of the program's
// open pop-up, large type across that pop-up, the alarm when the time is up, and the screen saver
// held off meanwhile. Vorendale mode only.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/short_text.h"
#include "win/window_messages.h"

namespace tw {

// Starts the countdown afresh from the full oral minutes, when one is wanted (OralTimerRunning)
// in Vorendale mode; otherwise does nothing.
void StartOralTimer();
// One second of the countdown (timer 1 of the main window).
void OralTimerTick();
// Ends the countdown: timer 1 goes, the screen saver is given back, the caption is the mode's
// title again, and no countdown is wanted any more.
void StopOralTimer();

// kBeginOralTimerCommand: a countdown without recording.
void BeginOralTimer();
// kCancelOralTimerCommand: stops a wanted countdown.
void CancelOralTimer();
// Each disk of the Record command: a countdown is wanted when "Orals" is on, then starts.
void StartOralTimerForRecording();
// A countdown is wanted in Vorendale mode: the Record command's question then leaves a line for
// the large type, and its end stops the countdown.
bool OralCountdownWanted();

// The window goes: timer 1 with it, and the screen saver is given back.
void EndOralTimerWithWindow(win::Hwnd main);

// Large type across popup; for a text beginning "8" or "7", and for a text without ":", the
// pop-up shows its own contents.
void DrawBigCountdown(win::Hwnd popup, std::string_view text);

// "7:05", "0:59", "12:00": whole minutes, ":", two digits of seconds.
Text CountdownText(int seconds_left);
// Whether a tick that finds left seconds, after one that found previous_left (0: the first tick
// of a start), reaches a time that is told to assistive technology: each whole minute, half a
// minute and ten seconds before the end. A tick that came late and passed such a time tells it
// too; the other seconds only count on in the captions.
bool CountdownAnnounced(int previous_left, int left);
// The seconds from now to end_time, both counted from the same midnight and end_time not wrapped:
// a countdown that crosses midnight sees now start again from 0.
int SecondsLeft(std::int32_t end_time, std::int32_t now);

}  // namespace tw
