// Brings a widget's list of entries level with a control model's, one insertion at a time when
// that is all that changed (AddString), else by filling it again: a list filled entry by entry
// stays linear in widget work.
#pragma once

#include <string>
#include <vector>

#include "platform/controls.h"

namespace tw::qt {

class ItemMirror {
 public:
  enum class Change { kNone, kInserted, kRebuilt };
  // Compares the shown entries with the model's; on kInserted, index is where the one new entry
  // went.
  Change Sync(const win::Control& model, int& index);
  const std::vector<std::string>& items() const { return items_; }

 private:
  std::vector<std::string> items_;
};

}  // namespace tw::qt
