// Control models: the single truth about what the window's controls hold. Both front ends show
// them; the subsystems work on them through these operations, which behave as the Windows
// controls they replace (sorted insertion ignoring case, the find and select messages, selection
// counts, text limits). Marks of radio buttons and check boxes are set by the program only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/resource_types.h"

namespace tw::win {

inline constexpr int LB_ERR = -1;

class Control {
 public:
  Control(const res::ControlTemplate& t);

  int id() const { return id_; }
  res::ControlKind kind() const { return kind_; }
  unsigned style() const { return style_; }
  const res::ControlTemplate& layout() const { return *template_; }

  // Text: the caption of a static, button or check box; the edit text of an edit or combo box.
  const std::string& text() const { return text_; }
  void SetText(std::string_view text);  // cut to the text limit for edits and combo boxes
  void SetTextLimit(std::size_t limit);  // 0: no limit beyond the default
  std::size_t text_limit() const { return text_limit_; }
  // GetWindowText with a buffer of size bytes: at most size - 1 characters.
  std::string GetText(std::size_t size) const;

  bool checked() const { return checked_; }
  void SetCheck(bool on);

  // List operations (list boxes, and the list of a combo box).
  int AddString(std::string_view item);  // sorted by case-insensitive order when the style says so
  void ResetContent();
  int Count() const { return static_cast<int>(items_.size()); }
  std::string GetItemText(int index) const;  // "" when out of range
  const std::vector<std::string>& items() const { return items_; }
  // Every change of the entries gives them a new revision, unique among all controls, so that a
  // view can tell whether they changed and follow one insertion without comparing every entry.
  std::uint64_t items_revision() const { return items_revision_; }
  // The revision before the last change, and where that change inserted its one entry (-1 when
  // it was another: a reset).
  std::uint64_t previous_items_revision() const { return previous_items_revision_; }
  int last_inserted() const { return last_inserted_; }
  int FindStringExact(int start, std::string_view text) const;  // whole text, any case
  int FindString(int start, std::string_view prefix) const;     // prefix, any case
  // Selects the first entry that begins with prefix (any case): the current selection of a
  // single-selection list or combo box (whose edit text becomes the entry).
  int SelectString(int start, std::string_view prefix);
  int GetCurSel() const;
  void SetCurSel(int index);  // -1 removes the selection
  // Extended-selection lists.
  int GetSelCount() const;
  std::vector<int> GetSelItems(int max) const;
  void SetSel(bool on, int index);  // index -1: every entry
  bool IsSelected(int index) const;

  // Edit selection (start, end), for edits and the edit field of a combo box.
  void SetEditSel(int start, int end);
  int edit_sel_start() const { return sel_start_; }
  int edit_sel_end() const { return sel_end_; }

  // Told of every change, so a front end can repaint; the headless runner leaves it empty.
  std::function<void(const Control&)> on_change;

 private:
  friend class HeldChanges;
  void Changed();
  void ItemsChanged(int inserted_at);
  int id_;
  res::ControlKind kind_;
  unsigned style_;
  const res::ControlTemplate* template_;
  std::string text_;
  std::size_t text_limit_ = 0;
  bool checked_ = false;
  std::vector<std::string> items_;
  std::uint64_t items_revision_;
  std::uint64_t previous_items_revision_ = 0;
  int last_inserted_ = -1;
  std::vector<bool> selected_;  // extended selection
  int cur_sel_ = -1;            // single selection
  int sel_start_ = 0, sel_end_ = 0;
  int holds_ = 0;  // HeldChanges alive on this control
  bool changed_while_held_ = false;
};

// Holds back a control's change signals while the program fills it entry by entry, and signals
// once when the last hold ends if anything changed: a front end then shows the whole list at
// once instead of one entry at a time, as a list with its redrawing switched off.
class HeldChanges {
 public:
  explicit HeldChanges(Control& control) : control_(control) { ++control_.holds_; }
  ~HeldChanges();
  HeldChanges(const HeldChanges&) = delete;
  HeldChanges& operator=(const HeldChanges&) = delete;

 private:
  Control& control_;
};

}  // namespace tw::win
