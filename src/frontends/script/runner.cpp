// The script runner's loop: reading lines, the transcript, modal waits, the clock, and the
// desktop services that only report what happened.
#include "frontends/script/runner.h"

#include <filesystem>

#include "dos/dos_fs.h"
#include "dos/file_url.h"
#include "frontends/script/runner_verbs.h"
#include "install/installed_docs.h"
#include "install/shipped_files.h"
#include "win/window_engine_state.h"

namespace tw::headless {

namespace {

// Virtual time that passes at every pump of the program's own (inside a long command), so that a
// command that pumps until some time has gone by does come to its end, and timers keep ticking.
constexpr std::int64_t kPumpStepMs = 10;

std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return std::string(text);
}

std::string ButtonsOf(unsigned flags) {
  switch (flags & win::MB_BUTTONS_MASK) {
    case win::MB_OK: return "[OK]";
    case win::MB_OKCANCEL: return "[OK Cancel]";
    case 2: return "[Abort Retry Ignore]";
    case win::MB_YESNOCANCEL: return "[Yes No Cancel]";
    case win::MB_YESNO: return "[Yes No]";
    case 5: return "[Retry Cancel]";
    default: return "[?]";
  }
}

std::string IconOf(unsigned flags) {
  switch (flags & win::MB_ICON_MASK) {
    case win::MB_ICONSTOP: return " stop";
    case win::MB_ICONQUESTION: return " question";
    case win::MB_ICONEXCLAMATION: return " exclamation";
    case win::MB_ICONINFORMATION: return " information";
    default: return "";
  }
}

}  // namespace

Runner::Runner(std::istream& script, std::ostream& transcript, const ScriptSetup& setup)
    : script_(script),
      out_(transcript),
      setup_(setup),
      clock_(setup.now ? *setup.now : win::RealLocalTime()) {
  win::SetServices(this);
}

Runner::~Runner() { win::SetServices(nullptr); }

// ---- script and transcript ---------------------------------------------------------------------

bool Runner::NextLine(ScriptLine& line) {
  if (ahead_) {
    line = std::move(*ahead_);
    ahead_.reset();
    return true;
  }
  std::string raw;
  while (std::getline(script_, raw)) {
    ++line_number_;
    std::string text = Trimmed(raw);
    // A "#!" line sets a scenario up for its harness and says nothing to a reader.
    if (text.empty() || text.rfind("#!", 0) == 0) continue;
    // The script's own comments stand in the transcript where they stand in the script, so a
    // reader sees what each step is for.
    if (text.front() == '#') {
      Emit(text);
      continue;
    }
    line = ScriptLine{line_number_, std::move(text)};
    return true;
  }
  return false;
}

void Runner::Fail(const std::string& message) const {
  if (current_.number == 0) throw ScriptError(message);
  throw ScriptError("line " + std::to_string(current_.number) + " (" + current_.text + "): " + message);
}

void Runner::Emit(std::string_view text) {
  // Flushed line by line, so a run that crashes still shows how far it came.
  out_ << std::string(static_cast<std::size_t>(depth_) * 2, ' ') << text << std::endl;
}

void Runner::Echo(const ScriptLine& line, std::string_view prefix) {
  Emit("> " + std::string(prefix) + line.text);
}

std::string Runner::DescribeModal(const Modal& m) const {
  switch (m.place) {
    case Place::kBox:
      return "the message box " + Quote(m.caption) + " " + ButtonsOf(m.flags) + ": " + Quote(m.text);
    case Place::kDialog:
      return "the dialog " + Quote(m.text) + " (" + Quote(m.caption) + ")";
    case Place::kFileDialog:
      return (m.save_request ? "the save-file dialog " : "the open-file dialog ") + Quote(m.caption);
    case Place::kMain:
      break;
  }
  return "the main window";
}

// ---- the loop ----------------------------------------------------------------------------------

ScriptResult Runner::Run() {
  try {
    // The comments that open the script come before the start-up they may describe.
    if (ScriptLine first; NextLine(first)) ahead_ = std::move(first);
    const bool started = setup_.start && setup_.start();
    if (!started && !win::QuitPosted()) {
      Emit("the program did not start");
      ended_ = true;
    }
    Drain();
    ScriptLine line;
    while (NextLine(line)) {
      if (ended_) {
        current_ = line;
        Fail("the program has ended; there is nothing left to act on");
      }
      // What was typed ahead during an action and not taken by it, the loop takes after it and
      // after what the action posted (a menu's command), as posted messages go before input.
      if (Execute(line) != "queue") {
        Drain();
        while (!queued_.empty()) DeliverQueued();
      }
      Drain();
    }
    current_ = ScriptLine{};
    while (!queued_.empty()) DeliverQueued();
    Drain();
    if (!ended_ && win::MainWindow() != 0) {
      Emit("end of script: Close");
      win::SendMessage(win::MainWindow(), win::WM_SYSCOMMAND, win::SC_CLOSE);
      Drain();
    }
    out_.flush();
    return ScriptResult{0, "", ""};
  } catch (const ScriptError& e) {
    out_.flush();
    return ScriptResult{1, e.what(), unanswered_message_};
  } catch (...) {
    out_.flush();  // the transcript so far comes before whatever reports the failure
    throw;
  }
}

void Runner::Drain() {
  win::Message m;
  while (!win::QuitPosted() && win::PeekMessage(m)) win::DispatchMessage(m);
  NoteQuit();
}

void Runner::NoteQuit() {
  if (ended_ || !win::QuitPosted()) return;
  ended_ = true;
  Emit("program ended (exit code " + std::to_string(win::QuitCode()) + ")");
}

std::string Runner::Execute(const ScriptLine& line, std::string_view echo_prefix) {
  Echo(line, echo_prefix);
  const ScriptLine outer = current_;
  current_ = line;
  Words args(line.text);
  std::string verb;
  args.Next(verb);
  ExecuteWords(verb, args);
  if (!args.error().empty()) Fail(args.error());
  if (!args.AtEnd()) Fail("unexpected words at the end: " + args.Rest());
  NoteQuit();
  current_ = outer;
  return verb;
}

void Runner::ExecuteWords(std::string_view verb, Words& args) {
  if (!args.error().empty()) Fail(args.error());
  const Verb* found = FindVerb(verb);
  const Place place = CurrentPlace();
  if (found && (found->places & PlaceBit(place))) return found->run(*this, args);
  switch (place) {
    case Place::kBox:
      Fail("this does not answer " + DescribeModal(modals_.back()) +
           " (answer it with \"answer BUTTON\" or \"press Enter\")");
    case Place::kFileDialog:
      Fail("this does not answer " + DescribeModal(modals_.back()) +
           " (answer it with \"file PATH\" or \"cancel\")");
    case Place::kDialog:
      if (found) {
        Fail("\"" + std::string(verb) + "\" does not reach " + DescribeModal(modals_.back()));
      }
      break;
    case Place::kMain:
      if (found) Fail("no message box or file dialog is open");
      break;
  }
  Fail("unknown action \"" + std::string(verb) + "\"");
}

unsigned Runner::PlaceBit(Place place) {
  switch (place) {
    case Place::kMain: return kAtMain;
    case Place::kDialog: return kInDialog;
    case Place::kBox: return kAtBox;
    case Place::kFileDialog: return kAtFileDialog;
  }
  return 0;
}

bool Runner::ModalDone(std::size_t index) const {
  const Modal& m = modals_[index];
  if (m.place != Place::kDialog) return m.answered;
  const win::Window* w = win::GetWindow(m.hwnd);
  return w == nullptr || w->dialog_ended;
}

void Runner::WaitFor(std::size_t index) {
  for (;;) {
    // Posted messages and due timers run while the pop-up is open, before the next answer.
    Drain();
    if (ModalDone(index)) return;
    ScriptLine line;
    if (!NextLine(line)) {
      current_ = ScriptLine{};
      if (modals_[index].place == Place::kBox) unanswered_message_ = modals_[index].text;
      Fail("the script ended (after line " + std::to_string(line_number_) + ") while " +
           DescribeModal(modals_[index]) + " was open");
    }
    Execute(line);
    if (ModalDone(index)) return;
  }
}

void Runner::DeliverQueued() {
  const ScriptLine line = queued_.front();
  queued_.pop_front();
  Execute(line, "(typed ahead) ");
}

void Runner::Advance(std::int64_t ms) {
  const std::int64_t end = clock_.MonotonicMs() + ms;
  while (!ended_) {
    const std::int64_t now = clock_.MonotonicMs();
    const std::int64_t delay = win::NextTimerDelay(now);
    if (delay < 0 || now + delay > end) break;
    clock_.Advance(delay);
    win::RunDueTimers(clock_.MonotonicMs());
    Drain();
  }
  if (clock_.MonotonicMs() < end) clock_.Advance(end - clock_.MonotonicMs());
}

// ---- modal pop-ups -----------------------------------------------------------------------------

Runner::Modal Runner::MakeModal(Place place, win::Hwnd hwnd, std::string_view caption,
                                std::string_view text, unsigned flags) {
  Modal m;
  m.place = place;
  m.hwnd = hwnd;
  m.caption = std::string(caption);
  m.text = std::string(text);
  m.flags = flags;
  return m;
}

Runner::Modal Runner::RunModal(Modal modal) {
  modals_.push_back(std::move(modal));
  ++modals_opened_;
  const std::size_t index = modals_.size() - 1;
  ++depth_;
  WaitFor(index);
  --depth_;
  Modal done = std::move(modals_[index]);
  modals_.pop_back();
  if (done.place == Place::kDialog) {
    const win::Window* w = win::GetWindow(done.hwnd);
    done.dialog_result = w ? w->dialog_result : win::IDCANCEL;
  }
  win::DestroyWindow(done.hwnd);
  return done;
}

int Runner::MessageBox(win::Hwnd, std::string_view text, std::string_view caption, unsigned flags) {
  Emit("box " + Quote(caption) + " " + ButtonsOf(flags) + IconOf(flags) + ": " + Quote(text));
  return RunModal(MakeModal(Place::kBox, win::CreatePopupWindow(caption), caption, text, flags))
      .answer;
}

win::LResult Runner::DialogBox(win::Hwnd, const res::DialogTemplate& layout, win::DlgProc proc) {
  const std::string name = layout.name ? layout.name : "";
  Emit("dialog " + Quote(name) + " opened: " + Quote(layout.caption ? layout.caption : ""));
  // What the dialog does as it opens shows inside it.
  ++depth_;
  const win::Hwnd hwnd = win::CreateDialogWindow(layout, proc);
  --depth_;
  const win::LResult result =
      RunModal(MakeModal(Place::kDialog, hwnd, layout.caption ? layout.caption : "", name))
          .dialog_result;
  Emit("dialog " + Quote(name) + " closed: " + std::to_string(result));
  return result;
}

bool Runner::GetOpenFileName(const win::OpenFileRequest& request, std::string& dos_path) {
  Emit("open-file dialog " + Quote(request.title) + ": " + Quote(request.filter_name) + " " +
       Quote(request.filter_pattern) + " in " + Quote(request.initial_dir));
  if (!RunFileDialog(request.title, &request, nullptr, dos_path)) return false;
  if (request.buffer_size > 0 && dos_path.size() > request.buffer_size - 1)
    dos_path.resize(request.buffer_size - 1);
  return true;
}

bool Runner::GetSaveFileName(const win::SaveFileRequest& request, std::string& dos_path) {
  Emit("save-file dialog " + Quote(request.title) + ": " + Quote(request.filter_name) + " " +
       Quote(request.filter_pattern) + " in " + Quote(request.initial_dir) + " offering " +
       Quote(request.default_name));
  return RunFileDialog(request.title, nullptr, &request, dos_path);
}

bool Runner::RunFileDialog(const std::string& title, const win::OpenFileRequest* open,
                           const win::SaveFileRequest* save, std::string& dos_path) {
  Modal opened = MakeModal(Place::kFileDialog, win::CreatePopupWindow(title), title, "");
  opened.request = open;
  opened.save_request = save;
  const Modal done = RunModal(std::move(opened));
  if (done.answer != win::IDOK) return false;
  dos_path = done.chosen_path;
  return true;
}

win::Hwnd Runner::LastActivePopup(win::Hwnd main) {
  return modals_.empty() ? main : modals_.back().hwnd;
}

// ---- what the program shows --------------------------------------------------------------------

void Runner::SetPopupCaption(win::Hwnd popup, std::string_view caption) {
  const win::Window* w = win::GetWindow(popup);
  if (!w) return;
  if (!w->is_popup && !w->is_dialog) {
    win::SetCaption(popup, caption);  // the main window itself: its caption line says it
    return;
  }
  if (w->caption == caption) return;
  win::SetCaption(popup, caption);
  Emit("pop-up caption " + Quote(caption));
}

void Runner::DrawBigCountdown(win::Hwnd popup, std::string_view text) {
  if (!win::GetWindow(popup)) return;
  const bool quiet = !text.empty() && (text.front() == '7' || text.front() == '8');
  if (quiet) {
    // The type goes once as the quiet minutes begin; the pop-up then shows its own face.
    if (big_countdown_on_ == popup) Emit("big countdown cleared");
    big_countdown_on_ = 0;
  } else if (text.find(':') == std::string_view::npos) {
    Emit("big countdown cleared");
    big_countdown_on_ = 0;
  } else {
    Emit("big countdown " + Quote(text));
    big_countdown_on_ = popup;
  }
}

void Runner::PlaySound(std::string_view dos_path, unsigned) {
  const std::string host = dos_path.empty() ? std::string() : dos::ToHost(dos_path);
  std::error_code ec;
  const bool there = !host.empty() && std::filesystem::is_regular_file(host, ec);
  // A file shipped with the program is named by its name: its path differs from build to build.
  const std::string name = std::filesystem::path(host).filename().string();
  if (there && host == ShippedFilePath(name)) {
    Emit("sound " + Quote(name) + " shipped with the program");
    return;
  }
  Emit("sound " + Quote(dos_path) + (there ? "" : " (no such file: silent)"));
}

bool Runner::OpenUrl(std::string_view url) {
  // A file of this computer is named by its DOS path: its host path differs from run to run.
  if (const std::optional<std::string> host = dos::HostPathOfFileUrl(url)) {
    Emit("open file address " + Quote(dos::ToDos(*host)));
    return true;
  }
  if (setup_.refuse_shortcut) {
    Emit("open address " + Quote(url) + " refused");
    return false;
  }
  Emit("open address " + Quote(url));
  return true;
}

bool Runner::OpenTextFile(std::string_view dos_path) {
  Emit("open text file " + Quote(dos_path));
  return true;
}

void Runner::OpenHelp() {
  help_open_ = true;
  Emit(ManualHostPath().empty() ? "help opened (no manual found: nothing shows)" : "help opened");
}

void Runner::CloseHelp() {
  if (!help_open_) return;  // closing a help viewer that never opened does nothing
  help_open_ = false;
  Emit("help closed");
}

void Runner::SetScreenSaverActive(bool active) {
  if (active == screen_saver_active_) return;
  screen_saver_active_ = active;
  Emit(active ? "screen saver on" : "screen saver off");
}

void Runner::ProcessPendingInput() {
  clock_.Advance(kPumpStepMs);
  win::RunDueTimers(clock_.MonotonicMs());
  // As on Windows, posted messages come off the queue before typed-ahead input: a menu's command
  // starts before a key typed after choosing it, and so takes that key inside its work.
  if (!queued_.empty() && win::detail::Engine().queue.empty()) DeliverQueued();
}

void Runner::WindowChanged(win::Hwnd hwnd) {
  const win::Window* w = win::GetWindow(hwnd);
  if (!w || w->is_popup || w->is_dialog || hwnd != win::MainWindow()) return;
  if (hwnd != seen_window_) {
    seen_window_ = hwnd;
    seen_caption_ = w->layout && w->layout->caption ? w->layout->caption : "";
    seen_cursor_ = win::Cursor::kArrow;
    seen_visible_ = false;
  }
  if (w->caption != seen_caption_) {
    seen_caption_ = w->caption;
    Emit("caption " + Quote(w->caption));
  }
  if (w->cursor != seen_cursor_) {
    seen_cursor_ = w->cursor;
    Emit(w->cursor == win::Cursor::kHourglass ? "cursor hourglass" : "cursor arrow");
  }
  if (w->visible != seen_visible_) {
    seen_visible_ = w->visible;
    Emit(w->visible ? "window shown " + Quote(w->caption) : std::string("window hidden"));
  }
}

// ---- entry -------------------------------------------------------------------------------------

ScriptResult RunScript(std::istream& script, std::ostream& transcript, const ScriptSetup& setup) {
  Runner runner(script, transcript, setup);
  return runner.Run();
}

}  // namespace tw::headless
