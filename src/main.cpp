// tallwick: the program's entry.
#include "shell/startup.h"

#ifdef TALLWICK_WITH_QT
#include "platform/qt/qt_front_end.h"
#endif

int main(int argc, char** argv) {
#ifdef TALLWICK_WITH_QT
  return tw::RunProgram(argc, argv, &tw::qt::RunQtFrontEnd);
#else
  return tw::RunProgram(argc, argv, nullptr);
#endif
}
