// Brings a widget's list of entries level with a control model's, one insertion at a time when
// that is all that changed (AddString), else by filling it again: a list filled entry by entry
// stays linear in widget work.
#pragma once

#include <QStringList>

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qt_text.h"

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

// Shows the model's entries in a Qt item widget (a combo box or a list widget).
template <typename ItemWidget>
void ShowItems(ItemWidget& widget, ItemMirror& mirror, const win::Control& model) {
  int at = 0;
  switch (mirror.Sync(model, at)) {
    case ItemMirror::Change::kNone: break;
    case ItemMirror::Change::kInserted:
      widget.insertItem(at, FromAnsi(mirror.items()[static_cast<std::size_t>(at)]));
      break;
    case ItemMirror::Change::kRebuilt: {
      widget.clear();
      QStringList texts;
      texts.reserve(static_cast<qsizetype>(mirror.items().size()));
      for (const std::string& item : mirror.items()) texts.append(FromAnsi(item));
      widget.addItems(texts);
      break;
    }
  }
}

}  // namespace tw::qt
