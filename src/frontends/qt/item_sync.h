// Brings a widget's list of entries level with a control model's: nothing when the model's
// entries kept their revision, one insertion when one AddString is all that changed, else by
// filling it again. A list filled entry by entry thus costs one widget insertion an entry, and a
// fill whose changes were held back (win::HeldChanges) one refill.
#pragma once

#include <QStringList>

#include <cstdint>
#include <string>

#include "frontends/qt/qt_text.h"
#include "win/controls.h"

namespace tw::qt {

class ItemMirror {
 public:
  enum class Change { kNone, kInserted, kRebuilt };
  // What changed in the model's entries since the last Sync; on kInserted, index is where the
  // one new entry went.
  Change Sync(const win::Control& model, int& index);

 private:
  std::uint64_t shown_revision_ = 0;  // no control has revision 0
};

// Shows the model's entries in a Qt item widget (a combo box or a list widget).
template <typename ItemWidget>
void ShowItems(ItemWidget& widget, ItemMirror& mirror, const win::Control& model) {
  int at = 0;
  switch (mirror.Sync(model, at)) {
    case ItemMirror::Change::kNone: break;
    case ItemMirror::Change::kInserted:
      widget.insertItem(at, FromAnsi(model.items()[static_cast<std::size_t>(at)]));
      break;
    case ItemMirror::Change::kRebuilt: {
      widget.clear();
      QStringList texts;
      texts.reserve(static_cast<qsizetype>(model.items().size()));
      for (const std::string& item : model.items()) texts.append(FromAnsi(item));
      widget.addItems(texts);
      break;
    }
  }
}

}  // namespace tw::qt
