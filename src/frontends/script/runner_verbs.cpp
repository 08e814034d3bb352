/*
 * Gives script words their effect on the runner: a constant table ties each verb to a handler, and
 * the lookup returns its row or null. A handler gets the words still unread after the verb, and
 * either changes the runner's state itself or hands them to a runner method. No handler looks at
 * the place bits, so they have to be tested before run is called.
 */
#include "frontends/script/runner_verbs.h"

#include <string>

#include "frontends/script/runner.h"

namespace tw::headless {

// The runner's side of each verb; a friend of the runner.
struct VerbHandlers {
  // Runs the rest of the line as an action of its own, on the same args: for "shift click OK",
  // inner becomes "click" and ExecuteWords finds OK still unread.
  static void Shift(Runner& r, Words& args) {
    std::string inner;
    if (!args.Next(inner)) r.Fail("shift needs an action to hold Shift for");
    // Restoring the old value, not false, keeps the flag set for the outer action when one shift
    // is nested in another.
    const bool before = r.shift_held_;
    r.shift_held_ = true;
    r.ExecuteWords(inner, args);
    r.shift_held_ = before;
  }
  // The action is kept as text under the number of the line that queued it. It is not parsed here,
  // so a wrong verb in it goes unnoticed at this point.
  static void Queue(Runner& r, Words& args) {
    const std::string action = args.Rest();
    if (action.empty()) r.Fail("queue needs an action");
    r.queued_.push_back(ScriptLine{r.current_.number, action});
  }
  static void Advance(Runner& r, Words& args) {
    const std::string amount = args.Rest();
    const auto ms = ParseDuration(amount);
    // Fail must not return, as ms is dereferenced next.
    if (!ms) r.Fail("advance needs a duration such as 500ms, 5s, 2m or 1h");
    r.Advance(*ms);
  }
  static void Print(Runner& r, Words& args) { r.Print(args); }
  static void Note(Runner& r, Words& args) { r.Emit("note: " + args.Rest()); }
  static void Insert(Runner& r, Words& args) { r.Insert(args); }
  static void Eject(Runner& r, Words& args) { r.Eject(args); }
  static void Answer(Runner& r, Words& args) { r.Answer(args); }
  static void Press(Runner& r, Words& args) { r.Press(args); }
  static void File(Runner& r, Words& args) { r.ChooseFile(args); }
  // Answers the last entry of modals_. back() needs a non-empty list, so the verb must stay
  // limited to places where a pop-up is open.
  static void Cancel(Runner& r, Words&) {
    r.modals_.back().answered = true;
    r.modals_.back().answer = win::IDCANCEL;
  }
  static void Type(Runner& r, Words& args) { r.Type(args); }
  static void Pick(Runner& r, Words& args) { r.Pick(args); }
  static void DropDown(Runner& r, Words& args) { r.DropDown(args); }
  static void Click(Runner& r, Words& args) { r.Click(args); }
  static void Select(Runner& r, Words& args) { r.Select(args, false); }
  static void DoubleClick(Runner& r, Words& args) { r.Select(args, true); }
  static void Highlight(Runner& r, Words& args) { r.Highlight(args); }
  static void Focus(Runner& r, Words& args) { r.FocusAction(args); }
  static void Close(Runner& r, Words& args) {
    if (args.AtEnd()) return r.CloseAction();
    std::string what;
    args.Next(what);
    if (what != "charts") r.Fail("close what? (nothing for the window, or charts)");
    r.CloseCharts();
  }
  static void Menu(Runner& r, Words& args) { r.Menu(args); }
  static void Drop(Runner& r, Words& args) { r.Drop(args); }
};

namespace {

using H = VerbHandlers;
// 1 | 2 = 3, which leaves out the message box (4) and the file dialog (8).
constexpr unsigned kWindows = kAtMain | kInDialog;

// Names must stay unique, since the lookup stops at the first match.
constexpr Verb kVerbs[] = {
    // Anywhere, also while a pop-up is open.
    {"shift", kAnywhere, &H::Shift, "shift ACTION"},
    {"queue", kAnywhere, &H::Queue, "queue ACTION"},
    {"advance", kAnywhere, &H::Advance, "advance DURATION"},
    {"print", kAnywhere, &H::Print,
     "print window; print main; print CONTROL; print caption; print menu; print file PATH; "
     "print folder PATH; print writes; print charts"},
    {"note", kAnywhere, &H::Note, "note TEXT"},
    {"insert", kAnywhere, &H::Insert, "insert DRIVE [FOLDER]"},
    {"eject", kAnywhere, &H::Eject, "eject DRIVE"},
    // Answering pop-ups.
    {"answer", kAtBox, &H::Answer, "answer BUTTON"},
    {"press", kAnywhere, &H::Press, "press KEY"},
    {"file", kAtFileDialog, &H::File, "file PATH"},
    {"cancel", kAtFileDialog, &H::Cancel, "cancel"},
    // At the main window and in a dialog.
    {"type", kWindows, &H::Type, "type CONTROL TEXT"},
    {"pick", kWindows, &H::Pick, "pick CONTROL ENTRY"},
    {"drop-down", kWindows, &H::DropDown, "drop-down CONTROL"},
    {"click", kWindows, &H::Click, "click CONTROL"},
    {"select", kWindows, &H::Select, "select CONTROL ENTRY"},
    {"double-click", kWindows, &H::DoubleClick, "double-click CONTROL ENTRY"},
    {"highlight", kWindows, &H::Highlight, "highlight CONTROL ENTRY..."},
    {"focus", kWindows, &H::Focus, "focus CONTROL"},
    {"close", kWindows, &H::Close, "close; close charts"},
    // At the main window only.
    {"menu", kAtMain, &H::Menu,
     "menu ITEM; menu open POPUP; menu highlight ITEM; menu highlight POPUP N; menu close"},
    {"drop", kAtMain, &H::Drop, "drop PATH..."},
};

}  // namespace

// The table has static storage, so this span and the pointers from FindVerb stay valid for the
// whole run.
std::span<const Verb> Verbs() { return kVerbs; }

const Verb* FindVerb(std::string_view name) {
  for (const Verb& verb : kVerbs)
    if (name == verb.name) return &verb;
  return nullptr;
}

}  // namespace tw::headless
