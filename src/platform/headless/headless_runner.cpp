/*
 * Writes one fixed message to standard error and returns 2.
 */
#include "platform/headless/headless_runner.h"

#include <cstdio>

namespace tw::headless {

int RunHeadless(const LaunchOptions&) {
  std::fputs("tallwick: the script runner is not built yet\n", stderr);
  return 2;
}

}  // namespace tw::headless
