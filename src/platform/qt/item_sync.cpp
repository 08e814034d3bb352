/*
 * Compares a stored copy of the entries with the model and brings the copy level, reporting
 * whether one insertion was enough or the whole list was replaced.
 */
#include "platform/qt/item_sync.h"

namespace tw::qt {

ItemMirror::Change ItemMirror::Sync(const win::Control& model, int& index) {
  const int count = model.Count();
  const int shown = static_cast<int>(items_.size());
  int first_difference = 0;
  while (first_difference < shown && first_difference < count &&
         model.GetItemText(first_difference) == items_[static_cast<std::size_t>(first_difference)])
    ++first_difference;
  if (count == shown && first_difference == count) return Change::kNone;
  if (count == shown + 1) {
    bool tail_matches = true;
    // From the first difference on, the model must equal the copy shifted by one: a, c against a,
    // b, c differ at 1, and c matches at 2, so b went in at 1.
    for (int i = first_difference; i < shown && tail_matches; ++i)
      tail_matches = model.GetItemText(i + 1) == items_[static_cast<std::size_t>(i)];
    if (tail_matches) {
      items_.insert(items_.begin() + first_difference, model.GetItemText(first_difference));
      index = first_difference;
      return Change::kInserted;
    }
  }
  items_.clear();
  items_.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) items_.push_back(model.GetItemText(i));
  return Change::kRebuilt;
}

}  // namespace tw::qt
