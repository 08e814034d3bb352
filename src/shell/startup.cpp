#include "shell/startup.h"

#include <cstdio>
#include <cstring>

namespace tw {

int RunProgram(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("tallwick %s\n", TALLWICK_VERSION);
      return 0;
    }
  }
  std::printf("usage: tallwick [--help] [--version]\n");
  return 0;
}

}  // namespace tw
