// A person's actions on the controls of the main window or of the open dialog, with the
// notifications that the Windows controls send for them.
#include "dos/dos_fs.h"
#include "frontends/script/runner.h"
#include "resources/templates.h"

namespace tw::headless {

using res::ControlKind;

namespace {

bool IsButtonKind(ControlKind k) {
  return k == ControlKind::kPushButton || k == ControlKind::kDefPushButton ||
         k == ControlKind::kRadioButton || k == ControlKind::kCheckBox;
}

std::string ControlName(const win::Control& c) {
  return c.id() == -1 ? Quote(c.text()) : std::to_string(c.id());
}

}  // namespace

win::Hwnd Runner::TargetWindow() const {
  for (auto it = modals_.rbegin(); it != modals_.rend(); ++it)
    if (it->place == Place::kDialog) return it->hwnd;
  const win::Hwnd main = win::MainWindow();
  if (main == 0) Fail("there is no window to act on");
  return main;
}

win::Control& Runner::FindControl(win::Hwnd hwnd, const std::string& name) const {
  win::Window* w = win::GetWindow(hwnd);
  if (!w) Fail("there is no window to act on");
  if (name.empty()) Fail("a control is needed (its id, or its text)");
  if (IsNumber(name)) {
    if (win::Control* c = w->Find(std::stoi(name))) return *c;
  } else {
    // By the text a person reads on it: as written, or without its "&".
    for (auto& c : w->controls) {
      const ControlKind k = c->kind();
      if (!IsButtonKind(k) && k != ControlKind::kStatic) continue;
      if (c->text() == name || res::MenuTextShown(c->text()) == name) return *c;
    }
  }
  Fail("the window " + Quote(w->caption) + " has no control " + (IsNumber(name) ? name : Quote(name)));
}

int Runner::FindEntry(const win::Control& control, const std::string& name) const {
  if (name.size() > 1 && name.front() == '#' && IsNumber(name.substr(1))) {
    const int n = std::stoi(name.substr(1));
    if (n < 1 || n > control.Count())
      Fail("control " + ControlName(control) + " has " + std::to_string(control.Count()) +
           " entries, not an entry " + name);
    return n - 1;
  }
  const int index = control.FindStringExact(-1, name);
  if (index == win::LB_ERR) Fail("control " + ControlName(control) + " has no entry " + Quote(name));
  return index;
}

void Runner::Focus(win::Hwnd hwnd, win::Control& control) { win::SetFocus(hwnd, control.id()); }

// A click is two inputs. The button going down moves the focus, and a list selects the entry under
// the mouse in what it shows then; the button coming up sends the click's notification, and keys
// come after it. What the focus move posted (the refresh that leaving the data-file box posts) runs
// in between, as posted messages come off the queue before the next input. A pop-up that this
// opens takes the mouse from the control (Windows cancels the capture, Qt holds the button-up
// back from a window a modal one blocks): false then, and the click says nothing more.
bool Runner::ButtonDownDone() {
  const int opened = modals_opened_;
  Drain();
  return modals_opened_ == opened;
}

void Runner::Notify(win::Hwnd hwnd, const win::Control& control, int code) {
  win::SendMessage(hwnd, win::WM_COMMAND, win::MakeCommand(control.id(), code));
}

// The control again after a message that may have changed the window.
win::Control& Runner::ControlAgain(win::Hwnd hwnd, int id) const {
  win::Control* again = win::GetControl(hwnd, id);
  if (!again) Fail("the control went away while it was used");
  return *again;
}

void Runner::Type(Words& args) {
  std::string name;
  args.Next(name);
  const std::string text = args.Rest();
  const win::Hwnd hwnd = TargetWindow();
  win::Control& control = FindControl(hwnd, name);
  const ControlKind k = control.kind();
  if (k != ControlKind::kEdit && k != ControlKind::kComboBox)
    Fail("control " + ControlName(control) + " takes no typing (only edit fields and combo boxes)");
  const int id = control.id();
  Focus(hwnd, control);
  ButtonDownDone();  // the keys come once a pop-up it opened is answered
  // Typing replaces what the field held, as a person who selects it all and types does.
  ControlAgain(hwnd, id).SetText(text);
  if (k == ControlKind::kComboBox) Notify(hwnd, ControlAgain(hwnd, id), win::CBN_EDITUPDATE);
}

void Runner::Pick(Words& args) {
  std::string name;
  args.Next(name);
  const std::string entry = args.Rest();
  const win::Hwnd hwnd = TargetWindow();
  win::Control& control = FindControl(hwnd, name);
  if (control.kind() != ControlKind::kComboBox)
    Fail("control " + ControlName(control) + " is no combo box (use select for a list box)");
  const int id = control.id();
  FindEntry(control, entry);  // an entry the person cannot see is an error before anything moves
  Focus(hwnd, control);
  if (!ButtonDownDone()) return;
  // The entry is chosen in the list as it dropped down, after the focus move's refresh.
  win::Control& dropped = ControlAgain(hwnd, id);
  dropped.SetCurSel(FindEntry(dropped, entry));
  Notify(hwnd, ControlAgain(hwnd, id), win::CBN_SELCHANGE);
  Notify(hwnd, ControlAgain(hwnd, id), win::CBN_CLOSEUP);
}

// Opening a combo box's list and closing it again without choosing (a click on its arrow, then
// one beside the list): the edit text stays as it was.
void Runner::DropDown(Words& args) {
  const win::Hwnd hwnd = TargetWindow();
  win::Control& control = FindControl(hwnd, args.Rest());
  if (control.kind() != ControlKind::kComboBox)
    Fail("control " + ControlName(control) + " is no combo box");
  const int id = control.id();
  Focus(hwnd, control);
  if (!ButtonDownDone()) return;
  Notify(hwnd, ControlAgain(hwnd, id), win::CBN_CLOSEUP);
}

void Runner::Click(Words& args) {
  const win::Hwnd hwnd = TargetWindow();
  ClickControl(hwnd, FindControl(hwnd, args.Rest()));
}

void Runner::ClickControl(win::Hwnd hwnd, win::Control& control) {
  const ControlKind k = control.kind();
  if (!IsButtonKind(k)) {
    const char* hint = k == ControlKind::kListBox    ? " (use select for a list box)"
                       : k == ControlKind::kComboBox ? " (use pick or type for a combo box)"
                       : k == ControlKind::kEdit     ? " (use type for an edit field)"
                                                     : "";
    Fail("control " + ControlName(control) + " cannot be clicked" + hint);
  }
  const int id = control.id();
  Focus(hwnd, control);
  if (!ButtonDownDone()) return;
  win::Control& c = ControlAgain(hwnd, id);
  if (k == ControlKind::kCheckBox && (c.style() & res::kAutoCheck)) c.SetCheck(!c.checked());
  Notify(hwnd, c, win::BN_CLICKED);
}

void Runner::Select(Words& args, bool double_click) {
  std::string name;
  args.Next(name);
  const std::string entry = args.Rest();
  const win::Hwnd hwnd = TargetWindow();
  win::Control& control = FindControl(hwnd, name);
  if (control.kind() != ControlKind::kListBox)
    Fail("control " + ControlName(control) + " is no list box" +
         (control.kind() == ControlKind::kComboBox ? " (use pick for a combo box)" : ""));
  const int id = control.id();
  const int index = FindEntry(control, entry);
  const bool notify = control.style() & res::kNotify;
  Focus(hwnd, control);
  {
    win::Control& c = ControlAgain(hwnd, id);
    if (c.style() & res::kExtendedSel) {
      // A plain click in an extended-selection list highlights that entry alone.
      c.SetSel(false, -1);
      c.SetSel(true, index);
    } else {
      c.SetCurSel(index);
    }
  }
  // A refresh that the focus move posted empties the list, and the click's entry with it.
  if (!ButtonDownDone()) return;
  if (notify) Notify(hwnd, ControlAgain(hwnd, id), win::LBN_SELCHANGE);
  if (double_click && notify) Notify(hwnd, ControlAgain(hwnd, id), win::LBN_DBLCLK);
}

void Runner::Highlight(Words& args) {
  std::string name;
  args.Next(name);
  const std::vector<std::string> entries = args.All();
  if (!args.error().empty()) Fail(args.error());
  const win::Hwnd hwnd = TargetWindow();
  win::Control& control = FindControl(hwnd, name);
  if (control.kind() != ControlKind::kListBox || !(control.style() & res::kExtendedSel))
    Fail("control " + ControlName(control) +
         " is no multiple-selection list (use select for one entry)");
  if (entries.empty()) Fail("highlight needs at least one entry");
  const int id = control.id();
  for (const std::string& e : entries) FindEntry(control, e);  // all there before anything moves
  Focus(hwnd, control);
  // Ctrl+click on each: the entry is added to the highlighted ones. Each is found in the list as
  // it is at its click: the first click's focus move may have refreshed it.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    {
      win::Control& c = ControlAgain(hwnd, id);
      c.SetSel(true, FindEntry(c, entries[i]));
    }
    if (i == 0 && !ButtonDownDone()) return;
    win::Control& c = ControlAgain(hwnd, id);
    if (c.style() & res::kNotify) Notify(hwnd, c, win::LBN_SELCHANGE);
  }
}

void Runner::FocusAction(Words& args) {
  const win::Hwnd hwnd = TargetWindow();
  Focus(hwnd, FindControl(hwnd, args.Rest()));
}

void Runner::CloseAction() {
  if (menu_open_) Fail("a menu is open (menu close first)");
  win::SendMessage(TargetWindow(), win::WM_SYSCOMMAND, win::SC_CLOSE);
}

void Runner::Drop(Words& args) {
  const std::vector<std::string> paths = args.All();
  if (!args.error().empty()) Fail(args.error());
  if (paths.empty()) Fail("drop needs at least one path");
  const win::Hwnd main = TargetWindow();
  const win::Window* w = win::GetWindow(main);
  if (!w->accepts_drops) Fail("the window does not accept dropped files");
  std::vector<std::string> dos_paths;
  for (const std::string& p : paths) dos_paths.push_back(DosFormOf(p));
  // The shell posts the drop to the window under the mouse.
  win::PostMessage(main, win::WM_DROPFILES, win::CreateDrop(std::move(dos_paths)));
}

std::string Runner::DosFormOf(const std::string& path) const {
  return dos::IsNativePath(path) ? dos::ToDos(path) : path;
}

}  // namespace tw::headless
