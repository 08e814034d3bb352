#include "win/controls.h"

#include <algorithm>

#include "text/ascii_case.h"

namespace tw::win {

namespace {

// Edit fields take this many characters until the program sets a limit, as Windows edits do.
constexpr std::size_t kDefaultTextLimit = 30000;


bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && CompareIgnoreAsciiCase(text.substr(0, prefix.size()), prefix) == 0;
}

std::uint64_t NewItemsRevision() {
  static std::uint64_t last = 0;
  return ++last;
}

bool HasEditField(res::ControlKind kind) {
  return kind == res::ControlKind::kEdit || kind == res::ControlKind::kComboBox;
}

}  // namespace

Control::Control(const res::ControlTemplate& t)
    : id_(t.id),
      kind_(t.kind),
      style_(t.style),
      template_(&t),
      text_(t.text ? t.text : ""),
      items_revision_(NewItemsRevision()) {}

void Control::SetText(std::string_view text) {
  if (HasEditField(kind_)) {
    const std::size_t limit = text_limit_ ? text_limit_ : kDefaultTextLimit;
    if (text.size() > limit) text = text.substr(0, limit);
  }
  text_ = std::string(text);
  // Setting the text puts the caret at its start with nothing selected.
  sel_start_ = sel_end_ = 0;
  Changed();
}

void Control::SetTextLimit(std::size_t limit) { text_limit_ = limit; }

std::string Control::GetText(std::size_t size) const {
  if (size == 0) return "";
  return text_.substr(0, std::min(text_.size(), size - 1));
}

void Control::SetCheck(bool on) {
  if (checked_ == on) return;
  checked_ = on;
  Changed();
}

int Control::AddString(std::string_view item) {
  std::size_t pos = items_.size();
  if (style_ & res::kSorted) {
    // After every entry that sorts before or equal to the new one.
    const auto it = std::upper_bound(items_.begin(), items_.end(), item,
                                     [](std::string_view a, const std::string& b) {
                                       return CompareIgnoreAsciiCase(a, b) < 0;
                                     });
    pos = static_cast<std::size_t>(it - items_.begin());
  }
  const int index = static_cast<int>(pos);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(pos), std::string(item));
  selected_.insert(selected_.begin() + static_cast<std::ptrdiff_t>(pos), false);
  // The selection stays on the entry it was on.
  if (cur_sel_ >= index) ++cur_sel_;
  ItemsChanged(index);
  Changed();
  return index;
}

void Control::ResetContent() {
  items_.clear();
  selected_.clear();
  cur_sel_ = -1;
  // A combo box's reset also empties its edit field.
  if (kind_ == res::ControlKind::kComboBox) {
    text_.clear();
    sel_start_ = sel_end_ = 0;
  }
  ItemsChanged(-1);
  Changed();
}

std::string Control::GetItemText(int index) const {
  if (index < 0 || index >= Count()) return "";
  return items_[static_cast<std::size_t>(index)];
}

namespace {

// Windows' search order: from the entry after start to the end, then from the first entry up to
// start itself. A start of -1 (or past the end) searches from the first entry.
template <typename Match>
int SearchFrom(const std::vector<std::string>& items, int start, Match match) {
  const int count = static_cast<int>(items.size());
  if (start < -1 || start >= count) start = -1;
  for (int i = start + 1; i < count; ++i)
    if (match(items[static_cast<std::size_t>(i)])) return i;
  for (int i = 0; i <= start; ++i)
    if (match(items[static_cast<std::size_t>(i)])) return i;
  return LB_ERR;
}

}  // namespace

int Control::FindStringExact(int start, std::string_view text) const {
  return SearchFrom(items_, start,
                    [&](const std::string& item) { return CompareIgnoreAsciiCase(item, text) == 0; });
}

int Control::FindString(int start, std::string_view prefix) const {
  return SearchFrom(items_, start,
                    [&](const std::string& item) { return StartsWithNoCase(item, prefix); });
}

int Control::SelectString(int start, std::string_view prefix) {
  const int index = FindString(start, prefix);
  if (index == LB_ERR) return LB_ERR;
  // An extended-selection list only moves its caret, as Windows does.
  if (style_ & res::kExtendedSel) {
    cur_sel_ = index;
    return index;
  }
  SetCurSel(index);
  return index;
}

int Control::GetCurSel() const { return cur_sel_; }

void Control::SetCurSel(int index) {
  if (style_ & res::kExtendedSel) return;  // LB_SETCURSEL does nothing to a multiple-selection list
  cur_sel_ = (index >= 0 && index < Count()) ? index : -1;
  if (kind_ == res::ControlKind::kComboBox) {
    // The edit field shows the chosen entry; no selection empties it.
    text_ = GetItemText(cur_sel_);
    sel_start_ = 0;
    sel_end_ = static_cast<int>(text_.size());
  }
  Changed();
}

int Control::GetSelCount() const {
  if (!(style_ & res::kExtendedSel)) return LB_ERR;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

std::vector<int> Control::GetSelItems(int max) const {
  std::vector<int> out;
  if (!(style_ & res::kExtendedSel)) return out;
  for (int i = 0; i < Count() && static_cast<int>(out.size()) < max; ++i)
    if (selected_[static_cast<std::size_t>(i)]) out.push_back(i);
  return out;
}

void Control::SetSel(bool on, int index) {
  if (!(style_ & res::kExtendedSel)) return;
  if (index == -1) {
    std::fill(selected_.begin(), selected_.end(), on);
  } else if (index >= 0 && index < Count()) {
    selected_[static_cast<std::size_t>(index)] = on;
    cur_sel_ = index;  // the caret follows the last entry changed
  } else {
    return;
  }
  Changed();
}

bool Control::IsSelected(int index) const {
  if (index < 0 || index >= Count()) return false;
  if (style_ & res::kExtendedSel) return selected_[static_cast<std::size_t>(index)];
  return index == cur_sel_;
}

void Control::SetEditSel(int start, int end) {
  const int length = static_cast<int>(text_.size());
  // -1 as the end (or past the text) means the end of the text, as EM_SETSEL takes it.
  if (end < 0 || end > length) end = length;
  start = std::clamp(start, 0, length);
  sel_start_ = std::min(start, end);
  sel_end_ = std::max(start, end);
  Changed();
}

void Control::ItemsChanged(int inserted_at) {
  previous_items_revision_ = items_revision_;
  items_revision_ = NewItemsRevision();
  last_inserted_ = inserted_at;
}

void Control::Changed() {
  if (holds_ > 0) {
    changed_while_held_ = true;
    return;
  }
  if (on_change) on_change(*this);
}

HeldChanges::~HeldChanges() {
  if (--control_.holds_ > 0 || !control_.changed_while_held_) return;
  control_.changed_while_held_ = false;
  control_.Changed();
}

}  // namespace tw::win
