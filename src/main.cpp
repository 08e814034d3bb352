// tallwick: the program's entry. The command line is read by the shell's start-up.
#include "shell/startup.h"

int main(int argc, char** argv) { return tw::RunProgram(argc, argv); }
