/*
 * Holds the shared view record; a reset assigns in place, so references from Views() stay valid.
 */
#include "database/view_state.h"

namespace tw {

namespace {
ViewState g_views;
}

ViewState& Views() { return g_views; }

void ResetViewState() { g_views = ViewState(); }

}  // namespace tw
