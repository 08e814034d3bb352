// Menus, keys and the answers of message boxes, as a person gives them.
#include "dos/dos_fs.h"
#include "frontends/script/runner.h"
#include "resources/templates.h"
#include "text/ascii_case.h"

namespace tw::headless {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = AsciiLower(c);
  return out;
}

// A key as written in a script, in one spelling: "esc", "enter", "tab", "shift+tab", "f1", or
// "alt+x"; "" when the text names no key.
std::string KeyName(std::string_view text) {
  std::string k = Lower(text);
  for (char& c : k)
    if (c == '-') c = '+';
  if (k == "escape") return "esc";
  if (k == "return") return "enter";
  if (k == "esc" || k == "enter" || k == "tab" || k == "shift+tab" || k == "f1") return k;
  if (k.size() == 5 && k.starts_with("alt+") && k[4] >= 'a' && k[4] <= 'z') return k;
  return "";
}

// The buttons of a message box, in their order on the box (the first is the default).
std::vector<int> BoxButtons(unsigned flags) {
  switch (flags & win::MB_BUTTONS_MASK) {
    case win::MB_OK: return {win::IDOK};
    case win::MB_OKCANCEL: return {win::IDOK, win::IDCANCEL};
    case 2: return {3, 4, 5};  // Abort, Retry, Ignore
    case win::MB_YESNOCANCEL: return {win::IDYES, win::IDNO, win::IDCANCEL};
    case win::MB_YESNO: return {win::IDYES, win::IDNO};
    case 5: return {4, win::IDCANCEL};  // Retry, Cancel
    default: return {win::IDOK};
  }
}

int ButtonOfName(std::string_view name) {
  const std::string n = Lower(name);
  if (n == "ok") return win::IDOK;
  if (n == "cancel") return win::IDCANCEL;
  if (n == "abort") return 3;
  if (n == "retry") return 4;
  if (n == "ignore") return 5;
  if (n == "yes") return win::IDYES;
  if (n == "no") return win::IDNO;
  return 0;
}

// The entry of the accelerator table that takes key, pressed with Shift held or not. Shift makes
// Tab into Shift+Tab and the letter typed with Alt into a capital, which no character entry
// matches; the virtual keys Esc and F1 have entries without Shift only.
const res::Accelerator* AcceleratorOf(const std::string& key, bool shift) {
  using Key = res::Accelerator::Key;
  if (key == "shift+tab") return res::FindAccelerator(Key::kShiftTab);
  if (key == "tab") return res::FindAccelerator(shift ? Key::kShiftTab : Key::kTab);
  if (key.starts_with("alt+")) {
    const char letter = key[4];
    return res::FindAccelerator(Key::kAltLetter, shift ? static_cast<char>(letter - 32) : letter);
  }
  if (shift) return nullptr;
  if (key == "esc") return res::FindAccelerator(Key::kEscape);
  if (key == "f1") return res::FindAccelerator(Key::kF1);
  return nullptr;
}

unsigned PopupHandle(const res::MenuPlace& p) {
  return p.position < 0 ? win::MenuPopupHandle(p.bar_position)
                        : win::SubMenuPopupHandle(p.bar_position, p.position);
}

}  // namespace

void Runner::SendMenuSelect(unsigned item, unsigned flags) {
  const win::Hwnd main = TargetWindow();
  win::SendMessage(main, win::WM_MENUSELECT, item, static_cast<win::LParam>(flags));
}

void Runner::Menu(Words& args) {
  const win::Hwnd main = TargetWindow();
  const win::Window* w = win::GetWindow(main);
  if (!w->layout || !w->layout->has_menu) Fail("the window has no menu");

  Words probe = args;
  std::string sub;
  probe.Next(sub);
  auto item_of = [&](const std::string& what) {
    // A number is a command; failing that, the text of an item such as "100" or "85".
    res::MenuPlace p = IsNumber(what) ? res::FindMenuCommand(std::stoi(what)) : res::MenuPlace{};
    if (!p.item) p = res::FindMenuText(what);
    if (!p.item) Fail("the menu has no item " + (IsNumber(what) ? what : Quote(what)));
    return p;
  };
  auto highlight = [&](const res::MenuPlace& p) {
    switch (p.item->kind) {
      case res::MenuItem::Kind::kPopup:
        SendMenuSelect(PopupHandle(p), win::MF_POPUP | win::MF_HILITE);
        break;
      case res::MenuItem::Kind::kSeparator:
        SendMenuSelect(0, win::MF_SEPARATOR | win::MF_HILITE);
        break;
      case res::MenuItem::Kind::kCommand:
        SendMenuSelect(static_cast<unsigned>(p.item->command),
                       win::MF_HILITE | (win::MenuItemChecked(main, p.item->command) ? win::MF_CHECKED : 0));
        break;
    }
  };

  if (sub == "open") {
    args = probe;
    const res::MenuPlace p = item_of(args.Rest());
    if (p.item->kind != res::MenuItem::Kind::kPopup) Fail("that is no pop-up of the menu");
    highlight(p);
    menu_open_ = true;
    return;
  }
  if (sub == "close") {
    args = probe;
    if (!menu_open_) Fail("no menu is open");
    SendMenuSelect(0, win::kMenuClosedFlags);
    menu_open_ = false;
    return;
  }
  if (sub == "highlight") {
    args = probe;
    if (!menu_open_) Fail("open a menu first (menu open POPUP)");
    // "POPUP POSITION" names any item by its place, separators included; else an item's text.
    Words place_form = args;
    const std::vector<std::string> words = place_form.All();
    if (words.size() == 2 && IsNumber(words[1])) {
      const res::MenuPlace popup = res::FindMenuText(words[0]);
      if (popup.item && popup.item->kind == res::MenuItem::Kind::kPopup) {
        args = place_form;
        const int pos = std::stoi(words[1]);
        if (pos < 0 || pos >= static_cast<int>(popup.item->children.size()))
          Fail("the pop-up " + Quote(words[0]) + " has no position " + words[1]);
        res::MenuPlace p = popup;
        p.item = &popup.item->children[static_cast<std::size_t>(pos)];
        if (popup.position < 0) {
          p.position = pos;
        } else {
          p.sub_position = pos;
        }
        highlight(p);
        return;
      }
    }
    highlight(item_of(args.Rest()));
    return;
  }

  // Choosing an item: the pop-ups on its way and the item are highlighted; the menu posts the
  // command and closes before the command runs, as a Windows menu does.
  const res::MenuPlace p = item_of(args.Rest());
  if (p.item->kind != res::MenuItem::Kind::kCommand)
    Fail("that is a pop-up, not an item (menu open to open it)");
  SendMenuSelect(win::MenuPopupHandle(p.bar_position), win::MF_POPUP | win::MF_HILITE);
  if (p.sub_position >= 0)
    SendMenuSelect(win::SubMenuPopupHandle(p.bar_position, p.position), win::MF_POPUP | win::MF_HILITE);
  highlight(p);
  win::PostMessage(main, win::WM_COMMAND, win::MakeCommand(p.item->command, 0));
  SendMenuSelect(0, win::kMenuClosedFlags);
  menu_open_ = false;
}

void Runner::Press(Words& args) {
  std::string written;
  args.Next(written);
  const std::string key = KeyName(written);
  if (key.empty()) Fail("unknown key " + Quote(written) + " (Esc, Enter, Tab, Shift+Tab, F1, Alt+letter)");
  switch (CurrentPlace()) {
    case Place::kBox:
      return PressInBox(key);
    case Place::kFileDialog:
      if (key == "enter" && modals_.back().save_request) {
        // Saves under the name the dialog offers.
        const win::SaveFileRequest& request = *modals_.back().save_request;
        if (request.default_name.empty()) Fail("the save-file dialog offers no name: file PATH");
        return ChooseSaveFile(dos::FullDosPath(InSaveFolder(request, request.default_name)));
      }
      if (key != "esc")
        Fail(modals_.back().save_request
                 ? "in the save-file dialog only Enter and Esc work (or: file PATH, cancel)"
                 : "in the open-file dialog only Esc works (or: file PATH, cancel)");
      modals_.back().answered = true;
      modals_.back().answer = win::IDCANCEL;
      return;
    case Place::kDialog:
      return PressInDialog(key);
    case Place::kMain:
      break;
  }
  if (menu_open_ && key == "esc") {
    SendMenuSelect(0, win::kMenuClosedFlags);
    menu_open_ = false;
    return;
  }
  const res::Accelerator* a = AcceleratorOf(key, shift_held_);
  if (!a) {
    if (!AcceleratorOf(key, false)) Fail("the main window has no accelerator for " + written);
    return;  // Shift made it a key that no entry takes: the window gets a keystroke it ignores
  }
  const bool before = shift_held_;
  if (key == "shift+tab") shift_held_ = true;
  win::SendMessage(TargetWindow(), win::WM_COMMAND, win::MakeCommand(a->command, win::kAcceleratorNotify));
  shift_held_ = before;
}

void Runner::PressInBox(const std::string& key) {
  Modal& box = modals_.back();
  const std::vector<int> buttons = BoxButtons(box.flags);
  int answer = 0;
  if (key == "enter") answer = buttons.front();
  if (key == "esc") {
    // Esc is Cancel where the box has it, and OK on a box with OK alone; any other box (Yes and
    // No without Cancel) ignores it and stays open for its answer.
    for (const int b : buttons)
      if (b == win::IDCANCEL) answer = b;
    if (!answer && buttons.size() == 1 && buttons[0] == win::IDOK) answer = win::IDOK;
    if (!answer) return;
  }
  if (!answer) Fail(Quote(key) + " does not answer " + DescribeModal(box));
  box.answered = true;
  box.answer = answer;
}

void Runner::PressInDialog(const std::string& key) {
  const win::Hwnd dialog = TargetWindow();
  win::Window* w = win::GetWindow(dialog);
  if (key == "esc") {
    win::SendMessage(dialog, win::WM_COMMAND, win::MakeCommand(win::IDCANCEL, win::BN_CLICKED));
    return;
  }
  if (key == "enter") {
    // The push button with the focus, else the default push button, else OK.
    const win::Control* focused = w->Find(w->focus);
    if (focused && (focused->kind() == res::ControlKind::kPushButton ||
                    focused->kind() == res::ControlKind::kDefPushButton)) {
      win::SendMessage(dialog, win::WM_COMMAND, win::MakeCommand(focused->id(), win::BN_CLICKED));
      return;
    }
    int id = win::IDOK;
    for (const auto& c : w->controls)
      if (c->kind() == res::ControlKind::kDefPushButton) id = c->id();
    win::SendMessage(dialog, win::WM_COMMAND, win::MakeCommand(id, win::BN_CLICKED));
    return;
  }
  if (key == "tab" || key == "shift+tab") {
    std::vector<int> stops;
    for (const auto& c : w->controls)
      if (c->style() & res::kTabStop) stops.push_back(c->id());
    if (stops.empty()) return;
    const int n = static_cast<int>(stops.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
      if (stops[static_cast<std::size_t>(i)] == w->focus) at = i;
    const int next = key == "tab" ? (at + 1) % n : (at <= 0 ? n - 1 : at - 1);
    const int id = stops[static_cast<std::size_t>(next)];
    win::SetFocus(dialog, id);
    // Tabbing into an edit field selects its whole text.
    if (win::Control* c = win::GetControl(dialog, id); c && c->kind() == res::ControlKind::kEdit)
      c->SetEditSel(0, -1);
    return;
  }
  Fail(Quote(key) + " does nothing in " + DescribeModal(modals_.back()));
}

void Runner::Answer(Words& args) {
  std::string name;
  args.Next(name);
  Modal& box = modals_.back();
  const int button = ButtonOfName(name);
  const std::vector<int> buttons = BoxButtons(box.flags);
  if (button == 0 || std::find(buttons.begin(), buttons.end(), button) == buttons.end())
    Fail(DescribeModal(box) + " has no button " + Quote(name));
  box.answered = true;
  box.answer = button;
}

}  // namespace tw::headless
