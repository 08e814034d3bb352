/*
 * Compares revision numbers to find the smallest update that brings a widget level with its model.
 */
#include "frontends/qt/item_sync.h"

namespace tw::qt {

ItemMirror::Change ItemMirror::Sync(const win::Control& model, int& index) {
  const std::uint64_t revision = model.items_revision();
  if (revision == shown_revision_) return Change::kNone;
  // A widget at revision 4 missed a change if the model went from 5 to 6, so it is refilled.
  const bool one_insertion = model.last_inserted() >= 0 &&
                             model.previous_items_revision() == shown_revision_;
  shown_revision_ = revision;
  if (!one_insertion) return Change::kRebuilt;
  index = model.last_inserted();
  return Change::kInserted;
}

}  // namespace tw::qt
