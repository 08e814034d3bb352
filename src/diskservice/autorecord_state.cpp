/*
 * Holds the one Autorecord record that polls, searches and the switch share; a reset overwrites it
 * in place.
 */
#include "diskservice/autorecord_state.h"

namespace tw {

namespace {
AutorecordState g_autorecord;
}  // namespace

AutorecordState& Autorecord() { return g_autorecord; }

void ResetAutorecord() { g_autorecord = AutorecordState{}; }

}  // namespace tw
