// Timers on the front end's monotonic clock. A due timer posts one WM_TIMER; while that message
// still waits in the queue the timer posts no second one, and missed periods are not caught up,
// as Windows coalesces timer messages.
#include <algorithm>

#include "win/desktop.h"
#include "win/window_engine.h"
#include "win/window_engine_state.h"

namespace tw::win {

using detail::Engine;

namespace detail {

void ForgetQueuedTimerMessages(Hwnd hwnd, int id) {
  std::erase_if(Engine().queue, [&](const Message& m) {
    return m.hwnd == hwnd && m.msg == WM_TIMER && (id == -1 || static_cast<int>(m.w) == id);
  });
}

}  // namespace detail

namespace {

// Shorter periods are stretched to this, as Windows does, so a clock never spins on one instant.
constexpr unsigned kMinimumPeriodMs = 10;

bool TimerMessageWaiting(const detail::Timer& t) {
  const auto& queue = Engine().queue;
  return std::any_of(queue.begin(), queue.end(), [&](const Message& m) {
    return m.hwnd == t.hwnd && m.msg == WM_TIMER && static_cast<int>(m.w) == t.id;
  });
}

}  // namespace

void SetTimer(Hwnd hwnd, int id, unsigned period_ms) {
  if (!GetWindow(hwnd)) return;
  auto& timers = Engine().timers;
  // A replaced timer starts its period afresh; a tick of the old one that still waits is dropped.
  KillTimer(hwnd, id);
  period_ms = std::max(period_ms, kMinimumPeriodMs);
  timers.push_back(detail::Timer{hwnd, id, period_ms, Services().MonotonicMs() + period_ms});
  Services().Wake();
}

void KillTimer(Hwnd hwnd, int id) {
  // Also drops a waiting tick, so no WM_TIMER arrives after the timer is gone.
  std::erase_if(Engine().timers, [&](const detail::Timer& t) { return t.hwnd == hwnd && t.id == id; });
  detail::ForgetQueuedTimerMessages(hwnd, id);
}

bool TimerExists(Hwnd hwnd, int id) {
  const auto& timers = Engine().timers;
  return std::any_of(timers.begin(), timers.end(),
                     [&](const detail::Timer& t) { return t.hwnd == hwnd && t.id == id; });
}

void RunDueTimers(std::int64_t now_ms) {
  // Collect first: posting wakes the front end, which must not see the list half walked.
  std::vector<Message> due;
  for (detail::Timer& t : Engine().timers) {
    if (now_ms < t.due_ms) continue;
    t.due_ms = now_ms + t.period_ms;
    if (!TimerMessageWaiting(t)) due.push_back(Message{t.hwnd, WM_TIMER, static_cast<WParam>(t.id), 0});
  }
  for (const Message& m : due) PostMessage(m.hwnd, m.msg, m.w, m.l);
}

std::int64_t NextTimerDelay(std::int64_t now_ms) {
  std::int64_t best = -1;
  for (const detail::Timer& t : Engine().timers) {
    const std::int64_t delay = std::max<std::int64_t>(0, t.due_ms - now_ms);
    if (best < 0 || delay < best) best = delay;
  }
  return best;
}

}  // namespace tw::win
