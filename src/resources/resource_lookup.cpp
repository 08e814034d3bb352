// Finding templates, controls, menu items and accelerators by what a caller knows of them.
#include "resources/templates.h"

namespace tw::res {

// The name is compared by its characters and with regard to case, so "m" does not find "M". A new
// template must also be added to the list below to be found.
const DialogTemplate* FindDialogTemplate(std::string_view name) {
  for (const DialogTemplate* t :
       {&kMainDialog, &kUpdateDirectoriesDialog, &kOralTimerDialog, &kRestoreVersionDialog})
    if (name == t->name) return t;
  return nullptr;
}

const ControlTemplate* FindControlTemplate(const DialogTemplate& layout, int id) {
  if (id == -1) return nullptr;  // the labels share -1
  for (const ControlTemplate& c : layout.controls)
    if (c.id == id) return &c;
  return nullptr;
}

// "&Record scores\tAlt-R" gives "Record scores". A single "&" at the very end is dropped as well.
std::string MenuTextShown(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && text[i] != '\t'; ++i) {
    if (text[i] == '&') {
      // The extra step of i passes over the second "&", which would otherwise be taken for a mark
      // of its own.
      if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += text[i];
  }
  return out;
}

namespace {

// Looks at a bar pop-up, then at each of its items and that item's children, before going on to
// the next. Command 473, the item "73", gives bar 1, position 3, sub-position 3.
template <typename Match>
MenuPlace FindInMenu(Match match) {
  const auto bar = MainMenu();
  for (std::size_t b = 0; b < bar.size(); ++b) {
    const int bi = static_cast<int>(b);
    if (match(bar[b])) return MenuPlace{&bar[b], bi, -1, -1};
    for (std::size_t p = 0; p < bar[b].children.size(); ++p) {
      const MenuItem& item = bar[b].children[p];
      const int pi = static_cast<int>(p);
      if (match(item)) return MenuPlace{&item, bi, pi, -1};
      for (std::size_t s = 0; s < item.children.size(); ++s)
        if (match(item.children[s])) return MenuPlace{&item.children[s], bi, pi, static_cast<int>(s)};
    }
  }
  return MenuPlace{};
}

}  // namespace

MenuPlace FindMenuCommand(int command) {
  // Separators and pop-ups hold command 0, so without the test of the kind a search for 0 would
  // return one.
  return FindInMenu([&](const MenuItem& m) { return m.kind == MenuItem::Kind::kCommand && m.command == command; });
}

MenuPlace FindMenuText(std::string_view text) {
  if (text.empty()) return MenuPlace{};
  return FindInMenu([&](const MenuItem& m) {
    if (m.kind == MenuItem::Kind::kSeparator) return false;
    const std::string_view full = m.text;
    // Without a tab, find gives npos and substr keeps the whole text.
    const std::string_view before_tab = full.substr(0, full.find('\t'));
    return text == full || text == before_tab || text == MenuTextShown(full);
  });
}

const Accelerator* FindAccelerator(Accelerator::Key key, char letter) {
  for (const Accelerator& a : MainAccelerators())
    if (a.key == key && (key != Accelerator::Key::kAltLetter || a.letter == letter)) return &a;
  return nullptr;
}

}  // namespace tw::res
