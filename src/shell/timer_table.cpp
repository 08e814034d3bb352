#include "shell/timer_table.h"

#include "diskservice/autorecord_switch.h"
#include "resources/ids.h"
#include "timer/countdown.h"

namespace tw {

namespace {

using TimerHandler = void (*)();

struct TimerEntry {
  int timer;
  TimerHandler handler;
};

// One row per timer of resources/ids.h.
const TimerEntry kTimers[] = {
    // The oral countdown, once a second while it runs.
    {kOralTimer, &OralTimerTick},

    // Autorecord's poll of the removable drives, twice a second.
    {kAutorecordTimer, &AutorecordTick},
};

}  // namespace

void RunTimer(int timer_id) {
  for (const TimerEntry& entry : kTimers)
    if (entry.timer == timer_id) entry.handler();
}

}  // namespace tw
