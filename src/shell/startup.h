// The program's entry: the command line, start-up and the message loop.
#pragma once

namespace tw {

// Reads the command line (--help, --version, --home, --drive, --script, --now, then the program's
// own arguments), starts the chosen front end and returns the exit code.
int RunProgram(int argc, char** argv);

}  // namespace tw
