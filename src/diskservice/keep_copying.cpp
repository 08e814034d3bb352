/*
 * One flag shared by the whole process, false until the first start, carries the stop request.
 */
#include "diskservice/keep_copying.h"

namespace tw {

namespace {
bool g_keep_copying = false;
}

void StartCopying() { g_keep_copying = true; }
void StopCopying() { g_keep_copying = false; }
bool KeepCopying() { return g_keep_copying; }

}  // namespace tw
