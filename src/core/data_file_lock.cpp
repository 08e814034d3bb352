/*
 * Takes the file's lock, waiting under the hourglass if it is busy, and holds message boxes back
 * until Release has given it up. Only a lock still busy after the wait refuses the operation; the
 * destructor does what Release does if the caller has not.
 */
#include "core/data_file_lock.h"

#include "core/window_services.h"
#include "text/text_ops.h"
#include "win/window_engine.h"

namespace tw {

namespace {

constexpr std::int64_t kDefaultWaitMs = 10'000;
std::int64_t g_wait_ms = kDefaultWaitMs;

}  // namespace

DataFileLock::DataFileLock(std::string_view dos_path, std::string_view action)
    : exceptions_at_start_(std::uncaught_exceptions()) {
  if (lock_.TryAcquire(dos_path) == dos::FileLock::State::kBusy) {
    const win::Hwnd main = win::MainWindow();
    const win::Window* window = win::GetWindow(main);
    const win::Cursor cursor = window ? window->cursor : win::Cursor::kArrow;
    win::SetCursor(main, win::Cursor::kHourglass);
    lock_.Wait(g_wait_ms);
    win::SetCursor(main, cursor);
  }
  if (lock_.state() == dos::FileLock::State::kBusy) {
    ok_ = false;
    lock_.Release();
    ShowMessage("Another copy of Tallwick is changing " + UpperCopy(dos_path) + ", so I didn't " +
                Text(action) + ". Please try again in a moment.");
    return;
  }
  HoldBackMessages();
  holding_ = true;
}

DataFileLock::~DataFileLock() noexcept(false) {
  // Compared with the count at construction, so a lock taken while an earlier exception already
  // unwinds still releases normally.
  if (std::uncaught_exceptions() > exceptions_at_start_) {
    // The stack unwinds (a scripted run that ends): no box may open now.
    lock_.Release();
    if (holding_) DiscardHeldBackMessages();
    holding_ = false;
    return;
  }
  Release();
}

void DataFileLock::Release() {
  lock_.Release();
  if (!holding_) return;
  // Cleared before the boxes open, so the destructor after an explicit Release does not show them
  // again.
  holding_ = false;
  ShowHeldBackMessages();
}

std::int64_t DataFileLockWaitMs() { return g_wait_ms; }

void SetDataFileLockWaitMsForTests(std::int64_t ms) { g_wait_ms = ms < 0 ? kDefaultWaitMs : ms; }

}  // namespace tw
